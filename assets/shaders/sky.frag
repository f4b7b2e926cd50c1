// A gradient that meets the fog at the horizon, a sun (or a crescent moon) with its halo, and
// clouds, or stars at night. OVERCAST draws thick cloud in the fog's colour. PER_VERTEX, the
// cheaper look, keeps the gradient, the sun and one layer of cloud, and leaves out the rest.
uniform vec4 uZenith;
uniform vec4 uLow;  // some 12 degrees up
uniform vec4 uSkySun;
uniform vec4 uHalo;  // alpha: strength
uniform vec3 uSkyToSun;
uniform vec3 uMoonShadow;  // where the disc that hides part of the moon is centred
uniform float uSunSize;  // radius, degrees
uniform vec4 uCloudLit;
uniform vec4 uCloudShade;
uniform float uCloudCover;
uniform sampler2D uClouds;

in vec4 vFar;

out vec4 fragColor;

const float lowHeight = 0.2079;  // sin 12 degrees

float hash(vec3 p) {
    p = fract(p * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}

vec3 gradient(float up) {
    vec3 horizon = uFogColor.rgb;
    if (up < lowHeight) return mix(horizon, uLow.rgb, smoothstep(0.0, lowHeight, up));
    float rise = (up - lowHeight) / (1.0 - lowHeight);
    return mix(uLow.rgb, uZenith.rgb, rise * (1.5 - 0.5 * rise));
}

// The clouds' thickness along a direction above the horizon, 0..1.
float cloudDensity(vec2 at) {
    vec2 drift = uClock.x * vec2(0.004, 0.0015);
#ifdef PER_VERTEX
    float n = texture(uClouds, at * 0.35 + drift).r;
#else
    float n = texture(uClouds, at * 0.35 + drift).r * 0.7 +
              texture(uClouds, at * 1.3 - drift * 1.7).r * 0.3;
#endif
    float edge = 1.0 - uCloudCover;
    return smoothstep(edge - 0.08, edge + 0.22, n);
}

vec2 cloudPlane(vec3 direction) {
    // A flat layer overhead, so that clouds crowd together towards the horizon.
    return direction.xz / (direction.y + 0.06);
}

float disc(float angle, float radius, float softness) {
    return 1.0 - smoothstep(radius - softness, radius + softness, angle);
}

// Degrees between two unit vectors; close enough for the small angles of a sun and its glow.
float degreesApart(vec3 a, vec3 b) {
    return degrees(sqrt(max(2.0 - 2.0 * dot(a, b), 0.0)));
}

// `angle` is the pixel's distance from the sun, in degrees. No branches: they would cost every
// pixel both ways.
vec3 sunAndHalo(vec3 direction, float angle, vec3 color) {
    float glow = 0.7 / (1.0 + angle * angle * 0.09) + 0.3 / (1.0 + angle * 0.12);
    color += uHalo.rgb * uHalo.a * glow;
    float softness = 0.08 + uSunSize * 0.04;
    float share = disc(angle, uSunSize, softness) * step(0.001, uSunSize);
#if defined(NIGHT) && !defined(PER_VERTEX)
    // The moon's dark part: the same disc, moved a little across the sky.
    share *= 1.0 - disc(degreesApart(direction, uMoonShadow), uSunSize, softness);
#endif
    return mix(color, uSkySun.rgb, share);
}

vec3 stars(vec3 direction, float up) {
    vec3 p = direction * 140.0;
    vec3 cell = floor(p);
    float chance = hash(cell);
    vec3 offset = vec3(hash(cell + 1.7), hash(cell + 4.1), hash(cell + 9.3)) * 0.6 + 0.2;
    float point = smoothstep(0.16, 0.0, length(fract(p) - offset));
    float twinkle = 0.7 + 0.3 * sin(uClock.x * 2.0 + chance * 60.0);
    return vec3(step(0.965, chance) * point * twinkle * smoothstep(0.02, 0.25, up));
}

void main() {
    vec3 direction = normalize(vFar.xyz - uEye.xyz * vFar.w) * sign(vFar.w);
    float up = direction.y;
    vec2 at = cloudPlane(direction);
    float aboveHorizon = smoothstep(0.0, 0.12, up);
#ifdef OVERCAST
    float density = up > 0.0 ? cloudDensity(at) : 0.0;
    vec3 color = mix(uFogColor.rgb, uFogColor.rgb * 0.82, smoothstep(0.0, 0.6, up));
    color = mix(color, uFogColor.rgb * 1.06, density * aboveHorizon * 0.5);
#else
    vec3 color = gradient(max(up, 0.0));
#if defined(NIGHT) && !defined(PER_VERTEX)
    color += stars(direction, up);
#endif
    float fromSun = degreesApart(direction, uSkyToSun);
    color = sunAndHalo(direction, fromSun, color);
    float density = cloudDensity(at) * step(0.0, up);
    // Thick cloud is shaded below; near the sun it is lit through.
    float nearSun = max(1.0 - fromSun / 40.0, 0.0);
    float lit = clamp(1.2 - density + uHalo.a * nearSun * nearSun, 0.0, 1.0);
    vec3 cloud = mix(mix(uCloudShade.rgb, uCloudLit.rgb, lit), uFogColor.rgb, 1.0 - aboveHorizon);
    color = mix(color, cloud, density * 0.92);
#endif
#ifndef PER_VERTEX
    // Less than a step of 8-bit colour, so that slow gradients show no bands.
    float noise = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584))));
    color += (noise - 0.5) / 255.0;
#endif
    fragColor = vec4(color, 1.0);
}
