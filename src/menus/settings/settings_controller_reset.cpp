/*
 * Replaces the player's data, either by clearing it or by loading a cloud save, and then loads the
 * scenario scene. Both ways pass through confirmReset, and the work runs only from the popup's
 * reset button. A cloud save is decoded and parsed in full before the stored data is touched, so
 * one that cannot be read leaves the game as it was.
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/game_snapshot.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/core/json.h"
#include "menus/navigation/popup_controller.h"
#include "menus/settings/settings_controller.h"
#include "services/bridge/records.h"

namespace menus {

std::optional<std::string> decodeSnapshotText(const std::string& bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::u32string text;
    auto unit = [&](std::size_t i) {
        // Each byte goes through uint8_t because char may be signed: 0xe9 would otherwise widen to
        // a huge value and spoil the other half.
        return char32_t(std::uint8_t(bytes[i])) | char32_t(std::uint8_t(bytes[i + 1])) << 8;
    };
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t code = unit(i);
        const bool high = code >= 0xd800 && code < 0xdc00;
        // The second unit takes bytes i + 2 and i + 3, so both must exist before it is read.
        if (high && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xdc00 && low < 0xe000) {
                // Two halves make one character: 0xd83d and 0xde00 give 0x10000 + 0xf400 + 0x200 =
                // 0x1f600. The extra step of 2 skips the half already used.
                code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
                i += 2;
            }
        }
        text.push_back(code);
    }
    return engine::encodeUtf8(text);
}

void SettingsController::confirmReset(std::function<void()> action) {
    app::MenuSoundController::stopMenuMusic();
    app::playMenuSound(app::AudioType::UI_CLICK);
    PopupController::display(term("warning"), term("everythingwillbedeleted"));
    PopupController::addButton(term("cancel"), {}, PopupButtonColor::GRAY);
    PopupController::addButton(term("reset"), std::move(action), PopupButtonColor::YELLOW);
}

void SettingsController::buttonResetGameClicked() {
    confirmReset([] {
        app::DataController::clearAll();
        Scene::load("scenario");
    });
}

void SettingsController::buttonSaveGameClicked() {
    app::playMenuSound(app::AudioType::UI_CLICK);
    if (app::ApplicationController::isLoggedIn) Log::info("SnapShotList Shown");
}

void SettingsController::loadSnapshotSucceededEvent(const services::Snapshot& snapshot) {
    // The bytes are copied because the answer comes after the event has returned, and the
    // reference is tested because the controller may be gone by then.
    confirmReset([self = Ref<SettingsController>(*this), bytes = snapshot.Data.value_or("")] {
        if (self) self->restore(bytes);
    });
}

void SettingsController::restore(const std::string& bytes) {
    const std::optional<std::string> text = decodeSnapshotText(bytes);
    if (!text) {
        Log::error("The cloud save has an odd number of bytes: nothing is restored.");
        return;
    }
    app::GameSnapshotData snapshotData;
    try {
        snapshotData = engine::JsonReader::parse(*text, "snapshot").as<app::GameSnapshotData>();
    } catch (const std::exception& failure) {
        Log::error("The cloud save cannot be read, and nothing is restored: {}", failure.what());
        return;
    }
    // Reached only by a save that was decoded and parsed. The data is loaded before the scene, so
    // the scene starts on the restored game.
    data = *text;
    Log::info("Loaded data:\n{}", data);
    app::DataController::LoadGame(snapshotData);
    Scene::load("scenario");
}

void SettingsController::LoadSnapshotFailed(const std::string& errorCode) {
    PopupController::display(term("error"), "Error code:" + errorCode);
    PopupController::addButton(term("ok"), {}, PopupButtonColor::YELLOW);
}

}  // namespace menus
