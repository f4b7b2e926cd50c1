#pragma once

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

namespace engine::render {

NAMED_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

/// What glossy things mirror.
struct Reflection {
    Color zenith = rgb(0x5b93e0), horizon = rgb(0xeaf3fb), ground = rgb(0x35383d);
};

/// The light and the air of a scene. A surface shows its colour × (ambient + sun).
struct Environment {
    Vec3 toSun{-0.45f, 0.75f, -0.5f};  // of any length
    Color sunColor{0.62f, 0.58f, 0.5f};
    /// What faces up gets the first, what faces down the second.
    Color ambientSky{0.56f, 0.6f, 0.68f}, ambientGround{0.36f, 0.34f, 0.32f};
    Reflection reflection;

    /// Whatever its mode, fog also closes fully over the last part of a camera's range, so that
    /// nothing pops in at the far plane.
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor = rgb(0xcfe3f3);
    float fogDensity = 0.005f;         // for the exponential modes
    float fogStart = 0, fogEnd = 300;  // for the linear one

    /// The loaded scene's, to read and change. Every scene starts with the values above.
    static Environment& current();
};

/// A cone of light along its node's +z. A camera uses one: the enabled one nearest to it.
class SpotLight : public Component {
public:
    Color color = rgb(0xfff1d6);
    float intensity = 1.6f;
    float range = 60;
    float angle = 50;  // degrees across

    /// None when no light is on.
    static const SpotLight* nearest(Vec3 point);

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine::render
