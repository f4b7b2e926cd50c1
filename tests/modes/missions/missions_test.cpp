/*
 * Checks the mission ladder without riding: its entries, the step from the stored id to the
 * current mission, and the verdict on a given set of race counters. MissionsManager hands out
 * missions by id, and each mission's rules hold both the targets and the counters, so a test
 * writes the counters directly and asks GetMissionsStatus() for the result. Titles are filled in
 * from the rules and follow the chosen language. The last tests cover the bar shown during a race,
 * using nodes built by hand and the plain function missionStat().
 */
#include "app/data_controller.h"
#include "engine/platform/localization.h"
#include "modes/missions/missions_manager.h"
#include "modes/missions/missions_ui_controller.h"
#include "support/engine_test.h"

namespace {

using modes::MissionsManager;
using Rule = MissionsManager::RuleType;
using Status = MissionsManager::MissionStatus;

class MissionLadder : public EngineTest {
protected:
    MissionsManager& ladder() {
        // Made on first use, so a test can set the language before the ladder exists. The pointer
        // does not own the manager, which belongs to the scene's node.
        if (!manager) manager = &Scene::create("missions").add<MissionsManager>();
        return *manager;
    }
    // Gives the ladder's own rules and not a copy, so writing to them changes the mission. The id
    // must lie between 1 and 100, because the lookup gives null outside that range.
    MissionsManager::MissionRules& rules(int id) { return ladder().GetMissionById(id)->GetRules(); }
    MissionsManager* manager = nullptr;
};

TEST_F(MissionLadder, HoldsAHundredMissionsOfElevenKindsWithTheirTargetsAndPrizes) {
    const struct {
        int id, type;
        const char* title;
        int prize;
    } cases[] = {
        {1, 2, "Ride 1 km", 1000},
        {6, 9, "Reach 5000 points within 1 min, without nitro", 1750},
        {7, 7, "Near miss 1 lorries at high speed", 1850},
        {18, 7, "Near miss 2 lorries at high speed", 5275},
        {23, 2, "Ride 3 km", 7600},
        {73, 7, "Near miss 7 lorries at high speed", 34350},
        {99, 18, "Near miss 10 vehicles while on one wheel", 50000},
        {100, 1, "Near miss 29 cars at high speed", 52000},
    };
    // Changes the language and back before the ladder is made, so the English titles below must
    // also survive a change of language.
    engine::Localization::currentLanguage("Chinese");
    engine::Localization::currentLanguage("English");
    ASSERT_EQ(ladder().GetNumMissions(), 100);
    ladder().RetranslateMissions();
    for (const auto& expected : cases) {
        const MissionsManager::Mission* mission = ladder().GetMissionById(expected.id);
        ASSERT_NE(mission, nullptr) << expected.id;
        EXPECT_EQ(mission->type, expected.type) << expected.id;
        EXPECT_EQ(mission->prizeValue, expected.prize) << expected.id;
        EXPECT_EQ(mission->title, expected.title);
        EXPECT_EQ(mission->mapType, app::LevelType::Village);
    }
    EXPECT_EQ(ladder().GetMissionById(0), nullptr);
    EXPECT_EQ(ladder().GetMissionById(101), nullptr);
    // The comparison includes the order of the rules: the time comes first, then the score, then
    // the ban on nitro.
    EXPECT_EQ(rules(17).GetRulesArray(),
              (std::vector<std::pair<Rule, int>>{
                  {Rule::TimeLeft, 1}, {Rule::Score, 6000}, {Rule::NitroCheck, 1}}));
    EXPECT_EQ(rules(49).GetRuleValue(Rule::WrongLaneTime), 20);
    // Mission 49 has no score to reach, and that reads as 0 and not as an error.
    EXPECT_EQ(rules(49).GetRuleValue(Rule::Score), 0);
}

TEST_F(MissionLadder, TitlesNameTheTargetsInTheChosenLanguageAndLorriesForTheirKind) {
    EXPECT_EQ(ladder().GetMissionById(1)->title, "Ride 1 km");
    EXPECT_EQ(ladder().GetMissionById(7)->title, "Near miss 1 lorries at high speed");
    engine::Localization::currentLanguage("Chinese");
    // The ladder is already built here, so its titles have to follow the new language by
    // themselves within the next frames.
    frames();
    const std::string chinese = ladder().GetMissionById(29)->title;
    EXPECT_NE(chinese.find("3"), std::string::npos) << chinese;
    // A brace left in the title would mean that a place for a target was not filled in.
    EXPECT_EQ(chinese.find("{"), std::string::npos) << chinese;
    EXPECT_NE(chinese, "Near miss 3 lorries at high speed");
}

TEST_F(MissionLadder, TheCurrentMissionFollowsTheStoredIdAndIsNoneOnceAllAreDone) {
    EXPECT_EQ(ladder().GetCurrentMission()->id, 1);
    app::DataController::currentMissionId(7);
    EXPECT_EQ(ladder().GetCurrentMission()->id, 7);
    // The mission just finished is the one before the stored id. With 7 stored it is mission 6,
    // and six rewards wait to be collected.
    EXPECT_EQ(ladder().GetJustFinishedMission()->id, 6);
    EXPECT_EQ(ladder().GetUncollectedRewardsCount(), 6);
    app::DataController::currentMissionId(101);
    // Code that asks for the current mission must be ready for null once the last one is done,
    // while the mission just finished can still be read.
    EXPECT_EQ(ladder().GetCurrentMission(), nullptr);
    EXPECT_EQ(ladder().GetJustFinishedMission()->id, 100);
}

TEST_F(MissionLadder, RulesAreOpenUntilEveryTargetIsMetAndFailOnTheirLimits) {
    struct Case {
        int id;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*set)(MissionsManager::MissionRules&);
        Status expected;
    };
    // Limits are tested on both sides. A target counts when it is just reached, as 10000 points do
    // and 9999 do not. Time left may fall to 0 without failing, and -1 fails. In mission 18 nine
    // near misses with one lorry among them do not finish it, because it counts lorries and needs
    // two.
    const Case cases[] = {
        {9, [](auto& r) { r.score = 9999; }, Status::Unfinished},
        {9, [](auto& r) { r.score = 10000; }, Status::Finished},
        {15, [](auto& r) { r.elapsedTime = 119; }, Status::Unfinished},
        {15, [](auto& r) { r.elapsedTime = 120; }, Status::Finished},
        {23, [](auto& r) { r.distance = 2999; }, Status::Unfinished},
        {23, [](auto& r) { r.distance = 3000; }, Status::Finished},
        // Time, score and no nitro: the broken limit wins over a reached score.
        {17, [](auto& r) { r.score = 6000, r.timeLeft = 10, r.nitroUsed = 1; }, Status::Failed},
        {17, [](auto& r) { r.score = 5000, r.timeLeft = -1; }, Status::Failed},
        {17, [](auto& r) { r.score = 5000, r.timeLeft = 0; }, Status::Unfinished},
        {17, [](auto& r) { r.score = 6000, r.timeLeft = 0; }, Status::Finished},
        {19, [](auto& r) { r.totalNearPassCount = 7, r.timeLeft = 3, r.brakeUsed = 1; },
         Status::Failed},
        {18, [](auto& r) { r.nearPassTruckCount = 2; }, Status::Finished},
        {18, [](auto& r) { r.totalNearPassCount = 9, r.nearPassTruckCount = 1; },
         Status::Unfinished},
        {21, [](auto& r) { r.eliminatedPolice = 1; }, Status::Unfinished},
        {21, [](auto& r) { r.eliminatedPolice = 2; }, Status::Finished},
        {22, [](auto& r) { r.nearPassWhileWheelieCount = 3; }, Status::Finished},
        {16, [](auto& r) { r.wrongLaneTime = 7; }, Status::Unfinished},
    };
    for (const Case& each : cases) {
        // A copy, so that the counters of one case reach neither the ladder nor a later case for
        // the same mission.
        MissionsManager::MissionRules checked = rules(each.id);
        // Gives each case some time to spare. It must come before set(), which may put its own
        // time in place of it.
        checked.timeLeft = 30;
        each.set(checked);
        EXPECT_EQ(checked.GetMissionsStatus(), each.expected) << "mission " << each.id;
    }
}

