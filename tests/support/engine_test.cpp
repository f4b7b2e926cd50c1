#include "support/engine_test.h"

EngineTest::~EngineTest() {
    engine.reset();
    EXPECT_THAT(takeLog(engine::LogLevel::error), testing::IsEmpty());
}

void EngineTest::restart() {
    if (engine) engine->quit();
    engine.reset();
    options.logSink = [this](const engine::LogLine& line) { log.push_back(line); };
    engine.emplace(options);
}

void EngineTest::frames(int count) {
    for (int i = 0; i < count; ++i) engine->step();
}

std::vector<std::string> EngineTest::takeLog(engine::LogLevel level) {
    std::vector<std::string> taken;
    std::erase_if(log, [&](const engine::LogLine& line) {
        if (line.level == level) taken.push_back(line.text);
        return line.level == level;
    });
    return taken;
}
