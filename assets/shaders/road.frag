uniform sampler2D uTexture;

in vec4 vSurface;
in vec3 vGlow;
in vec2 vUv;
in vec3 vWorld;
#ifdef PER_VERTEX
in vec3 vLight;
in vec3 vAdded;
#else
in vec3 vNormal;
#endif

out vec4 fragColor;

void main() {
    vec4 surface = vSurface * texture(uTexture, vUv);
#ifdef PER_VERTEX
    vec3 shaded = surface.rgb * vLight + vAdded;
#else
    vec3 n = normalize(vNormal);
    vec3 shaded = applyShading(shadeRoad(vWorld, n), surface.rgb);
#endif
#ifdef WET
    // Puddles gather in the dark of the asphalt, so that is where the sky shows most.
    vec3 toEye = normalize(uEye.xyz - vWorld);
    float darkness = 1.0 - dot(surface.rgb, vec3(0.3, 0.59, 0.11));
    float wet = darkness * mix(0.35, 0.9, fresnel(n, toEye, 2.0));
    vec3 mirrored = skyReflection(reflect(-toEye, n)) * (1.0 + spotLight(vWorld, n));
    shaded = mix(shaded, mirrored, wet) + uSunColor.rgb * highlight(n, toEye, 90.0) * 0.5;
#endif
    fragColor = vec4(withFog(shaded + vGlow, vWorld), surface.a * uOpacity);
}
