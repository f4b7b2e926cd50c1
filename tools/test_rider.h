#pragma once

#include <array>
#include <optional>

#include "engine/input/input.h"

namespace race {
class CarController;
class TrafficController;
}  // namespace race

namespace tools {

/// A competent computer player for the race: it reads the road and the traffic, and works the
/// inputs a person has (tilt or the steering keys, gas, brake, nitro, the front wheel's lift), a
/// reaction time late. It
/// never moves the bike or touches the run's state.
class TestRider {
public:
    double reactionTime = 0.25;  // seconds between seeing and acting

    /// A beginner's run: until the run has this many crashes, it rides into the vehicle ahead.
    int crashesWanted = 0;
    /// A newcomer's habits: slower to react, the steering keys in whatever riding mode, and the
    /// nitro and the front wheel left alone but where a lesson asks for them.
    bool steersWithKeys = false, usesNitro = true, usesWheelie = true;
    static constexpr double newcomersReactionTime = 0.6;
    double readingTime = 0;  // real seconds spent on each card and step of the lesson
    static constexpr double newcomersReadingTime = 4;

    /// Once a frame, before the frame runs.
    void update();
    /// Lets go of every control it holds.
    void release();

private:
    /// What the rider means to do, as of the moment it saw the road.
    struct Plan {
        double seenAt = 0;  // real seconds
        int lane = -1;      // -1: hold the line
        float line = 0;     // x to ride at in that lane
        bool brake = false, nitro = false, wheelie = false;
        float holdSpeed = 0;  // km/h to brake down to
        bool urgent = false;  // the way ahead closes soon: steer hard
    };

    Plan look(const race::CarController& bike, const race::TrafficController& traffic) const;
    /// For a mission that wants close passes, time on the wrong side or a chase: the line through
    /// the traffic for the next seconds that keeps the pace up and brings what the mission counts.
    Plan weave(const race::CarController& bike, const race::TrafficController& traffic) const;
    /// Straight at the nearest vehicle ahead in its own direction, if one is in sight.
    std::optional<Plan> crashInto(const race::CarController& bike,
                                  const race::TrafficController& traffic) const;
    void act(const Plan& plan, const race::CarController& bike);
    /// `gain`: the sideways speed asked for, per metre off the line.
    void steerTowards(float x, bool urgent, float gain, const race::CarController& bike);
    void hold(engine::Key key, bool down);
    /// Whether it does what the controls lesson asks, and may hold keys for it.
    bool followTutorial();
    bool answeringTutorial = false;
    int lessonShowing = -1;    // what of the lesson shows, as it last looked
    double lessonShownAt = 0;  // real seconds

    /// What it has seen and not yet acted on, oldest first; a ring, so that riding allocates
    /// nothing.
    class Seen {
    public:
        bool empty() const { return count == 0; }
        const Plan& front() const { return plans[first]; }
        std::size_t size() const { return count; }
        const Plan& operator[](std::size_t i) const { return plans[(first + i) % plans.size()]; }
        void push_back(const Plan& plan);
        void pop_front();
        void clear() { count = 0; }

    private:
        std::array<Plan, 64> plans{};  // well over a reaction time's frames
        std::size_t first = 0, count = 0;
    };

    Seen seen;
    Plan acting;
    bool held[int(engine::Key::Count)] = {};
    bool tilting = false;
    bool careful = false;  // a crash would end the race
};

}  // namespace tools
