/*
 * Runs the photo screen: opening it hides the garage and the top bar, and closing it brings them
 * back. Sharing clears the controls off the screen, waits for the frame to be drawn, saves the
 * picture as a PNG and hands it to Android's send intent. showControls then undoes the
 * preparation, whether the sharing worked or threw a standard exception.
 */
#include "menus/share/share_controller.h"

#include <fstream>

#include "app/localization_terms.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/platform/native.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "menus/garage/garage_controller.h"
#include "menus/navigation/popup_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "services/publisher/qv_game_sdk_manager.h"

namespace menus {
namespace {

// The flag speaks of the photo screen, so true hides the garage and the bar and false shows them.
void showGarageAndBar(bool on) {
    if (const auto garage = GarageController::instance(); garage && garage->containerGO) {
        garage->containerGO->setActive(!on);
    }
    if (const auto bar = SharedMenusController::instance()) {
        on ? bar->hide() : bar->display();
    }
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // A file that could not be opened ends here too, since writing to it leaves the stream failed.
    // share turns the exception into a popup.
    if (!file) throw std::runtime_error("the picture could not be written to " + path.string());
}

}  // namespace

// Precise to the second: two pictures taken within the same one share a path, and writeFile
// replaces the first.
std::filesystem::path screenshotPath(const DateTime& localTime) {
    return engine::DataFolder::file(localTime.format("%Y-%m-%d-%H%M%S") + ".png");
}

void ShareController::buttonPictureClicked() {
    containerGO->setActive(true);
    showGarageAndBar(true);
    isOpen = true;
}

void ShareController::buttonPictureCloseClicked() {
    containerGO->setActive(false);
    showGarageAndBar(false);
    services::QVGameSdkManager::Instance().HideBannerAd("");
    isOpen = false;
}

void ShareController::buttonPictureShareClicked() {
    // A second tap is ignored until showControls clears the flag.
    if (!isProcessingScreenshot) startRoutine(share());
}

Routine ShareController::share() {
    // The prompt text counts as no caption, so an untouched field is left out of the picture.
    const bool captioned = text && !text->text().empty() && text->text() != term("addtext");
    if (text) text->node().setActive(captioned);
    isProcessingScreenshot = true;
    if (androidBadge) androidBadge->setActive(true);
    if (iosBadge) iosBadge->setActive(true);
    for (const Ref<Node>& each : hideObjects) {
        if (each) each->setActive(false);
    }
    // The badges and hidden controls take effect in a drawn frame only; reading the screen before
    // this point would catch the old one.
    co_await endOfFrame();
    try {
        const std::filesystem::path path = screenshotPath(Calendar::now());
        writeFile(path, render::readScreen().encodePng());
        const std::string link = engine::Assets::settings().get<std::string>("shareLink", "");
        engine::Native::call("android.content.Intent", "startActivity",
                             engine::Json{{"action", "android.intent.action.SEND"},
                                          {"path", path.string()},
                                          {"stream", "file://" + path.string()},
                                          {"subject", link},
                                          {"text", link},
                                          {"type", "image/png"}});
    } catch (const std::exception& failure) {
        Log::warning("The picture could not be shared: {}", failure.what());
        PopupController::display(term("error"), term("unknownerror"));
        PopupController::addButton(term("ok"), {}, PopupButtonColor::YELLOW);
    }
    // Stands after the catch, so a failed picture does not leave the controls hidden or the share
    // button blocked.
    showControls();
}

void ShareController::showControls() {
    if (androidBadge) androidBadge->setActive(false);
    if (iosBadge) iosBadge->setActive(false);
    isProcessingScreenshot = false;
    // Each node is switched on whatever its state was before, so hideObjects should hold only
    // nodes that belong on the open photo screen.
    for (const Ref<Node>& each : hideObjects) {
        if (each) each->setActive(true);
    }
    // The field returns even when it was left out of the picture, so that a caption can still be
    // typed.
    if (text) text->node().setActive(true);
}

}  // namespace menus
