#pragma once

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "engine/platform/prefs.h"
#include "support/engine_test.h"

/// The player data on a fresh store, and a listener that notes the events it hears.
class PlayerDataTest : public EngineTest {
protected:
    using DataController = app::DataController;
    using Prefs = engine::Prefs;

    /// Notes the event's name each time it is raised.
    template <class... Args>
    void note(Event<Args...>& event, std::string name) {
        event.add(&listener, [this, name](const Args&...) { heard.push_back(name); });
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    /// The kept application object, with these bikes.
    app::ApplicationController& application(std::vector<app::CarData> cars = {}) {
        auto& made = Scene::create("application").add<app::ApplicationController>();
        made.cars = std::move(cars);
        return made;
    }

    engine::Object listener;
    std::vector<std::string> heard;
};
