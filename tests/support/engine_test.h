#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/prelude.h"
#include "tools/temporary_folder.h"

/// A bare simulated engine with an empty scene. An error left in the log fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest() { restart(); }
    ~EngineTest() override;

    /// Quits the engine, if one runs, and starts another on the same data folder.
    void restart();
    void frames(int count = 1);
    void run(float seconds) { frames(roundToInt(seconds * float(Time::targetFrameRate()))); }
    /// Runs `writeForever` in a copy of this process on the same data folder, and kills that copy
    /// `after` the first call of the `ready` that it is handed; the engine is then started again.
    void killWhileWriting(
        std::chrono::microseconds after,
        const std::function<void(const std::function<void()>& ready)>& writeForever);
    /// Takes the lines of that level out of the log.
    std::vector<std::string> takeLog(engine::LogLevel level);

    tools::TemporaryFolder folder;
    engine::EngineOptions options{.dataFolder = folder.path,
                                  .simulatedStart = DateTime::of(2026, 3, 1, 12)};
    std::vector<engine::LogLine> log;
    std::optional<engine::Engine> engine;
};
