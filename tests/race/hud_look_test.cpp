#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/ui/snapshot.h"
#include "engine/ui/ui.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/racing/racing_controller.h"
#include "modes/racing/racing_ui_controller.h"
#include "race/bike/car_controller.h"
#include "race/run/game_controller.h"
#include "support/game_test.h"

// The race screen of every mode, in every camera and control set, at 4:3, 16:9 and 21:9, with
// its figures as wide as a long ride makes them and every badge showing: nothing may lie over
// anything else. VELOCREST_PICTURES names a folder to keep a picture of each.

namespace {

using app::DataController, app::GameType, app::RaceMode, app::RaceBonusType;
using modes::RaceData, modes::RacingController;
using race::GameController;

struct Ride {
    const char* name;
    GameType type;
    /// For a race against rivals, the rules of the map's current race.
    void (*race)(RaceData&) = nullptr;
    app::RacingType racing = app::RacingType::NormalRacing;
    app::LaneType lanes = app::LaneType::Oneway;
    int mission = 1;
};

const Ride rides[] = {
    {"race", GameType::Racing, [](RaceData& r) { r.raceMode = RaceMode::Normal; }},
    {"elimination", GameType::Racing,
     [](RaceData& r) {
         r.raceMode = RaceMode::Elimination;
         r.time = 30;
     }},
    {"timed", GameType::Racing,
     [](RaceData& r) {
         r.raceMode = RaceMode::Timed;
         r.time = 90;
     }},
    {"boss", GameType::Racing, [](RaceData& r) { r.raceMode = RaceMode::Boss; }},
    {"noNitro", GameType::Racing,
     [](RaceData& r) {
         r.raceMode = RaceMode::NoNitro;
         r.bonusType = RaceBonusType::WhenNotUseNitro;
     }},
    {"inTime", GameType::Racing,
     [](RaceData& r) {
         r.raceMode = RaceMode::NoCrash;
         r.bonusType = RaceBonusType::WhenFinishInTime;
         r.bonusTime = 60;
     }},
    {"daily", GameType::Racing, [](RaceData&) {}, app::RacingType::DailyRacing},
    {"missionTimeAndPasses", GameType::Missions, nullptr, {}, {}, 8},
    {"missionWrongLane", GameType::Missions, nullptr, {}, app::LaneType::Twoway, 5},
    {"missionPolice", GameType::Missions, nullptr, {}, {}, 10},
    {"police", GameType::Police},
    {"freeRide", GameType::FreeRide, nullptr, {}, app::LaneType::Twoway},
    {"custom", GameType::Customizable, nullptr, {}, app::LaneType::Twoway},
    {"duel", GameType::Multiplayer},
};

constexpr std::pair<app::CameraMode, app::ControlMode> views[] = {
    {app::CameraMode::HOOD, app::ControlMode::GYRO},
    {app::CameraMode::TOP, app::ControlMode::STEERING_WHEEL},
    {app::CameraMode::FRONT, app::ControlMode::BUTTONS},
    {app::CameraMode::BACK, app::ControlMode::JOYSTICK},
};

/// An opponent who rides down the left lane at a steady pace.
modes::GameData duelMatch() {
    std::vector<float> floats;
    for (float t = 0.1f; t < 200; t += 0.1f) floats.insert(floats.end(), {t, -1.75f, 30 * t, 0, 0});
    modes::GameData match;
    match.GameID = 1;
    match.GameKey = "00";
    match.IsPlayer1 = true;
    match.Seed = 5;
    match.Speed = 1;
    match.Opponent.Name = "Wilhelmina";
    match.MultiplayerData = {modes::packPositions(floats), modes::packEvents({})};
    return match;
}

class HudWalk : public tools::Driver {
public:
    using Driver::picture;

    HudWalk(int width, int height) : Driver(sized(width, height)), width(width), height(height) {
        engine::Prefs::setInt("scenarioVideo", 0);
        GameTest::skipTutorial();
        start("mainmenu");
        stepUntil([] { return Scene::name() == "mainmenu"; }, 10);
        step(1);
    }

    /// Each text that lies over another, as "ride view: path over others".
    std::vector<std::string> look(const Ride& ride) {
        std::vector<std::string> faults;
        if (!begin(ride)) return {std::string(ride.name) + ": the race never started"};
        for (const auto& [camera, controls] : views) {
            DataController::cameraMode(camera);
            DataController::controlMode(controls);
            step(0.3);
            holdFigures(ride);
            frames(2);
            const std::string view = fmt::format("{} {} {} {}x{}", ride.name, enumName(camera),
                                                 enumName(controls), width, height);
            // What is looked at is the ride, not its countdown or a result that came too soon.
            if (*GameController::gameStatus != app::GameStatus::INGAME)
                faults.push_back(view + ": the ride was not under way but " +
                                 std::string(enumName(*GameController::gameStatus)));
            for (const auto& text : texts()) {
                std::vector<std::string> over;
                for (const std::string& other : text.overlaps) {
                    // Two rivals riding abreast float their tags together, as their bikes are.
                    if (!(isTag(text.path) && isTag(other))) over.push_back(other);
                }
                if (over.empty()) continue;
                faults.push_back(fmt::format("{}: {} \"{}\" over {}", view, text.path, text.text,
                                             fmt::join(over, ", ")));
            }
            keep(view);
        }
        DataController::cameraMode(app::CameraMode::HOOD);
        DataController::controlMode(app::ControlMode::GYRO);
        return faults;
    }

    bool begin(const Ride& ride) { return ride_(ride); }

private:
    static bool isTag(const std::string& path) {
        return path.find("/cursors/") != std::string::npos;
    }

    static Options sized(int width, int height) {
        Options options;
        options.engine.width = width;
        options.engine.height = height;
        return options;
    }

