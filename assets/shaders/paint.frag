uniform sampler2D uTexture;
#ifdef DECAL
uniform sampler2D uDecalTex;
uniform vec4 uDecalColor;
#endif

in vec4 vSurface;
in vec3 vGlow;
in vec2 vUv;
in vec3 vWorld;
#ifdef PER_VERTEX
in vec3 vLight;
in vec3 vAdded;
#ifdef REFLECTION_CUBE
in vec3 vReflected;
in float vMirrored;
#endif
#else
in vec3 vNormal;
#endif

out vec4 fragColor;

void main() {
#ifdef DECAL
    // The decal is laid on by its alpha in place of the texture.
    vec4 decal = texture(uDecalTex, vUv) * uDecalColor;
    vec4 surface = vSurface;
    surface.rgb = mix(surface.rgb, decal.rgb, decal.a);
#else
    vec4 surface = vSurface * texture(uTexture, vUv);
#endif
#ifdef PER_VERTEX
    vec3 shaded = surface.rgb * vLight + vAdded;
#ifdef REFLECTION_CUBE
    shaded += skyReflection(vReflected) * vMirrored;
#endif
#else
    vec3 n = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 shaded = applyShading(shadePaint(vWorld, n), surface.rgb);
#endif
    fragColor = vec4(withFog(shaded + vGlow, vWorld), surface.a * uOpacity);
}
