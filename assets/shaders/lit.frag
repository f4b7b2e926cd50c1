uniform sampler2D uTexture;

in vec4 vSurface;
in vec3 vLight;
in vec3 vAdded;
in vec2 vUv;
in vec3 vWorld;
#ifdef REFLECTION_CUBE
in vec3 vReflected;
in float vMirrored;
#endif

out vec4 fragColor;

void main() {
    vec4 surface = vSurface * texture(uTexture, vUv);
    vec3 shaded = surface.rgb * vLight + vAdded;
#ifdef REFLECTION_CUBE
    shaded += skyReflection(vReflected) * vMirrored;
#endif
    fragColor = vec4(withFog(shaded, vWorld), surface.a * uOpacity);
}
