#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine::ui {
class Slider;
class Toggle;
}  // namespace engine::ui

namespace services {
struct Snapshot;
struct SnapshotMetadata;
}  // namespace services

namespace menus {

class Checkbox;
class SelectBox;

/// Sound, steering, controls, graphics, units, traffic side and language, each stored the moment
/// it changes; and the reset of the player's data and the restore of a cloud save.
class SettingsController : public SceneSingleton<SettingsController> {
public:
    Ref<Node> container, resetButton, saveButton;
    Ref<Checkbox> sfxToggle, musicToggle;
    Ref<ui::Toggle> speedUnitKMHToggle, speedUnitMPHToggle, trafficDirRightToggle,
        trafficDirLeftToggle;
    Ref<SelectBox> controlList, accelerationList, qualityList, languageList;
    Ref<ui::Slider> sensitivitySlider;

    std::map<std::string, app::ControlMode> stringToControlModes;
    std::map<app::ControlMode, std::string> controlModesToString;
    std::map<std::string, app::AccelerationMode> stringToAccelerationModes;
    std::map<app::AccelerationMode, std::string> accelerationModesToString;
    std::map<std::string, app::CameraMode> stringToCameraModes;
    std::map<app::CameraMode, std::string> cameraModesToString;
    std::map<std::string, int> stringToQuality;
    std::map<int, std::string> qualityToString;
    std::map<std::string, std::string> stringToLanguageCodes, nativeLanguageKeys;
    std::vector<std::string> nativeLanguages;
    std::string data;  // the last cloud save restored, as text

    static bool isOpen();
    static void display();
    void hide();
    void buttonCloseClicked();
    void updateButtons();

    void sfxChanged(bool isChecked);
    void musicChanged(bool isChecked);
    void sensitivityChanged(float newSensitivity);
    void controlChanged(const std::string& newControl);
    void accelerationChanged(const std::string& newAcceleration);
    void cameraChanged(const std::string& newCamera);
    void qualityChanged(const std::string& newQuality);
    void speedUnitChanged(bool newUnit);
    void trafficDirChanged(bool newDir);
    void languageChanged(const std::string& newLanguageKey);

    // Starting over
    void buttonResetGameClicked();
    void buttonSaveGameClicked();
    void loadSnapshotSucceededEvent(const services::Snapshot& snapshot);
    void LoadSnapshotFailed(const std::string& errorCode);
    void snapshotListUserRequestedNewSnapshotEvent() {}
    void snapshotListUserSelectedSnapshotEvent(const services::SnapshotMetadata&) {}

private:
    void awake() override;
    void start() override { updateButtons(); }
    void buildTables();
    void fillControls();
    Routine displayDelayed();
    void confirmReset(std::function<void()> action);
    void restore(const std::string& bytes);
};

/// The text of a cloud save, whose bytes are UTF-16 code units with the low byte first, as UTF-8.
/// None for an odd count of bytes.
std::optional<std::string> decodeSnapshotText(const std::string& bytes);
/// The shader ceiling for a quality level.
int shaderCeilingFor(int quality);

}  // namespace menus
