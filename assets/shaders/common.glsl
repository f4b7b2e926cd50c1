// Shared by every program, in both stages: the pass's light and air, and the ways of shading.
precision highp float;

layout(std140) uniform Scene {
    mat4 uViewProjection;
    vec4 uEye;  // w: 1 for an orthographic view
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uAmbientSky;
    vec4 uAmbientGround;
    vec4 uReflectionZenith;
    vec4 uReflectionHorizon;
    vec4 uReflectionGround;
    vec4 uFogColor;  // w: 1 while there is fog
    vec4 uFog;       // mode (0 linear, 1 exponential, 2 squared), density, start, end
    vec4 uFogClose;  // the fog closes fully between these two distances
    vec4 uSpotPosition;   // w: range
    vec4 uSpotDirection;  // w: cosine of half the cone
    vec4 uSpotColor;      // w: 1 while it shines
    vec4 uClock;          // x: seconds
};

uniform vec4 uColor;
uniform float uGlowOn;
uniform float uOpacity;
uniform float uFogged;
uniform vec4 uSpecColor;
uniform float uGloss;
uniform float uReflection;

// What faces up takes the sky's share, what faces down the ground's.
vec3 ambientLight(vec3 n) {
    return mix(uAmbientGround.rgb, uAmbientSky.rgb, n.y * 0.5 + 0.5);
}

vec3 spotLight(vec3 position, vec3 n) {
    if (uSpotColor.w < 0.5) return vec3(0.0);
    vec3 toLight = uSpotPosition.xyz - position;
    float dist = length(toLight);
    vec3 l = toLight / max(dist, 1e-4);
    float along = dot(-l, uSpotDirection.xyz);
    float cone = smoothstep(uSpotDirection.w, mix(uSpotDirection.w, 1.0, 0.4), along);
    float reach = clamp(1.0 - dist / uSpotPosition.w, 0.0, 1.0);
    // Light that comes from close to the surface's own side still lights a level road.
    return uSpotColor.rgb * cone * reach * reach * (0.25 + 0.75 * max(dot(n, l), 0.0));
}

// Ambient, sun and headlight together.
vec3 diffuseLight(vec3 position, vec3 n) {
    return ambientLight(n) + uSunColor.rgb * max(dot(n, uToSun.xyz), 0.0) +
           spotLight(position, n);
}

#ifdef REFLECTION_CUBE
// What lies around, in every direction.
uniform samplerCube uReflectionTex;
#endif

// What shiny things mirror: the cube map where there is one, else the air's gradient, smooth on
// both sides of the horizon so that a round body shows no line across its middle.
vec3 skyReflection(vec3 direction) {
#ifdef REFLECTION_CUBE
    return textureLod(uReflectionTex, direction, 0.0).rgb;
#else
    if (direction.y >= 0.0) {
        float rise = 1.0 - direction.y;
        return mix(uReflectionHorizon.rgb, uReflectionZenith.rgb, 1.0 - rise * rise * rise);
    }
    return mix(uReflectionHorizon.rgb, uReflectionGround.rgb, smoothstep(0.0, 0.35, -direction.y));
#endif
}

float fogAmount(vec3 position) {
    if (uFogColor.w < 0.5 || uFogged < 0.5) return 0.0;
    float dist = distance(position, uEye.xyz);
    float amount;
    if (uFog.x < 0.5) {
        amount = clamp((dist - uFog.z) / max(uFog.w - uFog.z, 1e-4), 0.0, 1.0);
    } else if (uFog.x < 1.5) {
        amount = 1.0 - exp(-uFog.y * dist);
    } else {
        float thickness = uFog.y * dist;
        amount = 1.0 - exp(-thickness * thickness);
    }
    return max(amount, smoothstep(uFogClose.x, uFogClose.y, dist));
}

vec3 withFog(vec3 color, vec3 position) {
    return mix(color, uFogColor.rgb, fogAmount(position));
}

// The material's colour, taken as much as the vertex asks for.
vec4 baseColor(vec4 vertexColor, float tint) {
    return vertexColor * mix(vec4(1.0), uColor, tint);
}

float highlight(vec3 n, vec3 toEye, float sharpness) {
    vec3 halfway = normalize(uToSun.xyz + toEye);
    float facing = step(0.0, dot(n, uToSun.xyz));
    return facing * pow(max(dot(n, halfway), 0.0), sharpness) * (sharpness + 8.0) / 64.0;
}

float fresnel(vec3 n, vec3 toEye, float power) {
    return pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), power);
}

// Light is what multiplies the surface's colour and texture; added is laid on top of that.
struct Shading {
    vec3 light;
    vec3 added;
    float mirrored;  // the share of the sky's reflection in place of the surface
    vec3 reflected;  // the direction that it mirrors
};

// The reflection, added to the rest. A vertex leaves a cube map's to its pixels, which look it up
// along the direction passed on.
vec3 reflectionOf(Shading s) {
#if defined(REFLECTION_CUBE) && defined(VERTEX)
    return vec3(0.0);
#else
    return skyReflection(s.reflected) * s.mirrored;
#endif
}

Shading shadePaint(vec3 position, vec3 n) {
    vec3 toEye = normalize(uEye.xyz - position);
    Shading s;
    s.light = diffuseLight(position, n);
    float sharpness = mix(6.0, 200.0, uGloss * uGloss);
    s.added = uSpecColor.rgb * uSunColor.rgb * 1.6 * highlight(n, toEye, sharpness);
    s.mirrored = uReflection * mix(0.2, 1.0, fresnel(n, toEye, 3.0));
    s.reflected = reflect(-toEye, n);
    s.added += reflectionOf(s);
    return s;
}

// A dry road: a broad sheen where it mirrors the sun.
Shading shadeRoad(vec3 position, vec3 n) {
    vec3 toEye = normalize(uEye.xyz - position);
    Shading s;
    s.light = diffuseLight(position, n);
    float sheen = pow(max(dot(reflect(-uToSun.xyz, n), toEye), 0.0), 10.0);
    s.added = uSunColor.rgb * sheen * 0.18;
    s.mirrored = 0.0;
    s.reflected = n;
    return s;
}

// Lit per vertex: the vertex's gloss gives a highlight and the sky's reflection.
Shading shadeLit(vec3 position, vec3 n, float gloss) {
    vec3 toEye = normalize(uEye.xyz - position);
    Shading s;
    s.light = diffuseLight(position, n);
    s.mirrored = gloss * mix(0.1, 0.6, fresnel(n, toEye, 3.0));
    s.reflected = reflect(-toEye, n);
    s.added = uSunColor.rgb * gloss * highlight(n, toEye, mix(8.0, 120.0, gloss)) + reflectionOf(s);
    return s;
}

vec3 applyShading(Shading s, vec3 surface) {
    return surface * s.light * (1.0 - s.mirrored) + s.added;
}
