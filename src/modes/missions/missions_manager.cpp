/*
 * Builds the mission ladder from a small table of task kinds and judges a run against its
 * mission's rules. Each mission's rule text is parsed into pairs of rule type and target, and the
 * same pairs fill the numbers into its title. During a run the counters in MissionRules are
 * compared with those targets by GetMissionsStatus(). Which mission is current comes from
 * DataController, while the finished and collected flags live in stored preferences keyed by
 * mission id, not in the Mission objects.
 */
#include "modes/missions/missions_manager.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/player_keys.h"
#include "engine/platform/localization.h"

namespace modes {
namespace {

using RuleType = MissionsManager::RuleType;
using Mission = MissionsManager::Mission;

// One stored flag for each mission: of(id) puts the id in place of the braces.
const engine::Pref<bool> missionFinished{"missFinish{}", false};

/// One kind of task, as it comes round in each of the nine rounds of the ladder.
struct Kind {
    // Picks the title's localization term and is not a RuleType: the distance task has type 2,
    // while its rule is number 5.
    int type;
    // A number in braces is a RuleType value and stands for that rule's target. With the rules
    // "5:1", "Ride {5} km" becomes "Ride 1 km".
    const char* title;
    /// The rule text of round r (0 .. 8).
    std::string (*rules)(int r);
};

// The order fixes the ids: round r and position k, both from 0, give mission 11 * r + k + 1, so
// the first kind returns as mission 12 with "5:2". Moving an entry would change which task a
// player's stored id stands for.
const Kind kinds[] = {
    {2, "Ride {5} km", [](int r) { return fmt::format("5:{}", r + 1); }},
    {3, "Near miss {8} buses at high speed", [](int r) { return fmt::format("8:{}", r + 1); }},
    {1, "Near miss {7} cars at high speed", [](int r) { return fmt::format("7:{}", r + 4); }},
    {5, "Ride for {1} minutes", [](int r) { return fmt::format("1:{}", r + 1); }},
    {6, "Ride {6} total of seconds at reverse lane",
     [](int r) { return fmt::format("6:{}", 4 * (r + 1)); }},
    {9, "Reach {0} score points in {2} minutes without using nitro",
     [](int r) {
         // One score for each round, so it needs as many entries as the ladder has rounds. Round 0
         // yields "2:1;0:5000;3:1": one minute, 5000 points, no nitro.
         constexpr int scores[] = {5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000, 16000};
         return fmt::format("2:1;0:{};3:1", scores[r]);
     }},
    {7, "Near miss {9} lorries at high speed", [](int r) { return fmt::format("9:{}", r + 1); }},
    {8, "Near miss {7} cars in {2} minutes at high speed without using brake",
     [](int r) { return fmt::format("2:1;7:{};4:1", r + 5); }},
    {4, "Reach {0} score points", [](int r) { return fmt::format("0:{}", 10000 + 2000 * r); }},
    {17, "Eliminate {10} police cars", [](int r) { return fmt::format("10:{}", r + 1); }},
    {18, "Near miss {11} vehicles while on wheelie",
     [](int r) { return fmt::format("11:{}", r + 2); }},
};

// Indexed by id - 1, so mission 12 pays 2900. A list that is too short would still compile and
// leave the last prizes at 0.
constexpr int prizes[MissionsManager::missionCount] = {
    1000,  1100,  1175,  1225,  1500,  1750,  1850,  2000,  2150,  2400,   //
    2650,  2900,  3400,  3875,  4100,  4600,  4950,  5275,  5850,  6100,   //
    6500,  7150,  7600,  8000,  8375,  8650,  9100,  9300,  9875,  10100,  //
    10650, 10900, 12500, 15000, 16500, 17750, 18400, 19650, 20300, 20650,  //
    21100, 21675, 22300, 22700, 23300, 23900, 24475, 24975, 25300, 25700,  //
    26100, 26450, 27000, 27700, 28250, 28600, 29250, 29875, 30100, 30350,  //
    30890, 31200, 31450, 31700, 32000, 32300, 32950, 33150, 33475, 33850,  //
    34200, 34500, 34350, 35125, 35300, 35400, 35200, 35425, 36150, 36400,  //
    36850, 37500, 37750, 38100, 38975, 40150, 40690, 41250, 41770, 42500,  //
    43150, 43800, 44400, 46500, 47200, 47750, 48100, 48500, 50000, 52000,
};

// Keeps empty pieces: "a;;b" gives three, and an empty text gives one empty piece. The pieces are
// views into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        // For the last piece at is npos; the count is then larger than what is left, and substr
        // cuts it to the end of the text.
        pieces.push_back(text.substr(from, at - from));
        if (at == std::string_view::npos) return pieces;
        from = at + 1;
    }
}