TEST_F(MissionLadder, ATargetOfNothingNeitherBlocksNorFinishes) {
    // The last argument lists rules as number:target, parted by semicolons. The pieces "bad" and
    // "1:2:3" do not have that form and are dropped, which leaves two rules. A number in braces in
    // the title stands for the rule's target, so {7} becomes 2.
    MissionsManager::Mission mission(1, 12, app::LevelType::Village, "Reach {0} and {7}",
                                     MissionsManager::PrizeTypes::Coin, 10, "0:0;7:2;bad;1:2:3");
    EXPECT_EQ(mission.title, "Reach 0 and 2");
    MissionsManager::MissionRules& rules = mission.GetRules();
    EXPECT_EQ(rules.GetRulesArray().size(), 2u);
    // The target of 0 is met from the start, yet it does not finish the mission by itself. The
    // second target, two near misses, decides.
    EXPECT_EQ(rules.GetMissionsStatus(), Status::Unfinished);
    rules.totalNearPassCount = 2;
    EXPECT_EQ(rules.GetMissionsStatus(), Status::Finished);
    EXPECT_THROW(rules.AddRule(Rule::Score, 5), std::logic_error);
}

TEST_F(MissionLadder, TheBarShowsACounterFirstAndItsValueFromTheNextCall) {
    // The bar is put together by hand with just the parts that the calls below touch. Slot 1 of
    // the stats is the one that answers to "near_pass".
    Node& root = Scene::create("bar");
    auto& bar = root.add<modes::MissionsUIController>();
    Node& container = root.addChild("container");
    bar.missionsContainer = &container;
    bar.iconCheck = &container.addChild("iconCheck");
    bar.iconRocket = &container.addChild("iconRocket");
    bar.iconFailed = &container.addChild("iconFailed");
    Node& widget = container.addChild("near_pass");
    widget.setActive(false);
    bar.stats[1].widget = &widget;

    container.setActive(false);
    bar.SetMissionStats("near_pass", 3);
    EXPECT_FALSE(widget.activeSelf()) << "a hidden bar changes nothing";

    container.setActive(true);
    // No label for the number is bound to this slot, so the first call has to manage with
    // switching the widget on.
    bar.SetMissionStats("near_pass", 3);
    EXPECT_TRUE(widget.activeSelf());
    bar.SetCurrentMissionsIcon("iconCheck");
    EXPECT_TRUE(bar.iconCheck->activeSelf());
    EXPECT_FALSE(bar.iconRocket->activeSelf());
    // A name that fits no icon, here a misspelt one, still switches off the icon that was showing.
    bar.SetCurrentMissionsIcon("iconChek");
    EXPECT_FALSE(bar.iconCheck->activeSelf());
    bar.ShowMissionStats(false);
    EXPECT_FALSE(widget.activeSelf());
}

TEST(MissionStats, TheBarCountsTimeNeverBelowNothingAndScoreHasNoCounter) {
    MissionsManager::MissionRules rules;
    rules.timeLeft = -4;
    rules.nearPassTruckCount = 5;
    // The -4 set above is shown as 0, so the clock never runs below nothing.
    EXPECT_EQ(modes::missionStat(Rule::TimeLeft, rules, 64.9f),
              (std::pair<std::string_view, int>{"time_left", 0}));
    // The time ridden comes from the last argument and not from the rules, and its fraction is cut
    // off: 64.9 shows as 64.
    EXPECT_EQ(modes::missionStat(Rule::ElapsedTime, rules, 64.9f)->second, 64);
    // This rule reads nearPassTruckCount in spite of its name, so the 5 set above comes back.
    EXPECT_EQ(modes::missionStat(Rule::NearPassPoliceCount, rules, 0)->second, 5);
    // The result is empty for a rule without a counter, so it has to be tested before its value is
    // used.
    EXPECT_FALSE(modes::missionStat(Rule::Score, rules, 0));
    EXPECT_FALSE(modes::missionStat(Rule::NitroCheck, rules, 0));
}

}  // namespace
