#include <gmock/gmock.h>

#include "tools/chaos.h"

// Short seeded runs of the random player in every build; an hour of `velocrest-chaos` under the
// sanitizers is the long one.

namespace {

struct Run {
    std::uint32_t seed;
    const char* save;  // an odd seed plays a seasoned save
};

void PrintTo(const Run& run, std::ostream* out) {
    *out << "seed " << run.seed;
}

class Chaos : public testing::TestWithParam<Run> {};

TEST_P(Chaos, RandomPlayFindsNoFault) {
    const tools::ChaosReport report = tools::playChaos({.seed = GetParam().seed, .minutes = 5});
    EXPECT_THAT(report.faults, testing::IsEmpty());
    EXPECT_GE(report.simulatedSeconds, 5 * 60);
    // It gets about: into a race and through restarts and kills.
    EXPECT_GT(report.scenes.count("game"), 0u);
    EXPECT_GT(report.taken.count("kill"), 0u);
    EXPECT_GT(report.taken.count("restart"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Saves, Chaos, testing::Values(Run{8, "new"}, Run{13, "seasoned"}),
                         [](const auto& info) { return std::string{info.param.save}; });

}  // namespace