int number(std::string_view text) {
    // from_chars takes no leading plus, so it is removed first: "+12" reads as 12. An empty text
    // or trailing characters, as in "5x", throw.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("a mission rule holds \"{}\"", text));
    }
    return value;
}

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search goes on behind the inserted text, so a replacement that contains what is not
    // replaced again. what must not be empty.
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

// Rules

void MissionsManager::MissionRules::AddRule(RuleType type, int target) {
    if (IsRuleExist(type)) {
        throw std::logic_error(fmt::format("a mission has two rules of type {}", int(type)));
    }
    rules.emplace_back(type, target);
}

// Unlike AddRule, replaces the target of a rule that is already there and adds the rule only when
// it is new.
void MissionsManager::MissionRules::SetRuleValue(RuleType type, int target) {
    for (auto& [each, value] : rules) {
        if (each == type) {
            value = target;
            return;
        }
    }
    rules.emplace_back(type, target);
}

int MissionsManager::MissionRules::GetRuleValue(RuleType type) const {
    for (const auto& [each, value] : rules) {
        if (each == type) return value;
    }
    return 0;
}

bool MissionsManager::MissionRules::IsRuleExist(RuleType type) const {
    for (const auto& rule : rules) {
        if (rule.first == type) return true;
    }
    return false;
}

// Tells whether one rule still lacks something. Targets in minutes and kilometres are scaled to
// the counters' seconds and metres: an ElapsedTime target of 2 is short below 120, a Distance
// target of 3 below 3000. TimeLeft ignores its target and still holds at exactly 0.
bool MissionsManager::MissionRules::isShort(RuleType type, int target) const {
    switch (type) {
        case RuleType::Score: return score < target;
        case RuleType::ElapsedTime: return elapsedTime < 60 * target;
        case RuleType::TimeLeft: return timeLeft < 0;
        case RuleType::NitroCheck: return nitroUsed == target;
        case RuleType::BrakeCheck: return brakeUsed == target;
        case RuleType::Distance: return distance < 1000 * target;
        case RuleType::WrongLaneTime: return wrongLaneTime < target;
        case RuleType::TotalNearPassCount: return totalNearPassCount < target;
        case RuleType::NearPassBusCount: return nearPassBusCount < target;
        case RuleType::NearPassPoliceCount: return nearPassTruckCount < target;
        case RuleType::EliminatePolice: return eliminatedPolice < target;
        case RuleType::NearPassWhileWheelie: return nearPassWhileWheelieCount < target;
    }
    return false;
}

// Failure is looked for across all rules before progress is, so a broken rule wins over an unmet
// one listed earlier. With "2:1;0:5000;3:1", a score of 3000 and nitro used, the result is Failed,
// not Unfinished. Rules with a target below 1 are passed over, and a mission without any other
// rule counts as Finished.
MissionsManager::MissionStatus MissionsManager::MissionRules::GetMissionsStatus() const {
    for (const auto& [type, target] : rules) {
        if (target < 1) continue;
        const bool broken = (type == RuleType::TimeLeft && timeLeft < 0) ||
                            (type == RuleType::NitroCheck && nitroUsed == 1) ||
                            (type == RuleType::BrakeCheck && brakeUsed == 1);
        if (broken) return MissionStatus::Failed;
    }
    for (const auto& [type, target] : rules) {
        if (target >= 1 && isShort(type, target)) return MissionStatus::Unfinished;
    }
    return MissionStatus::Finished;
}

