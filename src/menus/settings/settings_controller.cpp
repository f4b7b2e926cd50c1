/*
 * Shows the stored settings and writes each change straight back, so closing the screen has
 * nothing left to save. Tables built once in awake translate between the strings of the select
 * boxes and the stored values: fillControls reads them from value to string, the change handlers
 * from string to value. The tables must therefore exist before the controls are filled. Opening
 * the screen refills the controls and starts listening for cloud snapshots; hide ends the
 * listening.
 */
#include "menus/settings/settings_controller.h"

#include <algorithm>

#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/platform/localization.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "menus/widgets/option_widgets.h"
#include "services/bridge/vantorel_manager.h"

namespace menus {
namespace {

using app::DataController;
using engine::Localization;

// Serves tables whose values are distinct. If two keys shared a value, emplace would keep the
// first in key order and drop the other.
template <class Key, class Value>
std::map<Value, Key> reversed(const std::map<Key, Value>& forward) {
    std::map<Value, Key> back;
    for (const auto& [key, value] : forward) back.emplace(value, key);
    return back;
}

// The pointer leads into the table itself, so it holds only while the table and that entry live.
// Null stands for a missing key, which the callers take as "leave things as they are".
template <class Map>
const typename Map::mapped_type* lookUp(const Map& table, const typename Map::key_type& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

// A stored value without an entry in its table arrives here as null, and the box keeps what it
// shows.
void setBox(SelectBox* box, const std::string* value) {
    if (box && value) box->setValue(*value);
}

}  // namespace

// Low gives 200, medium 250; high, ultra and any number outside the table share 500.
int shaderCeilingFor(int quality) {
    return quality == 0 ? 200 : quality == 1 ? 250 : 500;
}

void SettingsController::awake() {
    buildTables();
}

void SettingsController::buildTables() {
    // The keys are the strings that the boxes pass to the change handlers. A box option spelled
    // differently is ignored by its handler.
    stringToControlModes = {{"gyro", app::ControlMode::GYRO},
                            {"wheel", app::ControlMode::STEERING_WHEEL},
                            {"buttons", app::ControlMode::BUTTONS}};
    stringToAccelerationModes = {{"manuel", app::AccelerationMode::MANUEL},
                                 {"auto", app::AccelerationMode::AUTO}};
    stringToCameraModes = {{"top", app::CameraMode::TOP},
                           {"helmet", app::CameraMode::FRONT},
                           {"hood", app::CameraMode::HOOD},
                           {"back", app::CameraMode::BACK}};
    std::vector<const Localization::Language*> sorted;
    for (const auto& language : Localization::languages()) {
        stringToLanguageCodes[language.name] = language.name;
        sorted.push_back(&language);
    }
    // Ordered by the language's name, not by its native one, and the box lists them in that order:
    // "Deutsch" under the name "German" would come before "Suomi" under "Finnish" only if "German"
    // sorted first, which it does not.
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->name < b->name; });
    // Each language's own name is its translation of one term.
    for (const auto* language : sorted) {
        const Localization::Terms terms = Localization::load(*language);
        const auto found = terms.find("nativelanguages");
        // A language without the term is listed under its plain name, so it can still be chosen.
        const std::string native = found == terms.end() ? language->name : found->second;
        nativeLanguages.push_back(native);
        // One map serves both directions. For a language named "German" with the native name
        // "Deutsch", it gets "Deutsch" to "German" for reading a choice, and "German" to "Deutsch"
        // for showing the current language.
        nativeLanguageKeys[native] = language->name;
        nativeLanguageKeys[language->name] = native;
    }
    // The options go in before fillControls gives the box its value.
    if (languageList) languageList->options = nativeLanguages;
    stringToQuality = {{"low", 0}, {"medium", 1}, {"high", 2}, {"ultra", 3}};
    controlModesToString = reversed(stringToControlModes);
    accelerationModesToString = reversed(stringToAccelerationModes);
    cameraModesToString = reversed(stringToCameraModes);
    qualityToString = reversed(stringToQuality);
    Log::info(" Dil {}", Localization::currentLanguage());
    fillControls();
}

// Runs at the end of buildTables and again at each opening, so changes made elsewhere show up. The
// toggles and the slider must be assigned in the scene; the boxes may be missing.
void SettingsController::fillControls() {
    // The checkbox knows only on and off: any volume above zero, such as 0.3, shows as on.
    sfxToggle->isChecked(DataController::sfxVolume() > 0);
    musicToggle->isChecked(DataController::musicVolume() > 0);
    sensitivitySlider->value(DataController::sensitivity());
    speedUnitKMHToggle->isOn(DataController::speedUnitKMH());
    speedUnitMPHToggle->isOn(!DataController::speedUnitKMH());
    trafficDirRightToggle->isOn(DataController::trafficDirRight());
    trafficDirLeftToggle->isOn(!DataController::trafficDirRight());
    setBox(controlList.get(), lookUp(controlModesToString, DataController::controlMode()));
    setBox(accelerationList.get(),
           lookUp(accelerationModesToString, DataController::accelerationMode()));
    // The current language is held by its name, so the map is read here from name to native name.
    setBox(languageList.get(), lookUp(nativeLanguageKeys, Localization::currentLanguage()));
    setBox(qualityList.get(), lookUp(qualityToString, DataController::qualityLevel()));
}

