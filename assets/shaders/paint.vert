// A highlight and the sky's reflection from the material's values; shaded at every pixel unless
// PER_VERTEX asks for the cheaper look.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 5) in vec4 aGlow;
layout(location = 6) in float aTint;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;

out vec4 vSurface;
out vec3 vGlow;
out vec2 vUv;
out vec3 vWorld;
#ifdef PER_VERTEX
out vec3 vLight;
out vec3 vAdded;
#ifdef REFLECTION_CUBE
out vec3 vReflected;
out float vMirrored;
#endif
#else
out vec3 vNormal;
#endif

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vSurface = baseColor(aColor, aTint);
    vGlow = aGlow.rgb * uGlowOn;
    vUv = aUv;
    vWorld = world.xyz;
#ifdef PER_VERTEX
    Shading s = shadePaint(world.xyz, n);
    vLight = s.light * (1.0 - s.mirrored);
    vAdded = s.added;
#ifdef REFLECTION_CUBE
    vReflected = s.reflected;
    vMirrored = s.mirrored;
#endif
#else
    vNormal = n;
#endif
    gl_Position = uViewProjection * world;
}