// Missions

Mission::Mission(int id, int type, app::LevelType mapType, std::string englishTitle,
                 PrizeTypes prizeType, int prizeValue, std::string_view rules)
    : id(id),
      type(type),
      mapType(mapType),
      title(std::move(englishTitle)),
      prizeType(prizeType),
      prizeValue(prizeValue) {
    // The rules must be parsed first, since TranslateTitle() takes the numbers for the title from
    // them.
    ParseRules(rules);
    TranslateTitle();
}

// Adds to the rules already held, so parsing the same text twice on one mission throws in AddRule.
void Mission::ParseRules(std::string_view text) {
    for (std::string_view item : split(text, ';')) {
        const std::vector<std::string_view> parts = split(item, ':');
        // An item without exactly one colon is skipped, which lets a trailing semicolon pass. Two
        // parts that are not numbers throw instead.
        if (parts.size() != 2) continue;
        rules.AddRule(RuleType(number(parts[0])), number(parts[1]));
    }
}

void Mission::TranslateTitle() {
    const std::string key = fmt::format("mission{}", type);
    std::string text = engine::Localization::hasTerm(key) ? app::term(key) : std::string{};
    // Without a term, the title already held is the source; on the first call that is the English
    // one with its braces.
    if (text.empty()) text = title;
    for (const auto& [rule, target] : rules.GetRulesArray()) {
        // The doubled braces are fmt's escapes: rule 5 searches for "{5}".
        replaceAll(text, fmt::format("{{{}}}", int(rule)), std::to_string(target));
    }
    title = std::move(text);
}

bool Mission::isCollected() const {
    return app::keys::missionCollected.of(id).get();
}
// Can be const because it writes to the stored preference under the id, not to the object. Copies
// of a mission therefore share the flag.
void Mission::isCollected(bool collected) const {
    app::keys::missionCollected.of(id).set(collected);
}
bool Mission::isFinished() const {
    return missionFinished.of(id).get();
}
void Mission::isFinished(bool finished) const {
    missionFinished.of(id).set(finished);
}

std::vector<Mission> buildMissionLadder() {
    std::vector<Mission> ladder;
    ladder.reserve(MissionsManager::missionCount);
    // Nine rounds of eleven kinds make missions 1 to 99; the hundredth is added after the loop.
    for (int round = 0; round < 9; ++round) {
        for (const Kind& kind : kinds) {
            const int id = int(ladder.size()) + 1;
            // The rule text is a temporary that lives until this statement ends. That is long
            // enough, as the constructor parses it and keeps no view of it.
            ladder.emplace_back(id, kind.type, app::LevelType::Village, kind.title,
                                MissionsManager::PrizeTypes::Coin, prizes[id - 1],
                                kind.rules(round));
        }
    }
    // Reuses the car task by its position in kinds, so the index, the type 1 and rule 7 have to
    // stay in step with that table. Its 29 cars follow the 12 of the ninth round.
    ladder.emplace_back(100, 1, app::LevelType::Village, kinds[2].title,
                        MissionsManager::PrizeTypes::Coin, prizes[99], "7:29");
    return ladder;
}

// The ladder

MissionsManager::MissionsManager() : missions(buildMissionLadder()) {
    // Sets each collected flag from DataController's record, so isCollected() starts out in
    // agreement with it.
    for (const Mission& mission : missions) {
        mission.isCollected(app::DataController::getIsMissionRewardCollected(mission.id));
    }
}

void MissionsManager::awake() {
    keepFirstCopy();
}

// The titles follow the language wherever it is changed.
void MissionsManager::onEnable() {
    listen(engine::Localization::changed, &MissionsManager::RetranslateMissions);
}

// The pointer leads into the missions vector and is good only while that vector is not resized. Id
// 1 is element 0; 0 and 101 give null.
MissionsManager::Mission* MissionsManager::GetMissionById(int id) {
    if (id < 1 || id > int(missions.size())) return nullptr;
    return &missions[std::size_t(id - 1)];
}