bool SettingsController::isOpen() {
    const auto settings = instance();
    return settings && settings->container && settings->container->activeSelf();
}

void SettingsController::display() {
    if (const auto settings = instance()) settings->startRoutine(settings->displayDelayed());
}

Routine SettingsController::displayDelayed() {
    co_await endOfFrame();
    updateButtons();
    container->setActive(true);
    fillControls();
    // Snapshot events are followed from here until hide, so the restore prompt belongs to the open
    // screen.
    listen(services::VantorelManager::snapshotListUserRequestedNewSnapshotEvent,
           &SettingsController::snapshotListUserRequestedNewSnapshotEvent);
    listen(services::VantorelManager::snapshotListUserSelectedSnapshotEvent,
           &SettingsController::snapshotListUserSelectedSnapshotEvent);
    listen(services::VantorelManager::loadSnapshotSucceededEvent,
           &SettingsController::loadSnapshotSucceededEvent);
    listen(services::VantorelManager::loadSnapshotFailedEvent,
           &SettingsController::LoadSnapshotFailed);
}

void SettingsController::hide() {
    if (container) container->setActive(false);
    // An open drop-down is closed along with the screen, so it is not still open at the next
    // display.
    for (SelectBox* box :
         {controlList.get(), accelerationList.get(), qualityList.get(), languageList.get()}) {
        if (box) box->close();
    }
    services::VantorelManager::snapshotListUserRequestedNewSnapshotEvent.remove(this);
    services::VantorelManager::snapshotListUserSelectedSnapshotEvent.remove(this);
    services::VantorelManager::loadSnapshotSucceededEvent.remove(this);
    services::VantorelManager::loadSnapshotFailedEvent.remove(this);
}

void SettingsController::buttonCloseClicked() {
    app::playMenuSound(app::AudioType::UI_CLICK);
    hide();
}

void SettingsController::updateButtons() {
    if (resetButton) resetButton->setActive(false);
    if (saveButton) saveButton->setActive(false);
}

void SettingsController::sfxChanged(bool isChecked) {
    // Switching on stores full volume; a level between 0 and 1 held before is not brought back.
    DataController::sfxVolume(isChecked ? 1.f : 0.f);
}

void SettingsController::musicChanged(bool isChecked) {
    DataController::musicVolume(isChecked ? 1.f : 0.f);
}

void SettingsController::sensitivityChanged(float newSensitivity) {
    DataController::sensitivity(newSensitivity);
}

void SettingsController::controlChanged(const std::string& newControl) {
    if (const auto* mode = lookUp(stringToControlModes, newControl)) {
        DataController::controlMode(*mode);
    }
}

void SettingsController::accelerationChanged(const std::string& newAcceleration) {
    if (const auto* mode = lookUp(stringToAccelerationModes, newAcceleration)) {
        DataController::accelerationMode(*mode);
    }
}

void SettingsController::cameraChanged(const std::string& newCamera) {
    if (const auto* mode = lookUp(stringToCameraModes, newCamera)) {
        DataController::cameraMode(*mode);
    }
}

void SettingsController::qualityChanged(const std::string& newQuality) {
    const int* quality = lookUp(stringToQuality, newQuality);
    // Choosing the level already stored stops here, which spares the renderer a needless change.
    if (!quality || *quality == DataController::qualityLevel()) return;
    DataController::qualityLevel(*quality);
    render::Quality::level(*quality);
    // The ceiling follows the level: "medium" is 1, which sets 250.
    render::Quality::shaderCeiling(shaderCeilingFor(*quality));
}

void SettingsController::speedUnitChanged(bool newUnit) {
    // True means km/h and false mph, matching the way fillControls sets the pair of toggles.
    DataController::speedUnitKMH(newUnit);
}

void SettingsController::trafficDirChanged(bool newDir) {
    DataController::trafficDirRight(newDir);
}

// Two lookups, because nativeLanguageKeys also holds the opposite direction. "Deutsch" leads to
// "German", which is a language name and is applied; "German" would lead to "Deutsch", which the
// second table lacks, so nothing changes.
void SettingsController::languageChanged(const std::string& newLanguageKey) {
    const std::string* language = lookUp(nativeLanguageKeys, newLanguageKey);
    if (!language) return;
    const std::string* name = lookUp(stringToLanguageCodes, *language);
    if (!name) return;
    Localization::currentLanguage(*name);
}

}  // namespace menus
