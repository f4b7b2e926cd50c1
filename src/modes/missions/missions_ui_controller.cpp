/*
 * Fills the mission bar from the missions manager and from the counter values the race sends.
 * Title, icon and counter-value updates first ask whether the bar is shown and are dropped, not
 * queued, while it is hidden. The bar therefore has to be made visible first and filled
 * afterwards, the order start() follows. Scene references that are not set are skipped.
 */
#include "modes/missions/missions_ui_controller.h"

#include "app/application_controller.h"
#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "modes/missions/missions_manager.h"

namespace modes {

void MissionsUIController::start() {
    if (app::ApplicationController::currentGameType != app::GameType::Missions) {
        enabled(false);
        return;
    }
    if (Node* bar = missionsContainer.get()) bar->setActive(true);
    UpdateMissionBar();
}

// A container that is not set counts as hidden, so the callers need no null check of their own for
// it.
bool MissionsUIController::isShown() const {
    const Node* bar = missionsContainer.get();
    return bar && bar->activeSelf();
}

MissionsUIController::Stat* MissionsUIController::statOf(std::string_view key) {
    for (Stat& stat : stats) {
        if (stat.key == key) return &stat;
    }
    return nullptr;
}

void MissionsUIController::UpdateMissionBar() {
    if (!isShown()) return;
    MissionsManager* ladder = MissionsManager::instance().get();
    const MissionsManager::Mission* current = ladder ? ladder->GetCurrentMission() : nullptr;
    if (!current) return;
    SetCurrentMissionsTitle(current->title);
    SetCurrentMissionsIcon("iconRocket");
    // One counter shows both clocks: a ride for some minutes counts up, a time limit down.
    const bool ridden = current->GetRules().IsRuleExist(MissionsManager::RuleType::ElapsedTime);
    if (Stat* clock = statOf("time_left"); clock && clock->caption) {
        clock->caption->text(app::term(ridden ? "time_ridden" : "time_left"));
    }
}

void MissionsUIController::SetCurrentMissionsTitle(const std::string& text) {
    if (isShown() && title) title->text(text);
}

void MissionsUIController::SetCurrentMissionsIcon(std::string_view name) {
    if (!isShown()) return;
    const std::pair<std::string_view, Node*> icons[] = {{"iconCheck", iconCheck.get()},
                                                        {"iconRocket", iconRocket.get()},
                                                        {"iconFailed", iconFailed.get()}};
    // One pass sets each icon on or off, so going from iconRocket to iconCheck leaves no second
    // icon lit.
    for (const auto& [each, icon] : icons) {
        if (icon) icon->setActive(each == name);
    }
}

void MissionsUIController::SetMissionStats(std::string_view key, int value) {
    if (!isShown()) return;
    Stat* stat = statOf(key);
    if (!stat || !stat->widget) return;
    if (!stat->widget->activeSelf()) {
        stat->widget->setActive(true);
    } else if (stat->value) {
        stat->value->text(std::to_string(value));
    }
}

void MissionsUIController::ShowMissionStats(bool enabled) {
    if (!isShown() || enabled) return;
    for (Stat& stat : stats) {
        if (stat.widget) stat.widget->setActive(false);
    }
}

// Has no isShown() test, since it is what turns a hidden bar on. It writes no text:
// UpdateMissionBar() fills the bar, and only once it is on.
void MissionsUIController::ShowMissionBar(bool enabled) {
    MissionsManager* ladder = MissionsManager::instance().get();
    if (Node* bar = missionsContainer.get())
        bar->setActive(enabled && ladder && ladder->GetCurrentMission());
}

// Takes two of the four counters and ignores other keys. The bar's state is not asked, so a
// counter can be switched while the bar is hidden.
void MissionsUIController::EnableStat(std::string_view key, bool enabled) {
    if (key != "time_left" && key != "near_pass") return;
    if (Stat* stat = statOf(key); stat && stat->widget) stat->widget->setActive(enabled);
}

}  // namespace modes
