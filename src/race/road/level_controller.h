#pragma once

#include <optional>
#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace race {

/// A stretch of road with its scenery. It runs along +z from its node's origin.
class LevelTile : public Component {
public:
    render::MeshPtr tileGround;
    Ref<Node> forHighQuality;        // details dropped below quality 2; may be absent
    int repeat = 0;                  // copies that follow it on each visit
    std::vector<int> nextTileTypes;  // places in the theme's list of tiles, taken in turn
    int currentNextTileId = 0;       // 0 until it has been visited

    float tileLength() const { return tileGround->bounds().size().z; }

private:
    void awake() override;
};

/// A theme's light, air and sky at one time of day.
struct WeatherData {
    app::WeatherType weatherType = app::WeatherType::Day;
    render::Environment environment;
    std::optional<render::Environment> overcast;  // in its place under rain or snow
    render::SkyLook sky;
    /// Cube maps that the road's things and the traffic mirror: "_ReflectionTex" and
    /// "_TrafficReflectionTex".
    render::TexturePtr ambientReflection, trafficReflection;
    Ref<Node> skyLight;  // travels with the sky, from quality 2; may be absent
    bool isLightsOpen = true;
};

/// The root of a "Theme/" template: lays the tiles below it out into a looping road, and lights the
/// scene for the time of day. Nodes with "halo" or "glow" in their names are hidden by day.
///
/// The bike jumps back by `levelLength` when it is 20 past that, so the second pass of the layout
/// must look like the start of the first for as far as the camera sees.
class LevelController : public SceneSingleton<LevelController> {
public:
    // Set by the template.
    Curve roadCurve;  // the bumps of one loop, over 0..1; a few centimetres high
    render::MaterialPtr roadMaterial;
    std::vector<WeatherData> weatherDatas;

    float levelLength = 0;  // of one loop

    /// The first entry when none is for that time of day.
    WeatherData& getWeatherForType(app::WeatherType type);
    WeatherData& currentWeatherData();
    /// In the order of the tree.
    std::vector<LevelTile*> getTiles();
    /// The height of the bumps at `z`.
    float bumpAt(float z) const { return roadCurve.evaluate(z / levelLength); }

    void setQuality(int level);
    void hideSkyLight();
    /// Thick cloud and denser fog for rain and snow, and a wet road when `wetRoad`; a clear sky
    /// and a dry road without.
    void setOvercast(bool isOvercast, bool wetRoad);

private:
    void awake() override;
    void onEnable() override;
    void start() override;

    void applyEnvironment(const render::Environment& environment);
    void prepareTiles();
    /// Returns the z at which the pass ends.
    float layPass(const std::vector<LevelTile*>& tiles, float z, bool isSecond);
    void placeCopy(const LevelTile& tile, float z);
    Routine driftFog();

    render::MaterialPtr skyMaterial;
    std::size_t currentWeather = 0;  // in `weatherDatas`
    engine::RandomGenerator weatherNoise;
};

}  // namespace race
