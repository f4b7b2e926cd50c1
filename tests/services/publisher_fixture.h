#pragma once

#include "engine/core/json.h"
#include "engine/platform/native.h"
#include "scenes/stages.h"
#include "services/publisher/qv_utils.h"
#include "support/engine_test.h"

/// The publisher's SDK on a bare engine, with a native class that answers "getLocalConfig" with
/// the given configuration and notes every call.
class PublisherTest : public EngineTest {
protected:
    struct Call {
        std::string method;
        engine::Json args;
    };

    PublisherTest() { watchCalls(); }

    void useEditor() {
        options.platform = engine::Platform::editor;
        restart();
    }

    /// `config` null leaves the native class unbound.
    services::QvUtils& startSdk(const engine::Json& config) {
        if (!config.is_null()) {
            engine::Native::defineClass(
                "aa.b.c.a", [config](std::string_view method, const engine::Json&) -> engine::Json {
                    if (method == "getLocalConfig") return engine::dumpJson(config);
                    return nullptr;
                });
        }
        auto& utils = Scene::create("QvUtils").add<services::QvUtils>();
        scenes::givePublisherViews(utils);
        frames();
        return utils;
    }

    /// The calls made since last asked, by method name alone.
    std::vector<std::string> takeMethods() {
        std::vector<std::string> methods;
        for (const Call& call : std::exchange(calls, {})) methods.push_back(call.method);
        return methods;
    }
    std::vector<Call> takeCalls() { return std::exchange(calls, {}); }

    static engine::Json identity() { return {{"app_id", "a"}, {"version", "1"}, {"channel", "c"}}; }
    static engine::Json withIdentity(engine::Json config) {
        config.update(identity());
        return config;
    }

    std::vector<Call> calls;

private:
    void watchCalls() {
        engine::Native::called.add(&watcher,
                                   [this](const std::string& method, const engine::Json& args) {
                                       calls.push_back({method, args});
                                   });
    }

    engine::Object watcher;
};

/// An owner for callbacks, which a test can end.
struct Listener : engine::Object {
    int successes = 0;
    std::vector<std::string> failures;

    services::RewardVideoCallBack video() {
        return {{this, [this] { ++successes; }},
                {this, [this](const std::string& message) { failures.push_back(message); }}};
    }
};
