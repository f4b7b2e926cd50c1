#version 300 es
// Everything of the UI: positions come in pixels from the bottom left of the screen.

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 clip;
layout(location = 4) in vec4 extra;
layout(location = 5) in float mode;

uniform vec2 screen;

out vec2 fragmentUv;
out vec4 fragmentColor;
flat out vec4 fragmentClip;
flat out vec4 fragmentExtra;
flat out int fragmentMode;

void main() {
    fragmentUv = uv;
    fragmentColor = color;
    fragmentClip = clip;
    fragmentExtra = extra;
    fragmentMode = int(mode + 0.5);
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
}
