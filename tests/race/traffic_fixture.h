#pragma once

#include "app/application_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"
#include "support/engine_test.h"

/// A road with a traffic manager and no bike, whose place and speed the test sets. The vehicles
/// are plain boxes: "Traffic/car" of level 1, "Traffic/citycar" of level 3 and
/// "Traffic/police1" to "police3".
class TrafficScene : public EngineTest {
protected:
    using AIController = race::AIController;
    using TrafficController = race::TrafficController;

    TrafficScene() { prepare(); }

    /// A fresh engine, with the vehicles and the choice of race above.
    void freshRoad() {
        restart();
        prepare();
    }

    void prepare() {
        app::ApplicationController::currentGameType = app::GameType::FreeRide;
        app::ApplicationController::currentLevelType = app::LevelType::Village;
        app::ApplicationController::currentLaneType = app::LaneType::Oneway;
        app::ApplicationController::currentWeatherType = app::WeatherType::Day;
        race::GameController::gameStatus = app::GameStatus::STARTING;  // nothing spawns by itself
        defineVehicle("car", 1);
        defineVehicle("citycar", 3);
        for (int level = 1; level <= 3; ++level)
            defineVehicle(fmt::format("police{}", level), level);
    }

    static void defineVehicle(const std::string& name, int level) {
        Templates::define("Traffic/" + name, [level](Node& root) {
            auto& ai = root.add<AIController>();
            ai.level = level;
            ai.minSpeed = 60, ai.maxSpeed = 100;
            ai.halfLength = 2, ai.halfWidth = 0.9f;
        });
    }

    /// The manager, with its pools made of these entries, its first frame run and its road cleared.
    TrafficController& traffic(std::vector<race::TrafficCar> cars = {}) {
        auto& made = Scene::create("traffic").add<TrafficController>();
        made.trafficCars = std::move(cars);
        made.bike.position = {1.45f, 0, 50};
        made.bike.speed = 0;
        frames(1);
        while (!made.activeAI.empty()) made.makeReusable(*made.activeAI.back());
        return made;
    }

    /// A vehicle of the pool placed at `z` in `lane`, driving at `speed` towards a top of `top`.
    AIController& place(TrafficController& manager, int lane, float z, float speed,
                        float top = 100) {
        auto& pool = manager.usableTrafficAI;
        EXPECT_FALSE(pool.empty());
        AIController& ai = *pool.back();
        manager.placeCar(ai, lane, z - manager.bike.position.z);
        ai.speed = ai.targetSpeed = speed;
        ai.topSpeed = top;
        ai.trafficMobility = 0;
        ai.positionZ = z;
        return ai;
    }
};
