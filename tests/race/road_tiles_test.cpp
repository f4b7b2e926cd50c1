/*
 * Checks how a theme's tiles are laid into a loop and how the time of day sets its lamps and fog.
 * The first tests build small themes from tile plans, whose lengths make every position easy to
 * work out by hand. The last two instantiate the real themes and check that the road looks the
 * same across the wrap and that no strip of roadside returns too soon. Tiles are matched by node
 * name, which the copies share with their original.
 */
#include <cmath>
#include <map>
#include <set>

#include "app/application_controller.h"
#include "art/kit/solids.h"
#include "art/roads/road_pieces.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "race/road/level_controller.h"
#include "race/road/road_templates.h"
#include "support/engine_test.h"

namespace {

using app::WeatherType;
using race::LevelController, race::LevelTile;

// One kind of tile. The repeat count is of further copies, so 3 lays four tiles in a row on the
// first pass; next holds the indices of the kinds that may follow, by their place in the list of
// plans.
struct TilePlan {
    float length;
    int repeat;
    std::vector<int> next;
};

class RoadTiles : public EngineTest {
protected:
    /// A theme of plain tiles, with a lamp's glow and a halo.
    LevelController& theme(std::vector<TilePlan> plans, WeatherType time = WeatherType::Day) {
        // Set before the theme is built, because the level picks its light and lamps by it. The
        // tests read the loop's length as soon as this returns, with no frame in between, so the
        // road is laid during the build.
        app::ApplicationController::currentWeatherType = time;
        Node& made = Scene::build("theme", nullptr, [&](Node& root) {
            auto& level = root.add<LevelController>();
            for (WeatherType each : {WeatherType::Day, WeatherType::Night}) {
                race::WeatherData weather;
                weather.weatherType = each;
                // Day and night get different densities, so the fog alone tells which set of
                // weather data was taken.
                weather.environment.fogDensity = each == WeatherType::Day ? 0.01f : 0.02f;
                level.weatherDatas.push_back(weather);
            }
            for (std::size_t i = 0; i < plans.size(); ++i) {
                Node& node = root.addChild(fmt::format("tile{}", i));
                auto& tile = node.add<LevelTile>();
                tile.tileGround = art::plane({12, plans[i].length}).mesh();
                tile.repeat = plans[i].repeat;
                tile.nextTileTypes = plans[i].next;
            }
            root.addChild("lamp").addChild("lampglow");
            root.addChild("halo");
        });
        return made.require<LevelController>();
    }

    // Looks at the level's direct children only, and sorts the places because children need not
    // stand in road order.
    static std::vector<float> placesOf(LevelController& level, const std::string& name) {
        std::vector<float> places;
        for (Node* child : level.node().children()) {
            if (child->name == name) places.push_back(child->localPosition().z);
        }
        std::sort(places.begin(), places.end());
        return places;
    }
};

TEST_F(RoadTiles, TheLoopIsLaidTwiceBehindTheTileThatEndsIt) {
    // The first pass lays tile 0 at 0, 10, 20 and 30 and tile 1 at 40, which makes the loop 65
    // long. The second pass starts at 65. The 25 long tile that ends the loop is also laid before
    // the start, at -25.
    LevelController& level = theme({{10, 3, {1}}, {25, 0, {0}}});
    EXPECT_FLOAT_EQ(level.levelLength, 4 * 10 + 25);
    EXPECT_EQ(placesOf(level, "tile0"), (std::vector<float>{0, 10, 20, 30, 65, 75, 85}))
        << "the second pass ends with tile 0's copies, its follower list used up";
    EXPECT_EQ(placesOf(level, "tile1"), (std::vector<float>{-25, 40}))
        << "behind the start, what is behind the wrap";
}

TEST_F(RoadTiles, TheSecondPassRepeatsTheFirstTenTimesAtMost) {
    LevelController& level = theme({{10, 25, {1}}, {20, 0, {0}}});
    EXPECT_FLOAT_EQ(level.levelLength, 26 * 10 + 20);
    // The first tile and its 25 repeats make 26 on the first pass; the second lays 10 where the
    // plan has 25, giving 36 in all.
    EXPECT_EQ(placesOf(level, "tile0").size(), 1u + 25 + 10);
}

TEST_F(RoadTiles, ATileWithSeveralFollowersTakesThemInTurn) {
    // 0 -> 1 -> 2 -> 1 -> 3 -> 0, and the second pass runs the same way.
    LevelController& level = theme({{10, 0, {1, 1}}, {10, 0, {2, 3}}, {10, 0, {1}}, {10, 0, {0}}});
    EXPECT_FLOAT_EQ(level.levelLength, 50);
    EXPECT_EQ(placesOf(level, "tile1"), (std::vector<float>{10, 30, 60, 80}));
    EXPECT_EQ(placesOf(level, "tile3"), (std::vector<float>{-10, 40, 90}));
}

TEST_F(RoadTiles, LampsGlowOnlyAfterDark) {
    for (WeatherType time : {WeatherType::Day, WeatherType::Night}) {
        SCOPED_TRACE(enumName(time));
        // A fresh engine for each time of day, so lamps, globals and fog left by the day's theme
        // cannot answer for the night's.
        restart();
        LevelController& level = theme({{10, 0, {}}}, time);
        const bool dark = time != WeatherType::Day;
        EXPECT_EQ(level.node().at("lamp/lampglow").activeSelf(), dark);
        EXPECT_EQ(level.node().at("halo").activeSelf(), dark);
        EXPECT_FLOAT_EQ(render::Globals::get("_Lights"), dark ? 1.f : 0.f);
        EXPECT_FLOAT_EQ(render::Environment::current().fogDensity, dark ? 0.02f : 0.01f);
    }
}

TEST_F(RoadTiles, ATimeOfDayWithoutItsOwnLightTakesTheFirst) {
    // The theme has data for day and night only. Evening finds no match and falls back to the
    // first entry, which is day.
    LevelController& level = theme({{10, 0, {}}}, WeatherType::Evening);
    EXPECT_EQ(level.currentWeatherData().weatherType, WeatherType::Day);
}

TEST_F(RoadTiles, WinterFogByDayDriftsNoMoreThanAlittle) {
    app::ApplicationController::currentLevelType = app::LevelType::Winter;
    theme({{10, 0, {}}});
    // Each starts beyond the far end of the expected range, so the first sample replaces both.
    float lowest = 1, highest = 0;
    for (int second = 0; second < 120; ++second) {
        run(1);
        const float density = render::Environment::current().fogDensity;
        lowest = std::min(lowest, density), highest = std::max(highest, density);
    }
    EXPECT_GT(highest, 0.0101f) << "it drifts";
    // The fog may thicken from the theme's own 0.01 up to 0.06 but never thin below where it
    // began. The small margin allows for float rounding.
    EXPECT_GE(lowest, 0.01f - 1e-6f);
    EXPECT_LE(highest, 0.06f + 1e-6f);
}

}  // namespace

