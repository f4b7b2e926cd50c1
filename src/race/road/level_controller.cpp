/*
 * Builds the looping road when a theme awakes, and keeps its light, fog and sky in step with the
 * time of day, the weather and the quality level. awake picks the WeatherData entry first, because
 * later steps read it through currentWeather, then lays the tiles in two passes and puts one more
 * copy behind the start. The air is one shared object: applyEnvironment overwrites it whole, while
 * the driftFog routine moves only its fog density.
 */
#include "race/road/level_controller.h"

#include <cmath>
#include <stdexcept>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "engine/render/mesh_renderer.h"
#include "race/road/weather_effects.h"

namespace race {

using app::ApplicationController, app::DataController, app::WeatherType;

void LevelTile::awake() {
    // Decided once, on waking: raising the quality later does not bring the details back.
    if (forHighQuality && DataController::qualityLevel() < 2) destroy(*forHighQuality);
}

WeatherData& LevelController::getWeatherForType(app::WeatherType type) {
    if (weatherDatas.empty()) throw std::logic_error("a road theme needs a time of day");
    for (WeatherData& each : weatherDatas) {
        if (each.weatherType == type) return each;
    }
    return weatherDatas.front();
}

WeatherData& LevelController::currentWeatherData() {
    return weatherDatas.at(currentWeather);
}

std::vector<LevelTile*> LevelController::getTiles() {
    return node().getAllInChildren<LevelTile>();
}

void LevelController::awake() {
    const WeatherType weather = ApplicationController::currentWeatherType;
    WeatherData& chosen = getWeatherForType(weather);
    // Works only because getWeatherForType returns a reference into weatherDatas itself. With Day,
    // Evening and Night stored in that order, Night gives 2.
    currentWeather = std::size_t(&chosen - weatherDatas.data());
    skyMaterial = render::makeMaterial({.shader = render::Shader::Sky, .sky = chosen.sky});
    node().addChild("SkySphere").add<render::MeshRenderer>(nullptr, skyMaterial);
    applyEnvironment(chosen.environment);
    const float lamps = chosen.weatherType == WeatherType::Day ? 0.f : 1.f;
    render::Globals::set("_Lights", lamps);
    render::Globals::set("_TrafficLights", lamps);
    render::Globals::setTexture("_ReflectionTex", chosen.ambientReflection);
    render::Globals::setTexture("_TrafficReflectionTex", chosen.trafficReflection);
    node().forEach([&](Node& each) {
        if (each.name.find("halo") != std::string::npos ||
            each.name.find("glow") != std::string::npos) {
            each.setActive(chosen.weatherType != WeatherType::Day);
        }
    });
    // Trains leave the level before prepareTiles, which would otherwise copy one that stands
    // inside a tile.
    for (auto* train : node().getAllInChildren<LocomotiveController>()) {
        train->node().setParent(nullptr, true);
    }
    prepareTiles();
}

void LevelController::onEnable() {
    listen(DataController::qualityChanged, &LevelController::setQuality);
}

void LevelController::start() {
    const bool winterDay = *ApplicationController::currentLevelType == app::LevelType::Winter &&
                           currentWeatherData().weatherType == WeatherType::Day;
    if (winterDay && render::Environment::current().fog) startRoutine(driftFog());
    setQuality(DataController::qualityLevel());
}

void LevelController::applyEnvironment(const render::Environment& environment) {
    render::Environment& air = render::Environment::current();
    air = environment;
    air.fog = true;
}

void LevelController::setQuality(int level) {
    for (std::size_t i = 0; i < weatherDatas.size(); ++i) {
        const WeatherData& each = weatherDatas[i];
        if (each.skyLight)
            each.skyLight->setActive(level > 1 && i == currentWeather && each.isLightsOpen);
    }
}

void LevelController::hideSkyLight() {
    WeatherData& weather = currentWeatherData();
    // Remembered, so that a later setQuality does not switch the light on again.
    weather.isLightsOpen = false;
    if (weather.skyLight) weather.skyLight->setActive(false);
}

void LevelController::setOvercast(bool isOvercast, bool wetRoad) {
    const WeatherData& weather = currentWeatherData();
    applyEnvironment(isOvercast && weather.overcast ? *weather.overcast : weather.environment);
    skyMaterial->shader = isOvercast ? render::Shader::OvercastSky : render::Shader::Sky;
    if (roadMaterial)
        roadMaterial->shader =
            isOvercast && wetRoad ? render::Shader::WetRoad : render::Shader::Road;
}

void LevelController::prepareTiles() {
    // Taken before copies exist, so that the numbers in nextTileTypes keep meaning the theme's own
    // tiles.
    const std::vector<LevelTile*> tiles = getTiles();
    if (tiles.empty()) return;
    levelLength = layPass(tiles, 0, false);
    layPass(tiles, levelLength, true);
    // Behind the start stands what stands behind the wrap, the tile that ends the loop.
    for (LevelTile* each : getTiles()) {
        const float end = each->node().localPosition().z + each->tileLength();
        if (std::abs(end - levelLength) < 0.01f) {
            // In a loop of 600 whose last tile is 40 long, this copy covers -40 to 0.
            placeCopy(*each, -each->tileLength());
            break;
        }
    }
}

// Walks from tile 0 along nextTileTypes until it comes back to 0. currentNextTileId carries over
// between the passes: at 0 the tile itself has not been placed, so the first visit moves it, and
// later visits lay copies. With repeat 2 the first visit fills three lengths and a later one two;
// with repeat 0 each visit fills one.
float LevelController::layPass(const std::vector<LevelTile*>& tiles, float z, bool isSecond) {
    std::size_t index = 0;
    do {
        LevelTile& tile = *tiles.at(index);
        int copies = tile.repeat;
        if (tile.currentNextTileId == 0) {
            tile.node().localPosition({0, 0, z});
            z += tile.tileLength();
        } else if (tile.repeat == 0) {
            copies = 1;
        }
        if (isSecond && index == 0 && tile.repeat > 10) copies = tile.repeat = 10;
        for (int i = 0; i < copies; ++i, z += tile.tileLength()) placeCopy(tile, z);

        const auto followers = int(tile.nextTileTypes.size());
        if (tile.currentNextTileId < followers) {
            index = std::size_t(tile.nextTileTypes[std::size_t(tile.currentNextTileId++)]);
        } else if (index == 0) {
            // Tile 0 has used up its followers, so the pass ends right after it. A second pass
            // over the whole loop therefore needs a second entry there.
            break;
        } else if (followers == 0) {
            throw std::logic_error("road tile " + tile.node().name + " has no follower");
        } else {
            index = std::size_t(tile.nextTileTypes.front());
            // Followers {4, 7} give 4, 7, 4, 7. Going back to 1 and not 0 keeps the tile marked as
            // placed.
            tile.currentNextTileId = 1;
        }
    } while (index != 0);
    return z;
}

void LevelController::placeCopy(const LevelTile& tile, float z) {
    Node& copy = clone(tile.node(), &node());
    copy.localPosition({0, 0, z});
}

Routine LevelController::driftFog() {
    render::Environment& air = render::Environment::current();
    for (;;) {
        const float target =
            currentWeatherData().environment.fogDensity + weatherNoise.range(0.f, 0.05f);
        const float rate = weatherNoise.range(0.0001f, 0.005f);
        while (std::abs(air.fogDensity - target) >= 0.0001f) {
            air.fogDensity = moveTowards(air.fogDensity, target, rate * Time::deltaTime());
            co_await endOfFrame();
        }
        // This wait also runs when the fog was already within 0.0001 of its target, so the endless
        // loop gives way on every round.
        co_await seconds(weatherNoise.range(3.f, 10.f));
    }
}

}  // namespace race
