// Colour and texture alone; MIRROR adds the projected reflection.
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 5) in vec4 aGlow;
layout(location = 6) in float aTint;

uniform mat4 uModel;

out vec4 vSurface;
out vec3 vGlow;
out vec2 vUv;
out vec3 vWorld;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vSurface = baseColor(aColor, aTint);
    vGlow = aGlow.rgb * uGlowOn;
    vUv = aUv;
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
