// Sun, ambient, gloss and glow, worked out at the corners.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aGloss;
layout(location = 5) in vec4 aGlow;
layout(location = 6) in float aTint;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;

out vec4 vSurface;
out vec3 vLight;
out vec3 vAdded;
out vec2 vUv;
out vec3 vWorld;
#ifdef REFLECTION_CUBE
out vec3 vReflected;
out float vMirrored;
#endif

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    Shading s = shadeLit(world.xyz, n, aGloss);
    vSurface = baseColor(aColor, aTint);
    vLight = s.light * (1.0 - s.mirrored);
    vAdded = s.added + aGlow.rgb * uGlowOn;
    vUv = aUv;
    vWorld = world.xyz;
#ifdef REFLECTION_CUBE
    vReflected = s.reflected;
    vMirrored = s.mirrored;
#endif
    gl_Position = uViewProjection * world;
}
