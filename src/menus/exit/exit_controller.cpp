/*
 * Runs the exit dialog: confirms quitting and fills its rows with the synced exit apps. updateApps
 * is run on opening and again when the list or the settings change, so it rebuilds rows that may
 * already be in use. A row appears when its icon arrives, which may be after the rest of the
 * dialog.
 */
#include "menus/exit/exit_controller.h"

#include "app/application_controller.h"
#include "app/sound/menu_sound_controller.h"
#include "app/synced_data.h"
#include "app/utilities.h"
#include "engine/platform/system.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"

namespace menus {

void ExitController::onEnable() {
    listen(app::SyncedData::exitAppsChanged, &ExitController::updateApps);
    listen(app::SyncedData::settingsReady, &ExitController::updateApps);
}

bool ExitController::isOpen() {
    const auto dialog = instance();
    return dialog && dialog->container && dialog->container->activeSelf();
}

void ExitController::display() {
    const auto dialog = instance();
    if (!dialog) return;
    dialog->updateApps();
    dialog->container->setActive(true);
}

void ExitController::hide() {
    if (container) container->setActive(false);
}

void ExitController::buttonCancelClicked() {
    app::playMenuSound(app::AudioType::UI_CLICK);
    hide();
}

void ExitController::buttonExitClicked() {
    engine::System::quit();
}

void ExitController::updateApps() {
    const auto& apps = app::ApplicationController::instance()->syncedData.exitApps;
    for (std::size_t i = 0; i < exitAppsUI.size(); ++i) {
        ExitAppUI& row = exitAppsUI[i];
        row.container->setActive(false);  // shown once its icon has come
        // Rows beyond the end of the list stay hidden, and apps beyond the last row are not shown.
        if (i >= apps.size()) continue;
        const app::ExitApp& offered = apps[i];
        row.name->text(offered.name);
        // Rows are refilled repeatedly; without clearing, one press would open a page for each
        // earlier fill.
        row.button->onClick.clear();
        // The address is copied into the handler, which therefore doesn't depend on the synced
        // list staying unchanged.
        row.button->onClick.add(
            {"ExitController.openApp", [url = offered.url] { engine::System::openUrl(url); }});
        // The callback holds these two references instead of the row, and checks them again
        // because the nodes may be gone when the picture comes.
        const Ref<Node> shown = row.container;
        const Ref<ui::RawImage> icon = row.icon;
        app::Utilities::loadImageWithCache(
            offered.icon, *this, [shown, icon](std::shared_ptr<render::Texture> picture) {
                const bool usable = picture && picture->width() <= largestIconSide &&
                                    picture->height() <= largestIconSide;
                if (!usable || !icon || !shown) {
                    if (shown) shown->setActive(false);
                    return;
                }
                icon->texture(std::move(picture));
                shown->setActive(true);
            });
    }
    // Depends on the list alone, so the section can be open while its icons are still loading.
    if (exitAppsContainer) exitAppsContainer->setActive(!apps.empty());
}

}  // namespace menus
