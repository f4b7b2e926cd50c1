uniform sampler2D uTexture;

in vec4 vSurface;
in vec3 vLight;
in vec3 vAdded;
in vec2 vUv;
in vec3 vWorld;

out vec4 fragColor;

void main() {
    vec4 surface = vSurface * texture(uTexture, vUv);
    fragColor = vec4(withFog(surface.rgb * vLight + vAdded, vWorld), surface.a * uOpacity);
}
