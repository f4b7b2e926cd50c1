// One triangle over the whole view, on the far plane, where nothing else has drawn.
uniform mat4 uInverseViewProjection;

out vec4 vFar;  // the far plane's point under the pixel, before the divide by w

void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vFar = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
