/*
 * Shows the win ladder of the selected map and pays out its three rewards. Wins and collected
 * flags live in DataController; the panel is redrawn from them on enabling, after a reset and
 * after a collection. The frame update drives the countdown and also checks for the reset, so an
 * open panel clears itself when the time comes. Thresholds, buttons, labels and reward points
 * share one step index, and rewards lie in a flat table of three per map.
 */
#include "modes/multiplayer/multiplayer_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/ui/ui.h"
#include "menus/cases/mini_game_controller.h"

namespace modes {
namespace {

using app::ApplicationController, app::DataController, app::LevelType;

// Maps without a ladder give null. calculateReset() dereferences the result unchecked, so any map
// added to its list needs a case here.
const app::Stored<int>* counterOf(LevelType map) {
    switch (map) {
        case LevelType::Village: return &DataController::multiplayerMap1WonCount;
        case LevelType::Desert: return &DataController::multiplayerMap2WonCount;
        case LevelType::Winter: return &DataController::multiplayerMap3WonCount;
        case LevelType::City: return &DataController::multiplayerMap4WonCount;
        default: return nullptr;
    }
}

void setAlpha(ui::Graphic* graphic, float alpha) {
    if (graphic) graphic->alpha(alpha);
}

}  // namespace

// Piecewise linear with jumps after 10 and 25 wins: 5 wins give 0.0535, 10 give 0.107, 11 jump to
// about 0.291, 25 give 0.54 and 26 about 0.710. From 50 on the result is capped at 1. The tests
// must stay in this order, as each assumes that the earlier one failed.
float ladderFill(int wins) {
    const float w = float(wins), r1 = 10, r2 = 25, r3 = 50;
    if (w / r1 <= 1) return 0.107f * w / r1;
    if ((w - r1) / (r2 - r1) <= 1) return 0.273f + 0.26700002f * (w - r1) / (r2 - r1);
    return std::min(0.698f + 0.302f * (w - r2) / (r3 - r2), 1.f);
}

int onlineWinsOn(LevelType map) {
    const app::Stored<int>* counter = counterOf(map);
    return counter ? (*counter)() : 0;
}

// Map 2, step 1 gives "2_1". Reset, display and collection all build their keys here, so a change
// of format would lose sight of flags already stored.
std::string MultiPlayerController::rewardKey(int map, int step) {
    return std::to_string(map) + "_" + std::to_string(step);
}

void MultiPlayerController::start() {
    for (std::size_t k = 0; k < rewardPoints.size(); ++k) {
        Node* point = rewardPoints[k].get();
        Node* label = point ? point->find("active/Text") : nullptr;
        if (ui::Text* text = label ? label->get<ui::Text>() : nullptr) {
            text->text(std::to_string(rewardCounts[k]));
        }
    }
}

void MultiPlayerController::onEnable() {
    // Runs before the redraw so that wins from an expired period are not shown.
    calculateReset();
    SetMultiplayerInformation();
}

void MultiPlayerController::update() {
    updateResetTimeLeft();
}

void MultiPlayerController::calculateReset() {
    // The stored date serves as the deadline of the running period; nothing happens until the
    // clock has passed it.
    if (!(Calendar::now() > DataController::multiplayerLastParticipateDate())) return;
    for (LevelType map :
         {LevelType::Village, LevelType::Desert, LevelType::Winter, LevelType::City}) {
        (*counterOf(map))(0);
    }
    currentMapWinCount = 0;
    for (int map = 0; map < 4; ++map) {
        for (int step = 0; step < 3; ++step) {
            DataController::SetMultiPlayerRewardCollected(rewardKey(map, step), false);
        }
    }
    // Moves the deadline on. Without this the condition above would stay true and each frame would
    // wipe the wins again.
    DataController::multiplayerLastParticipateDate(DataController::multiplayerResetDate().date());
    SetMultiplayerInformation();
}

void MultiPlayerController::updateResetTimeLeft() {
    const std::int64_t left =
        std::max<std::int64_t>(DataController::multiplayerResetDate().date() - Calendar::now(), 0);
    if (ui::Text* text = remainingTimeText.get()) {
        // Hours are not split into days: 93784 seconds read 26:03:04. The clamp above keeps a
        // passed date at 00:00:00.
        text->text(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
    }
    calculateReset();
}

void MultiPlayerController::SetMultiplayerInformation() {
    const LevelType map = ApplicationController::currentLevelType;
    const int w = onlineWinsOn(map);
    currentMapWinCount = w;
    Log::info("currentMapWinCount : {}", w);
    if (ui::Image* line = rewardLine.get()) line->fillAmount(ladderFill(w));
    if (ui::Text* count = winCount.get()) count->text(std::to_string(w));
    const int mapNumber = int(map);
    for (std::size_t k = 0; k < rewardButtons.size(); ++k) {
        const bool reached = w >= rewardCounts[k];
        Node* point = rewardPoints[k].get();
        if (Node* active = point ? point->find("active") : nullptr) active->setActive(reached);
        ui::Button* button = rewardButtons[k].get();
        if (!button) continue;
        // A collected step stays clickable and is only dimmed; CollectReward() is what prevents a
        // second payment.
        button->interactable(reached);
        const bool collected = mapNumber < 4 && DataController::isMultiPlayerRewardCollected(
                                                    rewardKey(mapNumber, int(k)));
        const float alpha = reached && collected ? 0.5f : 1.f;
        setAlpha(button->node().get<ui::Image>(), alpha);
        if (Node* icon = button->node().find("icon")) setAlpha(icon->get<ui::Text>(), alpha);
        if (ui::Text* label = rewardLabels[k].get()) {
            const MultiPlayerReward& reward =
                multiplayerRewards[k + std::size_t(std::min(mapNumber, 3)) * 3];
            label->text(reward.type == MultiPlayerRewardTypes::COIN
                            ? formatThousands(reward.count) + "©"
                            : app::term(reward.type == MultiPlayerRewardTypes::GOLD_CASE
                                            ? "premiumcase"
                                            : "standartcase"));
        }
    }
}

void MultiPlayerController::CollectReward(int reward) {
    app::playMenuSound(app::AudioType::UI_CLICK);
    const int map = int(*ApplicationController::currentLevelType);
    // Bounds both parts of the table index and of the key before either is used.
    if (map >= 4 || reward < 0 || reward >= 3) return;
    // Only a reached step's button answers; this keeps a tap from paying below its threshold.
    if (onlineWinsOn(ApplicationController::currentLevelType) < rewardCounts[std::size_t(reward)]) {
        return;
    }
    const std::string key = rewardKey(map, reward);
    if (!DataController::isMultiPlayerRewardCollected(key)) {
        const MultiPlayerReward& prize = multiplayerRewards[std::size_t(reward + map * 3)];
        if (prize.type == MultiPlayerRewardTypes::COIN) {
            DataController::addCoins(prize.count, app::CoinTransactionType::MULTIPLAYERBET);
        }
        // A case reward opens its case in the case game: silver the standard, gold the premium.
        if (prize.type == MultiPlayerRewardTypes::SILVER_CASE)
            menus::MiniGameController::openCase(false);
        if (prize.type == MultiPlayerRewardTypes::GOLD_CASE)
            menus::MiniGameController::openCase(true);
    }
    // Blocks further payment of this step until calculateReset() clears the flag. It has to
    // precede the redraw, which reads the flag to dim the button.
    DataController::SetMultiPlayerRewardCollected(key, true);
    SetMultiplayerInformation();
}

}  // namespace modes
