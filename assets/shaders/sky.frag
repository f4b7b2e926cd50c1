// A gradient that meets the fog at the horizon, a sun (or a crescent moon) with its halo, and
// clouds, or stars at night. OVERCAST draws thick cloud in the fog's colour.
uniform vec4 uZenith;
uniform vec4 uLow;  // some 12 degrees up
uniform vec4 uSkySun;
uniform vec4 uHalo;  // alpha: strength
uniform vec3 uSkyToSun;
uniform float uSunSize;  // radius, degrees
uniform vec4 uCloudLit;
uniform vec4 uCloudShade;
uniform float uCloudCover;
uniform float uNight;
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
    return mix(uLow.rgb, uZenith.rgb, pow((up - lowHeight) / (1.0 - lowHeight), 0.7));
}

// The clouds' thickness along a direction above the horizon, 0..1.
float cloudDensity(vec2 at) {
    vec2 drift = uClock.x * vec2(0.004, 0.0015);
    float n = texture(uClouds, at * 0.35 + drift).r * 0.65 +
              texture(uClouds, at * 1.1 - drift * 1.7).r * 0.35;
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

vec3 sunAndHalo(vec3 direction, vec3 color, out float discShare) {
    float angle = degreesApart(direction, uSkyToSun);
    float glow = exp(-angle / 9.0) * 0.55 + exp(-angle / 2.5) * 0.45;
    color += uHalo.rgb * uHalo.a * glow;
    discShare = uSunSize > 0.0 ? disc(angle, uSunSize, 0.08 + uSunSize * 0.04) : 0.0;
    if (uNight > 0.5 && discShare > 0.0) {
        // The moon's dark part: the same disc, moved a little across the sky.
        vec3 side = normalize(cross(uSkyToSun, vec3(0.0, 1.0, 0.0)) + vec3(0.0, 0.3, 0.0));
        vec3 shadowCenter = normalize(uSkyToSun + side * radians(uSunSize) * 0.75);
        float shadowAngle = degreesApart(direction, shadowCenter);
        discShare *= 1.0 - disc(shadowAngle, uSunSize, 0.08 + uSunSize * 0.04);
    }
    return mix(color, uSkySun.rgb, discShare);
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
    if (uNight > 0.5) color += stars(direction, up);
    float discShare;
    color = sunAndHalo(direction, color, discShare);
    if (up > 0.0 && uCloudCover > 0.0) {
        float density = cloudDensity(at);
        // Thick cloud is shaded below; near the sun it is lit through.
        float lit = clamp(1.2 - density + discShare + uHalo.a * exp(-degreesApart(direction, uSkyToSun) / 12.0), 0.0, 1.0);
        vec3 cloud = mix(uCloudShade.rgb, uCloudLit.rgb, lit);
        cloud = mix(cloud, uFogColor.rgb, 1.0 - aboveHorizon);
        color = mix(color, cloud, density * 0.92);
    }
#endif
    // Less than a step of 8-bit colour, so that slow gradients show no bands.
    color += (hash(vec3(gl_FragCoord.xy, 0.0)) - 0.5) / 255.0;
    fragColor = vec4(color, 1.0);
}
