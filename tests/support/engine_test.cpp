/*
 * Starts and restarts an engine on one data folder while its log lines gather in the fixture,
 * where an error that no test took fails the test at the end. For crash tests a forked copy writes
 * until it is killed, and a new engine then opens what was left on disk.
 */
#include "support/engine_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged during its teardown are still counted.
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

void EngineTest::killWhileWriting(
    std::chrono::microseconds after,
    const std::function<void(const std::function<void()>& ready)>& writeForever) {
    // No engine is alive across the fork, so parent and child do not both run one on the folder.
    engine.reset();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        restart();
        writeForever([&] { close(ready[1]); });
        // Leaves without running the destructors and exit handlers inherited from the parent.
        _exit(0);
    }
    // While the parent held its own write end open, the read below could never see the end of the
    // pipe. It returns 0 once the child has closed its end.
    close(ready[1]);
    char nothing;
    ASSERT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    restart();
}