MissionsManager::Mission* MissionsManager::GetCurrentMission() {
    return GetMissionById(app::DataController::currentMissionId());
}

bool MissionsManager::IsCurrentMissionFinished() {
    const Mission* current = GetCurrentMission();
    return current && current->isFinished();
}

// A mission counts as done when its id is below the current one; isFinished() is not asked. With 5
// as current and the prizes of 1 and 2 collected, the count is 2.
int MissionsManager::GetUncollectedRewardsCount() const {
    const int current = app::DataController::currentMissionId();
    int count = 0;
    for (const Mission& mission : missions) {
        if (mission.id < current && !mission.isCollected()) ++count;
    }
    return count;
}

void MissionsManager::RetranslateMissions() {
    for (Mission& mission : missions) mission.TranslateTitle();
}

// Expects the current id to have moved on already: with 8 as current it gives mission 7. Past the
// end there is no current mission, so the last one is taken. While mission 1 is current the result
// is null.
const MissionsManager::Mission* MissionsManager::GetJustFinishedMission() {
    const Mission* current = GetCurrentMission();
    return current ? GetMissionById(current->id - 1) : GetMissionById(missionCount);
}

void chooseMissionRun(const MissionsManager::Mission& mission) {
    using app::ApplicationController, app::DataController;
    static constexpr app::WeatherType weathers[] = {
        app::WeatherType::Day, app::WeatherType::Evening, app::WeatherType::Night};
    // The index must stay within 0 to 2, so this relies on the upper bound of range() being
    // exclusive.
    const app::WeatherType weather = weathers[Random::range(0, 3)];
    const app::LaneType lanes = mission.GetRules().IsRuleExist(RuleType::WrongLaneTime)
                                    ? app::LaneType::Twoway
                                    : app::LaneType::Oneway;
    // The choice goes both to DataController and to ApplicationController's current values; a new
    // setting needs both, or the two would disagree.
    DataController::setSelectedWeatherForLevel(mission.mapType, weather);
    DataController::selectedGameType(app::GameType::Missions);
    DataController::selectedLevel(mission.mapType);
    DataController::selectedLaneType(lanes);
    ApplicationController::currentGameType = app::GameType::Missions;
    ApplicationController::currentLevelType = mission.mapType;
    ApplicationController::currentWeatherType = weather;
    ApplicationController::currentLaneType = lanes;
}

// The names are string literals, so the returned view stays valid. Score, Distance and the nitro
// and brake checks fall to the default and give none.
std::optional<std::pair<std::string_view, int>> missionStat(MissionsManager::RuleType type,
                                                            const MissionsManager::MissionRules& r,
                                                            float elapsedSeconds) {
    const int elapsed = int(elapsedSeconds);
    switch (type) {
        // Shares the "time_left" counter with TimeLeft but counts up, from the seconds passed in
        // with the fraction cut off: 59.9 shows as 59.
        case RuleType::ElapsedTime: return std::pair{"time_left", elapsed};
        // Time left goes below 0 when the mission fails, and the display stops at 0.
        case RuleType::TimeLeft: return std::pair{"time_left", std::max(r.timeLeft, 0)};
        case RuleType::WrongLaneTime: return std::pair{"wrong_lane_time", r.wrongLaneTime};
        case RuleType::TotalNearPassCount: return std::pair{"near_pass", r.totalNearPassCount};
        case RuleType::NearPassBusCount: return std::pair{"near_pass", r.nearPassBusCount};
        case RuleType::NearPassPoliceCount: return std::pair{"near_pass", r.nearPassTruckCount};
        case RuleType::EliminatePolice: return std::pair{"eliminate_police", r.eliminatedPolice};
        case RuleType::NearPassWhileWheelie:
            return std::pair{"near_pass", r.nearPassWhileWheelieCount};
        default: return std::nullopt;
    }
}

}  // namespace modes
