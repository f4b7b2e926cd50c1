in vec4 vColor;

out vec4 fragColor;

void main() {
    // The vertex's alpha says how far it stands out of the fog.
    vec3 own = vColor.rgb * uColor.rgb;
    fragColor = vec4(mix(uFogColor.rgb, own, vColor.a), uOpacity);
}
