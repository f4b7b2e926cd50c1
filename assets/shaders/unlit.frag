uniform sampler2D uTexture;
#ifdef MIRROR
uniform sampler2D uMirrorTex;
uniform mat4 uProjMatrix;  // from the world to the reflecting camera's clip space
#endif

in vec4 vSurface;
in vec3 vGlow;
in vec2 vUv;
in vec3 vWorld;

out vec4 fragColor;

void main() {
    vec4 surface = vSurface * texture(uTexture, vUv);
#ifdef MIRROR
    vec4 clip = uProjMatrix * vec4(vWorld, 1.0);
    // A drawn texture's first row is the top of the picture.
    vec2 at = clip.xy / clip.w * vec2(0.5, -0.5) + 0.5;
    surface.rgb *= texture(uMirrorTex, at).rgb;
#endif
    fragColor = vec4(withFog(surface.rgb + vGlow, vWorld), surface.a * uOpacity);
}
