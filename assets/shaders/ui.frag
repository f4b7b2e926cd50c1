#version 300 es
precision highp float;

// Modes, as bits: 1 greyscale, 2 a spotlight (no texture), 4 a texture without premultiplied alpha.

uniform sampler2D picture;

in vec2 fragmentUv;
in vec4 fragmentColor;
flat in vec4 fragmentClip;
flat in vec4 fragmentExtra;
flat in int fragmentMode;

out vec4 outColor;

void main() {
    vec2 pixel = gl_FragCoord.xy;
    if (pixel.x < fragmentClip.x || pixel.y < fragmentClip.y || pixel.x >= fragmentClip.z ||
        pixel.y >= fragmentClip.w) {
        discard;
    }
    vec4 texel;
    if ((fragmentMode & 2) != 0) {
        float distanceOut = length(fragmentUv - fragmentExtra.xy);
        texel = vec4(smoothstep(fragmentExtra.z, fragmentExtra.z + fragmentExtra.w, distanceOut));
    } else {
        texel = texture(picture, fragmentUv);
        if ((fragmentMode & 4) != 0) texel.rgb *= texel.a;
    }
    outColor = texel * vec4(fragmentColor.rgb * fragmentColor.a, fragmentColor.a);
    if ((fragmentMode & 1) != 0) outColor.rgb = vec3(dot(outColor.rgb, vec3(0.299, 0.587, 0.114)));
}
