#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"

namespace modes {

/// The kept ladder of 100 missions that the player works through in turn, and the rules that
/// decide from a run's counters whether the current one is finished, open or failed.
class MissionsManager : public SceneSingleton<MissionsManager> {
public:
    enum class RuleType {
        Score,
        ElapsedTime,    // minutes
        TimeLeft,       // minutes
        NitroCheck,     // 1: nitro must not be used
        BrakeCheck,     // 1: the brake must not be used
        Distance,       // kilometres
        WrongLaneTime,  // seconds
        TotalNearPassCount,
        NearPassBusCount,
        NearPassPoliceCount,  // counts lorries, by its old name
        EliminatePolice,
        NearPassWhileWheelie,
    };
    enum class MissionStatus { Finished, Unfinished, Failed };
    enum class PrizeTypes { Coin, Ticket };
    static constexpr int missionCount = 100;

    /// The targets of one mission and the live counters of its run, which the race writes.
    struct MissionRules {
        int score = 0, elapsedTime = 0, timeLeft = 0;  // seconds
        int nitroUsed = 0, brakeUsed = 0;              // 0 or 1
        int distance = 0;                              // metres
        int wrongLaneTime = 0;                         // seconds
        int totalNearPassCount = 0, nearPassBusCount = 0, nearPassTruckCount = 0;
        // Of the race itself, copied in with the others.
        int eliminatedPolice = 0, nearPassWhileWheelieCount = 0;

        /// A second target of the same kind is a fault of the table.
        void AddRule(RuleType type, int target);
        void SetRuleValue(RuleType type, int target);
        /// 0 when the mission has no such rule.
        int GetRuleValue(RuleType type) const;
        bool IsRuleExist(RuleType type) const;
        /// In the order they were added.
        const std::vector<std::pair<RuleType, int>>& GetRulesArray() const { return rules; }
        MissionStatus GetMissionsStatus() const;

    private:
        bool isShort(RuleType type, int target) const;
        std::vector<std::pair<RuleType, int>> rules;
    };

    struct Mission {
        /// `rules` is written "type:target;type:target", e.g. "2:1;0:5000;3:1".
        Mission(int id, int type, app::LevelType mapType, std::string englishTitle,
                PrizeTypes prizeType, int prizeValue, std::string_view rules);

        int id;
        int type;  // the kind of task: picks the title's term; 17 brings police traffic
        app::LevelType mapType;
        std::string title;  // translated, with the targets filled in
        PrizeTypes prizeType;
        int prizeValue;

        MissionRules& GetRules() { return rules; }
        const MissionRules& GetRules() const { return rules; }
        void ParseRules(std::string_view text);
        void TranslateTitle();
        bool isCollected() const;
        void isCollected(bool collected) const;
        bool isFinished() const;
        void isFinished(bool finished) const;

    private:
        MissionRules rules;
    };

    MissionsManager();

    int GetNumMissions() const { return int(missions.size()); }
    /// None for an id outside 1 .. 100.
    Mission* GetMissionById(int id);
    /// None once all 100 are finished.
    Mission* GetCurrentMission();
    bool IsCurrentMissionFinished();
    int GetUncollectedRewardsCount() const;
    /// After a change of language.
    void RetranslateMissions();
    /// The mission whose prize a just-finished run pays: the one before the current, or the last.
    const Mission* GetJustFinishedMission();

    std::vector<Mission> missions;  // index = id - 1

private:
    void awake() override;
    void onEnable() override;
};

/// The ladder in id order, with titles in English.
std::vector<MissionsManager::Mission> buildMissionLadder();

/// Stores the choice of a mission's run: its map, a random weather, and two-way lanes when it
/// counts time on the wrong side.
void chooseMissionRun(const MissionsManager::Mission& mission);

/// The counter of the mission bar that shows a rule, with the value the race gives it; none for
/// rules that have no counter.
std::optional<std::pair<std::string_view, int>> missionStat(MissionsManager::RuleType type,
                                                            const MissionsManager::MissionRules&,
                                                            float elapsedSeconds);

}  // namespace modes
