#pragma once

#include <array>
#include <string>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace modes {

NAMED_ENUM(MultiPlayerRewardTypes, COIN, SILVER_CASE, GOLD_CASE)

/// One step of the duels' win ladder.
struct MultiPlayerReward {
    MultiPlayerRewardTypes type = MultiPlayerRewardTypes::COIN;
    int count = 0;  // coins, for COIN
};

/// How full the ladder's bar is at `wins`: three pieces with gaps where the marks of 10, 25 and
/// 50 wins stand.
float ladderFill(int wins);
/// The wins of the current cycle on that map; 0 on the maps that have no room.
int onlineWinsOn(app::LevelType map);

/// The duels' win ladder of the current map: the wins of this three-day cycle on the bar, the
/// time to the cycle's end, and a reward to collect at each of 10, 25 and 50 wins. The rooms
/// screen and the career map's online tab each show one.
class MultiPlayerController : public Component {
public:
    static constexpr std::array<int, 3> rewardCounts{10, 25, 50};

    // Set by the scene.
    Ref<ui::Text> remainingTimeText, winCount;
    Ref<ui::Image> rewardLine;
    std::array<Ref<Node>, 3> rewardPoints;  // each with "active" and "active/Text"
    std::array<Ref<ui::Button>, 3> rewardButtons;
    std::array<Ref<ui::Text>, 3> rewardLabels;  // what each step gives
    /// Three a map, by `LevelType` value: Village 0..2, Desert 3..5, City 6..8, Winter 9..11.
    std::array<MultiPlayerReward, 12> multiplayerRewards{};

    int currentMapWinCount = 0;

    void SetMultiplayerInformation();
    void CollectReward(int reward);
    /// Ends a cycle that has run out: every map back to no wins and no step collected.
    void calculateReset();

private:
    void start() override;
    void onEnable() override;
    void update() override;
    void updateResetTimeLeft();
    /// The reward's key: "0_2" for the third step of the Village.
    static std::string rewardKey(int map, int step);
};

}  // namespace modes
