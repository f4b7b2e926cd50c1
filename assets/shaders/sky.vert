// One triangle over the whole view, on the far plane, where nothing else has drawn.
out vec2 vClip;

void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vClip = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
