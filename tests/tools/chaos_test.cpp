#include <gmock/gmock.h>

#include "tools/chaos.h"

// A short seeded run of the random player in every build; `velocrest-chaos --minutes 60` under the
// sanitizers is the long one.

namespace {

TEST(Chaos, RandomPlayFindsNoFault) {
    tools::ChaosOptions options{.seed = 6, .minutes = 5};
    const tools::ChaosReport report = tools::playChaos(options);
    EXPECT_THAT(report.faults, testing::IsEmpty());
    EXPECT_GE(report.simulatedSeconds, 5 * 60);
    // It gets about: into a race and through restarts and kills.
    EXPECT_GT(report.scenes.count("game"), 0u);
    EXPECT_GT(report.taken.count("kill"), 0u);
    EXPECT_GT(report.taken.count("restart"), 0u);
}

}  // namespace
