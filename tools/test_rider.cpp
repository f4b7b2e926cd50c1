#include "tools/test_rider.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "modes/missions/missions_manager.h"
#include "modes/racing/race_data.h"
#include "modes/tutorial/tutorial_controller.h"
#include "race/bike/car_controller.h"
#include "race/input/input_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"

namespace tools {
namespace {

using engine::Input, engine::Key;
using race::AIController, race::CarController, race::TrafficController;

constexpr float noContact = 20;          // seconds: as good as a clear road
constexpr float margin = 0.45f;          // metres kept clear to the side
constexpr float gentleSteering = 0.28f;  // as far as one leans with no need to hurry
constexpr float closePassGap = 0.55f;    // metres left beside a vehicle passed on purpose
constexpr float weaveGain = 6;           // a second: how briskly it closes on a line in traffic

/// What the current mission forbids, and what it asks for: a rider who wants it done keeps off
/// those controls, and rides for the rest.
struct MissionLimits {
    bool nitro = false, brake = false;
    bool nearPasses = false;  // at speed: no braking down below it for a slower vehicle
    bool wheelie = false;     // near passes on one wheel
    bool wrongLane = false;   // time on the wrong side of the road
    bool police = false;      // police cars to shake off
    bool score = false;       // points, which come faster the faster it goes
    /// Which vehicles' near passes count: every one, or buses or lorries alone.
    const char* counted = nullptr;
    /// Ridden through the traffic at speed rather than lane by lane.
    bool weaves() const { return nearPasses || wrongLane || police; }
};

MissionLimits missionLimits() {
    using modes::MissionsManager;
    using Rule = MissionsManager::RuleType;
    if (app::ApplicationController::currentGameType != app::GameType::Missions) return {};
    MissionsManager* ladder = MissionsManager::instance().get();
    const MissionsManager::Mission* mission = ladder ? ladder->GetCurrentMission() : nullptr;
    if (!mission) return {};
    const auto& rules = mission->GetRules();
    const auto asks = [&](Rule rule) { return rules.GetRuleValue(rule) > 0; };
    return {.nitro = asks(Rule::NitroCheck),
            .brake = asks(Rule::BrakeCheck),
            .nearPasses = asks(Rule::TotalNearPassCount) || asks(Rule::NearPassBusCount) ||
                          asks(Rule::NearPassPoliceCount) || asks(Rule::NearPassWhileWheelie) ||
                          asks(Rule::Score),
            .wheelie = asks(Rule::NearPassWhileWheelie),
            .wrongLane = asks(Rule::WrongLaneTime),
            .police = asks(Rule::EliminatePolice),
            .score = asks(Rule::Score),
            .counted = asks(Rule::NearPassBusCount)      ? "vdl_bus"
                       : asks(Rule::NearPassPoliceCount) ? "daf_xf"
                                                         : nullptr};
}

/// The first vehicle that the bike, riding on at `x`, would meet: one ahead of it and slower, or
/// behind it and faster.
struct Contact {
    float seconds = noContact;  // 0 when one is beside the bike already
    float speed = 1e6f;  // of that vehicle, as the bike's km/h; huge when braking cannot help
};

/// At `pace`, in the bike's km/h.
Contact firstContact(float x, float pace, const CarController& bike,
                     const TrafficController& traffic) {
    const Vec3 at = bike.getPosition();
    const float bikeSpeed = pace * CarController::speedFactor;
    Contact first;
    for (const Ref<AIController>& ref : traffic.activeAI) {
        const AIController* ai = ref.get();
        if (!ai || !ai->isActive) continue;
        const Vec3 v = ai->getPosition();
        const float reach = ai->halfWidth + bike.halfWidth + margin;
        const bool inLine = std::abs(v.x - x) < reach ||
                            (ai->isSwitchingLane && std::abs(ai->nextLanePosition - x) < reach);
        if (!inLine) continue;
        const float speed =
            ai->speed * AIController::speedFactor * (ai->isSameDirection ? 1.f : -1.f);
        const float ahead = (v.z - ai->halfLength) - (at.z + bike.halfLength);
        const float behind = (at.z - bike.halfLength) - (v.z + ai->halfLength);
        float seconds = noContact;
        if (ahead < 0.5f && behind < 0.5f) seconds = 0;
        if (ahead >= 0.5f && bikeSpeed > speed) seconds = ahead / (bikeSpeed - speed);
        if (behind >= 0.5f && speed > bikeSpeed) seconds = behind / (speed - bikeSpeed);
        // Braking is no help against one coming up from behind.
        const float pace = behind >= 0.5f ? 1e6f : std::max(speed, 0.f);
        if (seconds < first.seconds) first = {seconds, pace / CarController::speedFactor};
    }
    return first;
}

/// The nearest vehicle ahead in the bike's line: how far its back is from the bike's front, in
/// metres, and its speed as the bike's km/h.
struct Leader {
    float gap = 1e6f;
    float speed = 0;
};

Leader leaderAhead(float x, const CarController& bike, const TrafficController& traffic) {
    const Vec3 at = bike.getPosition();
    Leader leader;
    for (const Ref<AIController>& ref : traffic.activeAI) {
        const AIController* ai = ref.get();
        if (!ai || !ai->isActive || !ai->isSameDirection) continue;
        const Vec3 v = ai->getPosition();
        if (std::abs(v.x - x) >= ai->halfWidth + bike.halfWidth + margin) continue;
        const float gap = (v.z - ai->halfLength) - (at.z + bike.halfLength);
        if (gap < -0.5f || gap >= leader.gap) continue;
        leader = {gap, ai->speed * AIController::speedFactor / CarController::speedFactor};
    }
    return leader;
}

/// Where to ride in `lane` to pass close beside the next slower vehicle in a lane next to it, with
/// `gap` metres between them, and how far ahead that vehicle is; the lane's middle and 60 m when
/// there is none.
struct ClosePass {
    float line = 0;
    float ahead = 60;  // metres
};

ClosePass closePassLine(int lane, float gap, const CarController& bike,
                        const TrafficController& traffic) {
    const float middle = TrafficController::lanePositions[lane];
    const Vec3 at = bike.getPosition();
    const float bikeSpeed = bike.currentSpeed * CarController::speedFactor;
    float nearest = 60, line = middle;
    for (const Ref<AIController>& ref : traffic.activeAI) {
        const AIController* ai = ref.get();
        if (!ai || !ai->isActive || !ai->isSameDirection || ai->isSwitchingLane) continue;
        const Vec3 v = ai->getPosition();
        const float side = v.x - middle;
        if (std::abs(side) < TrafficController::laneHalfWidth ||
            std::abs(side) > TrafficController::laneWidth * 1.3f)
            continue;
        const float ahead = (v.z + ai->halfLength) - (at.z - bike.halfLength);
        const float closing = bikeSpeed - ai->speed * AIController::speedFactor;
        if (ahead <= 0 || ahead >= nearest || closing < 5) continue;
        nearest = ahead;
        const float apart = ai->halfWidth + bike.halfWidth + gap;
        line = v.x - (side > 0 ? apart : -apart);
    }
    return {line, nearest};
}

int nearestLane(float x) {
    int nearest = 0;
    for (int lane = 1; lane < TrafficController::laneCount; ++lane) {
        const auto& lanes = TrafficController::lanePositions;
        if (std::abs(lanes[lane] - x) < std::abs(lanes[nearest] - x)) nearest = lane;
    }
    return nearest;
}

}  // namespace

void TestRider::update() {
    using race::GameController;
    const CarController* bike =
        Scene::name() == "game" ? (*GameController::carController).get() : nullptr;
    const TrafficController* traffic = bike ? TrafficController::instance().get() : nullptr;
    const bool riding = traffic && *GameController::gameStatus == app::GameStatus::INGAME &&
                        bike->carStatus != race::CarStatus::CRASHED;
    if (!riding) {
        seen.clear();
        release();
        return;
    }
    if (followTutorial()) return;
    const double now = Time::preciseRealTime();
    // A race lost at the first crash is ridden with room to spare.
    const modes::RaceData* race = GameController::currentRace();
    careful = race && race->raceMode == app::RaceMode::NoCrash;
    std::optional<Plan> crash;
    // Held behind one already, it rides on as usual until there is room to try again.
    if (*GameController::crashCount < crashesWanted && bike->carStatus == race::CarStatus::NORMAL)
        crash = crashInto(*bike, *traffic);
    std::optional<Plan> plan = crash;
    if (!plan) plan = missionLimits().weaves() ? weave(*bike, *traffic) : look(*bike, *traffic);
    seen.push_back(*plan);
    while (!seen.empty() && now - seen.front().seenAt >= reactionTime - 1e-6) {
        acting = seen.front();
        seen.pop_front();
    }
    act(acting, *bike);
}

/// The best lane to be in, and whether to brake or boost, from the road as it is now.
TestRider::Plan TestRider::look(const CarController& bike, const TrafficController& traffic) const {
    const auto& lanes = TrafficController::lanePositions;
    const int current = nearestLane(bike.getPosition().x);
    const MissionLimits limits = missionLimits();
    // A lane is judged at the pace one wants to ride, so that a slow vehicle ahead is worth
    // passing even while the bike is held down to its speed.
    // Not much above its speed now, though: at a fast bike's top speed every lane is closed soon.
    const float wanted = std::max(bike.currentSpeed,
                                  std::min(traffic.bike.upgradedMaxSpeed, bike.currentSpeed + 40));
    std::array<float, TrafficController::laneCount> clear{}, safe{};
    for (int lane = 0; lane < TrafficController::laneCount; ++lane) {
        clear[lane] = firstContact(lanes[lane], wanted, bike, traffic).seconds;
        safe[lane] = firstContact(lanes[lane], bike.currentSpeed, bike, traffic).seconds;
        if (TrafficController::isOncomingLane(lane)) {
            // Oncoming traffic closes twice as fast; a mission may want the time over there.
            clear[lane] *= limits.wrongLane ? 1.5f : 0.7f;
            safe[lane] *= 0.7f;
        }
    }
    // A lane is within reach when every lane on the way to it leaves time to cross, as fast as
    // the bike goes now.
    auto reachable = [&](int lane) {
        const int step = lane > current ? 1 : -1;
        for (int on = current + step; on != lane + step; on += step)
            if (safe[on] < (careful ? 2.f : 1.2f) + 0.5f * float(std::abs(on - current)))
                return false;
        return true;
    };
    int best = current;
    for (int lane = 0; lane < TrafficController::laneCount; ++lane) {
        if (lane != current && reachable(lane) && clear[lane] > clear[best] * 1.3f + 0.5f)
            best = lane;
    }
    if (clear[current] >= noContact * 0.5f) best = current;  // the way ahead is open: stay
    const Contact ahead = firstContact(bike.getPosition().x, bike.currentSpeed, bike, traffic);
    const float here = ahead.seconds;
    Plan plan{.seenAt = Time::preciseRealTime(), .lane = best};
    plan.line = TrafficController::lanePositions[best];
    // A near pass counts from 100 km/h: line up beside a slower vehicle, and save the nitro to be
    // fast enough as the bike draws level with it.
    ClosePass pass;
    if (safe[best] > 2 && here > 2.5f && bike.currentSpeed > 80) {
        pass = closePassLine(best, closePassGap, bike, traffic);
        plan.line = pass.line;
    }
    // Boxed in: fall back to the pace of whoever is ahead, a little under it to open the gap.
    plan.brake = std::min(here, safe[best]) < (careful ? 1.5f : 1.2f);
    plan.holdSpeed = std::max(ahead.speed - 8, 0.f);
    // Stuck behind one: keep a safe distance rather than nudge its bumper.
    const Leader leader = leaderAhead(bike.getPosition().x, bike, traffic);
    const float metresASecond = bike.currentSpeed * CarController::speedFactor;
    if (best == current && leader.gap < 2 + 0.8f * metresASecond) {
        plan.brake = true;
        plan.holdSpeed = std::min(plan.holdSpeed, std::max(leader.speed - 5, 0.f));
    }
    plan.urgent = here < 2.5f;
    // Lined up first: leaning hard while burning it would waste half the push.
    const bool linedUp = std::abs(bike.getPosition().x - plan.line) < 0.3f;
    plan.nitro = !plan.brake && linedUp && pass.ahead < 45 && bike.currentSpeed > 75 &&
                 *race::GameController::nitroTimeLeft > 0;
    // On an open road at speed, lift the front wheel; anything to steer round puts it down.
    plan.wheelie =
        !plan.brake && !plan.urgent && best == current && safe[best] > 4 && bike.currentSpeed > 70;
    // Near passes on one wheel: up as soon as the way is not closing.
    if (limits.wheelie) plan.wheelie = !plan.urgent && bike.currentSpeed > 95;
    return plan;
}

/// The line through the traffic: each way the bike could steer is played forward over the next
/// seconds against where each vehicle will be, and the one that meets nothing and brings the most
/// of what the mission counts wins.
TestRider::Plan TestRider::weave(const CarController& bike,
                                 const TrafficController& traffic) const {
    const MissionLimits limits = missionLimits();
    constexpr float horizon = 2.5f, tick = 0.05f;
    const double now = Time::preciseRealTime();
    constexpr int ticks = int(horizon / tick);
    const Vec3 at = bike.getPosition();
    const float speed = bike.currentSpeed * CarController::speedFactor;
    // On one wheel the bars answer a quarter as much.
    const bool up = bike.frontLifted || bike.frontLifting;
    const float sideways = std::max(bike.currentStrafeSpeed * 0.08f, 1.f) * (up ? 0.25f : 1.f);
    const float edge = CarController::roadWidth - bike.halfWidth - 0.3f;
    const bool fastEnough = bike.currentSpeed >= 100;
    const bool right = app::DataController::trafficDirRight();

    struct Mover {
        float x, xTo, z, speed, halfWidth, halfLength, worth;
    };
    std::array<Mover, 64> movers{};
    std::size_t count = 0;
    for (const Ref<AIController>& ref : traffic.activeAI) {
        const AIController* ai = ref.get();
        if (!ai || !ai->isActive || count == movers.size()) continue;
        const Vec3 v = ai->getPosition();
        if (v.z < at.z - 60 || v.z > at.z + 250) continue;
        float worth = 1;
        if (limits.counted)
            worth = ai->node().name.find(limits.counted) != std::string::npos ? 4 : 0.2f;
        movers[count++] = {
            v.x,
            ai->isSwitchingLane ? ai->nextLanePosition : v.x,
            v.z,
            ai->speed * AIController::speedFactor * (ai->isSameDirection ? 1.f : -1.f),
            ai->halfWidth,
            ai->halfLength,
            worth};
    }

    struct Line {
        float x = 0, meets = horizon, worth = 0;
        float slower = 1e6f;  // km/h of the one met ahead; huge when none or one from behind
    };
    auto ride = [&](float to) {
        Line line{.x = to};
        std::array<bool, 64> passed{};
        float wrongSide = 0, x = at.x;
        for (int step = 1; step <= ticks; ++step) {
            const float t = float(step) * tick;
            // As the bars are worked: for a reaction time to the lines already chosen, then to
            // this one.
            float toward = to;
            if (t <= float(reactionTime)) {
                toward = acting.lane < 0 ? at.x : acting.line;
                for (std::size_t i = 0; i < seen.size(); ++i)
                    if (seen[i].seenAt + reactionTime <= now + t) toward = seen[i].line;
            }
            x += clamp(weaveGain * (toward - x), -sideways, sideways) * tick;
            const float z = at.z + speed * t;
            if (right ? x < -0.5f : x > 0.5f) wrongSide += tick;
            for (std::size_t i = 0; i < count; ++i) {
                const Mover& m = movers[i];
                const float mz = m.z + m.speed * t;
                const float across = std::min(std::abs(x - m.x), std::abs(x - m.xTo));
                const bool between = (x - m.x) * (x - m.xTo) < 0;
                const float gap = (between ? 0.f : across) - m.halfWidth - bike.halfWidth;
                const float along = std::abs(z - mz) - m.halfLength - bike.halfLength;
                // Room to spare grows with how far ahead it is guessed.
                if (gap < 0.05f + 0.1f * t && along < 1.2f) {
                    line.meets = t;
                    if (mz > z) line.slower = std::max(m.speed, 0.f) / CarController::speedFactor;
                    return line;
                }
                // Drawn level with it: a near pass when close enough beside it.
                if (!passed[i] && z > mz + m.halfLength * 0.5f && along < 3) {
                    passed[i] = true;
                    if (limits.nearPasses && fastEnough && gap < 0.75f) line.worth += m.worth;
                }
            }
        }
        if (limits.wrongLane) line.worth += 2 * wrongSide;
        return line;
    };

    // Each lane's middle and the road between them, and each vehicle's close-pass lines.
    std::array<float, 96> targets{};
    std::size_t options = 0;
    for (float x = -edge; x <= edge && options < 40; x += 0.35f) targets[options++] = x;
    targets[options++] = at.x;
    for (std::size_t i = 0; i < count && options + 3 <= targets.size(); ++i) {
        const float apart = movers[i].halfWidth + bike.halfWidth + 0.45f;
        for (const float side : {-1.f, 1.f}) {
            const float x = movers[i].x + side * apart;
            if (std::abs(x) <= edge) targets[options++] = x;
        }
    }
    // The line already chosen, ridden on while it stays clear and nothing is much better: a
    // new line each moment is no line at all.
    const float kept =
        seen.empty() ? (acting.lane < 0 ? at.x : acting.line) : seen[seen.size() - 1].line;
    targets[options++] = kept;  // last, with a place left for it above
    Line best{.x = at.x, .meets = -1};
    float bestValue = -1e9f, keptValue = -1e9f;
    Line keptLine;
    for (std::size_t i = 0; i < options; ++i) {
        const Line line = ride(targets[i]);
        // Room beyond the horizon in that line, so as not to ride into a closing box.
        const float room =
            line.meets >= horizon
                ? std::min(firstContact(line.x, bike.currentSpeed, bike, traffic).seconds, 6.f)
                : 0;
        const float value =
            10 * line.meets + 2 * line.worth + 0.4f * room - 0.15f * std::abs(line.x - at.x);
        if (value > bestValue) bestValue = value, best = line;
        if (i + 1 == options) keptValue = value, keptLine = line;
    }
    if (keptLine.meets >= horizon && bestValue < keptValue + 3) best = keptLine;

    Plan plan{.seenAt = now, .lane = nearestLane(best.x), .line = best.x};
    const bool clear = best.meets >= horizon;
    // The full lean is there whenever wanted: the line is played forward at it.
    plan.urgent = true;
    plan.brake = best.meets < 1.2f;
    const Contact ahead = firstContact(at.x, bike.currentSpeed, bike, traffic);
    plan.holdSpeed = std::max(std::min(ahead.speed, best.slower) - 8, 0.f);
    // Fast enough for the passes to count, and no faster than one can pick a way through.
    // On the wrong side, where the time is all that counts, slower: what comes the other way
    // closes less fast.
    const float pace =
        limits.wrongLane && !limits.nearPasses
            ? 100.f
            : clamp((limits.score ? 1 : 0.6f) * traffic.bike.upgradedMaxSpeed, 125.f, 160.f);
    if (bike.currentSpeed > pace) {
        plan.brake = true;
        // Off the gas; the brake only well over it.
        if (best.meets >= 1.2f) plan.holdSpeed = pace + 25;
    }
    const bool linedUp = std::abs(at.x - best.x) < 0.3f;
    plan.nitro = clear && linedUp && bike.currentSpeed > 75 && bike.currentSpeed < 115 &&
                 *race::GameController::nitroTimeLeft > 0;
    plan.wheelie = limits.wheelie ? clear && linedUp && bike.currentSpeed > 95
                                  : clear && linedUp && ahead.seconds > 4 && bike.currentSpeed > 70;
    return plan;
}

std::optional<TestRider::Plan> TestRider::crashInto(const CarController& bike,
                                                    const TrafficController& traffic) const {
    // The slowest in sight, for a blow hard enough to throw the rider.
    const Vec3 at = bike.getPosition();
    const AIController* target = nullptr;
    float slowest = 1e6f, gap = 0;
    for (const Ref<AIController>& ref : traffic.activeAI) {
        const AIController* ai = ref.get();
        if (!ai || !ai->isActive || !ai->isSameDirection || ai->isCrashed()) continue;
        const float ahead = ai->getPosition().z - at.z;
        // Far enough ahead to be met at a speed that throws the rider.
        if (ahead > 25 && ahead < 150 && ai->speed < slowest)
            slowest = ai->speed, target = ai, gap = ahead;
    }
    if (!target) return std::nullopt;
    const float x = target->getPosition().x;
    const bool linedUp = std::abs(at.x - x) < 0.4f;
    return Plan{.seenAt = Time::preciseRealTime(),
                .lane = nearestLane(x),
                .line = x,
                .nitro = linedUp && *race::GameController::nitroTimeLeft > 0,
                .urgent = gap < 40};
}

void TestRider::act(const Plan& plan, const CarController& bike) {
    using race::InputController;
    // A press that something lay over is lost; as a person would, let go and press again. A
    // newcomer only lets go of what it no longer wants.
    auto press = [this](Key key, bool want, bool working) {
        if (held[int(key)] && !working && !steersWithKeys) {
            hold(key, false);
        } else {
            hold(key, want);
        }
    };
    const MissionLimits limits = missionLimits();
    // Where the brake is barred, letting go of the gas is all it does to slow down; where near
    // passes are wanted, it brakes only when the way closes.
    const bool mayBrake = !limits.brake && (!limits.nearPasses || plan.urgent);
    // A race's bonus for keeping off the nitro is one it means to earn.
    const modes::RaceData* race = race::GameController::currentRace();
    const bool keepNitro =
        limits.nitro || (race && race->bonusType == app::RaceBonusType::WhenNotUseNitro);
    const bool tooFast = plan.brake && bike.currentSpeed > plan.holdSpeed && mayBrake;
    press(Key::Down, tooFast, *InputController::isBrakePressed);
    press(Key::Up, !plan.brake, *InputController::isGasPressed);
    press(Key::Shift, usesNitro && plan.nitro && !keepNitro, *race::GameController::isNitroDown);
    press(Key::Space, usesWheelie && plan.wheelie, *race::GameController::isfrontLiftDown);
    const float x = bike.getPosition().x;
    steerTowards(plan.lane < 0 ? x : plan.line, plan.urgent, limits.weaves() ? weaveGain : 2.5f,
                 bike);
}

/// Leans the phone, or works the steering keys, to bring the bike to `x` and hold it there.
void TestRider::steerTowards(float x, bool urgent, float gain, const CarController& bike) {
    const float error = x - bike.getPosition().x;
    if (app::DataController::controlMode() == app::ControlMode::GYRO && !steersWithKeys) {
        const float fullSideways = std::max(bike.currentStrafeSpeed * 0.08f, 0.1f);
        // Leaning hard costs drive in the high gears, so an unhurried move is a gentle one.
        const float most = urgent ? 1.f : gentleSteering;
        const float steering = clamp(gain * error / fullSideways, -most, most);
        const float sensitivity = std::max(app::DataController::sensitivity() * 0.6f, 0.05f);
        Input::feedTilt({clamp(steering / sensitivity, -2.f, 2.f), 0});
        tilting = true;
        return;
    }
    hold(Key::Left, error < -0.25f);
    hold(Key::Right, error > 0.25f);
}

/// While the controls lesson or one of its cards shows, does what it asks: the pedal under the
/// spotlight pressed afresh, the lean it asks for where the riding mode follows one, and the
/// back key for the rest.
bool TestRider::followTutorial() {
    using modes::TutorialController;
    const TutorialController* lesson = (*TutorialController::instance).get();
    if (!lesson || !TutorialController::isOpen()) {
        if (std::exchange(answeringTutorial, false)) {
            for (const Key key : {Key::Escape, Key::Left, Key::Right}) hold(key, false);
        }
        return false;
    }
    answeringTutorial = true;
    const auto shows = [](const auto& ref) { return ref && ref->node().activeSelf(); };
    const bool controls = lesson->controlsGO && lesson->controlsGO->activeSelf();
    const int step = lesson->GetTutorialStep();
    const app::ControlMode mode = app::DataController::controlMode();
    // A newcomer reads each card, and each step of the lesson, before doing what it says.
    const auto on = [](const Ref<Node>& card) { return card && card->activeSelf(); };
    const int showing = step * 16 + controls + 2 * on(lesson->highSpeedGO) +
                        4 * on(lesson->frontLiftGO) + 8 * on(lesson->nitroGO);
    if (showing != lessonShowing) {
        lessonShowing = showing;
        lessonShownAt = Time::preciseRealTime();
    }
    if (Time::preciseRealTime() - lessonShownAt < readingTime) return true;
    if (controls && (step == 1 || step == 2)) {
        if (!shows(lesson->eventButton)) return true;  // the spotlight is still closing in
        const Key pedal = step == 1 ? Key::Up : Key::Down;
        hold(step == 1 ? Key::Down : Key::Up, false);
        // A newcomer keeps the pedal down while reading, until the lesson lets it go.
        hold(pedal, steersWithKeys || !held[int(pedal)]);
        return true;
    }
    hold(Key::Down, false);
    if (controls && (step == 3 || step == 4) &&
        (mode == app::ControlMode::GYRO || mode == app::ControlMode::JOYSTICK)) {
        hold(step == 3 ? Key::Left : Key::Right, false);
        hold(step == 3 ? Key::Right : Key::Left, true);
        return true;
    }
    hold(Key::Escape, !held[int(Key::Escape)]);
    return true;
}

void TestRider::Seen::push_back(const Plan& plan) {
    if (count == plans.size()) pop_front();  // a reaction that long is no reaction
    plans[(first + count++) % plans.size()] = plan;
}

void TestRider::Seen::pop_front() {
    first = (first + 1) % plans.size();
    --count;
}

void TestRider::hold(Key key, bool down) {
    bool& now = held[int(key)];
    if (now == down) return;
    now = down;
    Input::feedKey(key, down);
}

void TestRider::release() {
    for (int key = 0; key < int(Key::Count); ++key) hold(Key(key), false);
    if (std::exchange(tilting, false)) Input::feedTilt({0, 0});
    acting = {};
}

}  // namespace tools