    bool ride_(const Ride& ride) {
        DataController::selectedGameType(ride.type);
        DataController::selectedLaneType(ride.lanes);
        DataController::currentMissionId(ride.mission);
        DataController::customizableModeIsRacing(false);
        modes::MultiplayerConnection::GameData = std::nullopt;
        if (ride.type == GameType::Multiplayer) {
            modes::MultiplayerConnection::SelectedRoomType = {
                .RoomID = 0, .TargetDistance = 3, .Bet = 500};
            modes::MultiplayerConnection::GameData = duelMatch();
        }
        auto& career = *RacingController::instance();
        career.currentRacingType = ride.racing;
        career.currentBonusDay = 1;
        if (ride.race) {
            RaceData& race = *career.currentRace();
            if (!original) original = race;
            if (ride.racing == app::RacingType::NormalRacing) race = *original;
            ride.race(race);
            app::ApplicationController::currentGameType = GameType::Racing;
        }
        // The last ride's scene, still "game", and its run's state, still under way, stand until
        // the new run sets out: wait for its own countdown, then for its "go".
        Scene::load("game");
        stepUntil([] { return *GameController::gameStatus == app::GameStatus::STARTING; }, 10);
        const bool started =
            stepUntil([] { return *GameController::gameStatus == app::GameStatus::INGAME; }, 10);
        step(1.5);  // until the countdown's "go" has faded
        return started;
    }

    /// The bike held at a high speed, far down the road but in a race, with every badge showing
    /// as wide as a long ride makes it.
    static void holdFigures(const Ride& ride) {
        race::CarController& bike = **GameController::carController;
        bike.enabled(false);
        bike.currentSpeed = 288;
        // A race keeps the bike at its start, behind the rivals, whose tags float ahead of it, and
        // a duel short of its finish, which is a few kilometres off.
        if (!ride.race && ride.type != GameType::Multiplayer) bike.totalDistance = 8000;
        if (ride.type == GameType::Multiplayer) bike.totalDistance = 1500;
        GameController::selfScore = 1234567;
        GameController::selfScoreMultiplier = 12;
        GameController::lastSelfNearPassTime = Time::time() + 100;
        GameController::currentHighSpeedDuration = 12.3f;
        GameController::currentOppositeLaneDuration = ride.lanes == app::LaneType::Twoway ? 12 : 0;
    }

    void keep(const std::string& view) {
        const char* folder = std::getenv("VELOCREST_PICTURES");
        if (!folder) return;
        std::string file = view;
        std::ranges::replace(file, ' ', '_');
        EXPECT_TRUE(engine::writeFile(std::filesystem::path{folder} / (file + ".png"),
                                      picture().encodePng()));
    }

    int width, height;
    std::optional<RaceData> original;
};

/// The mean brightness of the pixels in a rectangle given from the bottom left.
float brightness(const engine::render::Bitmap& shot, const engine::ui::Rect& area) {
    float sum = 0;
    int count = 0;
    for (int y = int(area.min.y); y < int(area.max.y); ++y) {
        for (int x = int(area.min.x); x < int(area.max.x); ++x) {
            const Color c = shot.at(x, shot.height - 1 - y);
            sum += 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
            ++count;
        }
    }
    return count ? sum / float(count) : 0;
}

TEST(HudLook, TheRaceProgressBarStandsOutFromTheSkyBehindIt) {
    HudWalk walk(1280, 720);
    ASSERT_TRUE(walk.begin(rides[0]));
    auto& racing = *modes::RacingUIController::instance();
    ui::RectTransform& track =
        racing.progressPoints.front()->node().parent()->require<ui::RectTransform>();
    const engine::ui::Rect bar = track.screenRect();
    EXPECT_GE(bar.height(), 10) << "a line too thin to find";
    // The sky just above the bar, and the bar itself but its points.
    const engine::ui::Rect sky{{bar.min.x, bar.max.y + 6}, {bar.max.x, bar.max.y + 14}};
    const engine::ui::Rect line{{bar.min.x + 40, bar.min.y + 1}, {bar.max.x - 40, bar.max.y - 1}};
    const auto shot = walk.picture();
    EXPECT_GT(std::abs(brightness(shot, line) - brightness(shot, sky)), 0.3f);
}

TEST(HudLook, TheRidingControlsAreCompactAndTheRoadShowsThroughThem) {
    HudWalk walk(1280, 720);
    ASSERT_TRUE(walk.begin(rides[10]));  // a chase: both pedals, the nitro and the wheelie
    float covered = 0;
    std::set<std::string> seen;  // a pedal is listed for its press and for its release
    for (const auto& control : walk.controls()) {
        if (control.path.find("riding/") == std::string::npos) continue;
        if (!seen.insert(control.path).second) continue;
        Node& node = *Scene::find(control.path);
        const Vec2 size = node.require<ui::RectTransform>().screenRect().size();
        covered += size.x * size.y;
        // What of the road a face lets through, its rim and glyph aside.
        const float opacity =
            node.require<ui::Image>().color().a * engine::ui::Snapshot::above(node).tint.a;
        EXPECT_LE(opacity, 0.3f) << control.path;
    }
    EXPECT_GT(covered, 0);
    EXPECT_LT(covered / (1280 * 720), 0.08f) << "of the screen under the riding controls";
}

TEST(HudLook, NothingOnTheRaceScreenLiesOverAnythingElseInAnyModeCameraOrShape) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
        HudWalk walk(width, height);
        std::vector<std::string> faults;
        for (const Ride& ride : rides) {
            for (std::string& fault : walk.look(ride)) faults.push_back(std::move(fault));
        }
        EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
        EXPECT_THAT(walk.errors, testing::IsEmpty());
    }
}

}  // namespace
