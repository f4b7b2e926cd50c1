#include <cmath>
#include <cstdlib>

#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "race/bike/car_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"
#include "support/game_test.h"
#include "tools/allocations.h"

// The test rider rides every theme, one way, both ways and with the police after it, checking
// every frame. VELOCREST_SOAK_MINUTES sets how long in all; the short default is for every build.

namespace {

using race::TrafficController;

struct Ride {
    const char *theme, *mode, *lanes;
};

constexpr Ride rides[] = {
    {"Village", "FreeRide", "Oneway"}, {"Desert", "FreeRide", "Twoway"},
    {"Winter", "Police", "Oneway"},    {"City", "FreeRide", "Twoway"},
    {"Village", "Police", "Oneway"},   {"Desert", "FreeRide", "Oneway"},
    {"Winter", "FreeRide", "Twoway"},  {"City", "Police", "Oneway"},
};

constexpr double settleSeconds = 8;  // after each start: the countdown, the first spawns
constexpr float roadEdge =
    TrafficController::lanePositions.back() + TrafficController::laneHalfWidth;

double soakSeconds() {
    const char* minutes = std::getenv("VELOCREST_SOAK_MINUTES");
    return minutes ? std::atof(minutes) * 60 : 4 * 60;
}

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool finite(const Node& node) {
    const Quat r = node.rotation();
    return finite(node.position()) && std::isfinite(r.x + r.y + r.z + r.w);
}

/// What may allocate when it changes: the texts on screen, the held controls, the sounds started,
/// the calls to native code, such as the publisher's timer, and a knock, which shakes the camera.
struct Seen {
    std::string texts;
    std::string controls;
    long long voices = 0;
    std::size_t calls = 0;
    std::string touching;

    bool operator==(const Seen&) const = default;
};

class Soak : public GameTest {
protected:
    Seen see() {
        Seen seen;
        for (const auto& text : texts()) seen.texts += text.path + "=" + text.text + "\n";
        using engine::Key;
        for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Shift, Key::Space})
            seen.controls += engine::Input::isHeld(key) ? '1' : '0';
        const Vec3 tilt = engine::Input::tilt();
        seen.controls += std::to_string(tilt.x) + "," + std::to_string(tilt.y);
        seen.voices = engine::audio::Mixer::current().voicesAdded();
        seen.calls = takeCalls().size();
        if (auto traffic = TrafficController::instance()) {
            for (const auto& ref : traffic->activeAI)
                seen.touching += ref && ref->isTouchingBike() ? '1' : '0';
        }
        return seen;
    }

    /// Every failure of one frame, as text; empty when all is well.
    std::string check() const {
        std::string faults;
        const race::CarController* bike = (*race::GameController::carController).get();
        if (bike && !finite(bike->node())) faults += "the bike's place is not a number; ";
        if (bike && std::abs(bike->getPosition().x) > roadEdge)
            faults += "the bike is off the road; ";
        for (const engine::render::Camera* camera : engine::render::Camera::all())
            if (!finite(camera->node())) faults += "a camera's place is not a number; ";
        if (auto traffic = TrafficController::instance()) {
            for (const auto& ref : traffic->activeAI) {
                const race::AIController* ai = ref.get();
                if (!ai || !ai->isActive) continue;
                if (!finite(ai->node())) faults += "a vehicle's place is not a number; ";
                if (std::abs(ai->getPosition().x) > roadEdge)
                    faults += "a vehicle is off the road; ";
            }
        }
        return faults;
    }

    bool isOver() const { return *race::GameController::gameStatus == app::GameStatus::GAMEOVER; }
};

TEST_F(Soak, TheTestRiderRidesEveryRoadWithNothingGoingWrong) {
    const double perRide = soakSeconds() / std::size(rides);
    const int framesPerRide = int(perRide * 60);
    int checked = 0, allocatingFrames = 0;
    std::string firstAllocation;
    std::int64_t growth = 0;
    bool started = false;
    for (const Ride& each : rides) {
        Prefs::setString("lastSelectedGameMode", each.mode);
        Prefs::setString("lastSelectedLevel", each.theme);
        Prefs::setString("lastSelectedLaneType", each.lanes);
        if (!std::exchange(started, true)) {
            start("game");
            ride(true);
        } else {
            Scene::load("game");
        }
        ASSERT_TRUE(stepUntil([] { return Scene::name() == "game"; }, 10)) << each.theme;
        step(settleSeconds);
        const std::int64_t heldAtStart = allocations::live();
        Seen before = see();
        for (int frame = 0; frame < framesPerRide; ++frame) {
            if (isOver()) {
                // A chase that caught the rider: ride again, as a player would.
                Scene::load("game");
                step(settleSeconds);
                before = see();
                continue;
            }
            allocations::count();
            frames();
            const std::int64_t made = allocations::stop();
            const Seen after = see();
            const std::string faults = check();
            ASSERT_EQ(faults, "") << each.theme << " " << each.mode << " " << each.lanes
                                  << " at frame " << frame;
            if (made > 0 && after == before && ++allocatingFrames == 1)
                firstAllocation = std::string(each.theme) + " " + each.mode + " frame " +
                                  std::to_string(frame) + ": " + std::to_string(made);
            before = after;
            ++checked;
        }
        growth = std::max(growth, allocations::live() - heldAtStart);
    }
    EXPECT_GT(checked, framesPerRide * int(std::size(rides)) / 2);
    EXPECT_EQ(allocatingFrames, 0) << "the first: " << firstAllocation;
    // A ride holds what it made at its start; more as it goes on would be a leak.
    EXPECT_LT(growth, 200);
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
