#pragma once

#include "engine/render/material.h"

namespace engine::render {

/// The uniform block that every program reads at this binding point: the view, the light and the
/// air of one pass. It matches `Scene` in the shaders' common part, field for field.
inline constexpr unsigned sceneBlockBinding = 0;

struct SceneBlock {
    Mat4 viewProjection{1};
    Vec4 eye{0};  // w: 1 for an orthographic view
    Vec4 toSun{0, 1, 0, 0};
    Vec4 sunColor{0}, ambientSky{0}, ambientGround{0};
    Vec4 reflectionZenith{0}, reflectionHorizon{0}, reflectionGround{0};
    Vec4 fogColor{0};       // w: 1 while there is fog
    Vec4 fog{0};            // the mode, the density, where the linear fog starts and where it ends
    Vec4 fogClose{0};       // the distances over which it closes at the end of the range
    Vec4 spotPosition{0};   // w: its range
    Vec4 spotDirection{0};  // w: the cosine of half its angle
    Vec4 spotColor{0};      // colour × intensity; w: 1 while it shines
    Vec4 clock{0};          // x: seconds of scaled time
};

/// A linked program and where its uniforms are.
struct Program {
    unsigned name = 0;  // 0 when it failed to build
    int model = -1, normalMatrix = -1, color = -1, glowOn = -1, opacity = -1, fogged = -1;
    int specColor = -1, gloss = -1, reflection = -1, decalColor = -1, projMatrix = -1;
    int zenith = -1, low = -1, sunColor = -1, halo = -1, skyToSun = -1, sunSize = -1;
    int cloudLit = -1, cloudShade = -1, cloudCover = -1, moonShadow = -1,
        inverseViewProjection = -1;
    bool mirrorsCube = false;  // samples the material's reflection at `units::reflection`
};

/// Texture units, the same in every program.
namespace units {
inline constexpr int main = 0, decal = 1, mirror = 2, clouds = 3, reflection = 4;
}

/// The program for a material, built from its shader's files on first use: the cheaper version
/// where the quality asks for it, a night sky's stars and moon, and the reflection of a cube map
/// while the material has one to mirror. A file that is missing or does
/// not compile is logged once, with its name and the compiler's message, and gives a program with
/// no name.
const Program& programFor(const Material& material);

/// The uniform buffer that holds `SceneBlock`, made on first use.
unsigned sceneBuffer();

}  // namespace engine::render