namespace {

TEST_F(RoadTiles, EveryThemeLooksTheSameAcrossTheWrap) {
    race::defineRoadTemplates();
    for (const char* theme : {"Village", "Desert", "Winter", "City"}) {
        SCOPED_TRACE(theme);
        auto& level =
            Templates::instantiate(std::string{"Theme/"} + theme).require<LevelController>();
        // Keyed by place along the road, so the tiles can be walked in order and looked up by z.
        std::map<float, std::string> tiles;
        for (LevelTile* tile : level.getTiles()) {
            tiles[tile->node().localPosition().z] = tile->node().name;
        }
        ASSERT_GT(level.levelLength, 0);
        int matched = 0;
        for (const auto& [z, name] : tiles) {
            // Only the first pass is checked; the tile behind the start and the second pass itself
            // are passed over.
            if (z < 0 || z >= level.levelLength) continue;
            // The look-up needs an exactly equal float, so a copy must stand at precisely its
            // original's z plus the loop's length.
            const auto again = tiles.find(z + level.levelLength);
            ASSERT_NE(again, tiles.end()) << "nothing " << z << " past the wrap";
            EXPECT_EQ(again->second, name) << "at " << z;
            ++matched;
        }
        EXPECT_GE(float(matched) * art::tileLength, 400) << "as far as a rider sees";
        // The theme is removed and a frame run before the next one is instantiated, so two roads
        // never stand in the scene together.
        destroy(level.node());
        frames(1);
    }
}

/// How a tile's scenery looks, in brief: how much of it there is, and where it stands.
std::tuple<int, long, long> lookOf(LevelTile& tile) {
    const auto& data = tile.node().at("scenery").require<render::MeshRenderer>().mesh->data();
    // Each term is rounded to a whole number before it is added, so the sums are exact and do not
    // depend on the order of the vertices.
    long across = 0, along = 0;
    for (const render::Vertex& each : data.vertices) {
        // Scaled by ten, so that shifts of a tenth still count.
        across += std::lround(each.position.x * 10);
        // Weighted by height, so tall things moved along the road change the sum most, and points
        // on the ground add nothing.
        along += std::lround(each.position.z * each.position.y);
    }
    return {data.triangleCount(), across, along};
}

// A strip is a tile's design, its kind and its dressing, which names the tile and all its copies.
TEST_F(RoadTiles, NoStripOfRoadsideComesBackWithin500Metres) {
    race::defineRoadTemplates();
    for (const char* theme : {"Village", "Desert", "Winter", "City"}) {
        SCOPED_TRACE(theme);
        auto& level =
            Templates::instantiate(std::string{"Theme/"} + theme).require<LevelController>();
        std::map<float, LevelTile*> laid;  // both passes and the tile behind the start
        std::map<std::string, std::tuple<int, long, long>> looks;
        for (LevelTile* tile : level.getTiles()) {
            laid[tile->node().localPosition().z] = tile;
            // The first tile of a name sets the look; try_emplace leaves it alone for later
            // copies, which are then compared with it.
            const auto [known, added] = looks.try_emplace(tile->node().name, lookOf(*tile));
            EXPECT_EQ(known->second, lookOf(*tile)) << "copies of " << tile->node().name;
        }
        std::set<std::tuple<int, long, long>> different;
        // Equal looks collapse in the set, so it comes out smaller than the map if two names share
        // one look.
        for (const auto& [name, look] : looks) different.insert(look);
        EXPECT_EQ(different.size(), looks.size()) << "two designs that look the same";
        ASSERT_GE(laid.size(), 3u);
        EXPECT_GE(laid.rbegin()->first + art::tileLength - laid.begin()->first,
                  level.levelLength + 500)
            << "laid far enough to see past the wrap";
        for (auto a = laid.begin(); a != laid.end(); ++a) {
            // The map runs in road order, so the inner loop can stop at the first tile 500 or more
            // ahead. Distances are taken from start to start.
            for (auto b = std::next(a); b != laid.end() && b->first - a->first < 500; ++b) {
                EXPECT_NE(a->second->node().name, b->second->node().name)
                    << "at " << a->first << " and " << b->first;
            }
        }
        destroy(level.node());
        frames(1);
    }
}

}  // namespace
