// A far silhouette, kept around the camera and behind all but the sky.
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;

out vec4 vColor;

void main() {
    vColor = aColor;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
    // Just in front of the sky, where everything else covers it.
    gl_Position.z = 0.99999 * gl_Position.w;
}
