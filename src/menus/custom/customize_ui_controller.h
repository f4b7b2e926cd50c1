#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/prelude.h"
#include "menus/custom/custom_prize.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace menus {

class Numerator;

/// The custom race screen: a free ride or a race in one of six rule sets, with its traffic,
/// police, lanes, weather and rivals chosen freely, and the prize that the choice pays. Every
/// choice is kept in the player's data.
class CustomizeUIController : public SceneSingleton<CustomizeUIController> {
public:
    static constexpr const char* modeNames[] = {"free",      "normal",      "nocrash", "nonitro",
                                                "notraffic", "elimination", "timed"};
    /// The traffic stops short of 1, where the spacing of vehicles would be none.
    static constexpr float maxTrafficRate = 0.9f;

    static bool isOpen();

    // Set by the scene.
    Ref<Node> container, modeList, racingSettings, laneSettings;
    Ref<Node> raceDifficultyRow, raceRacerCountRow, raceDistanceRow, raceTimeRow;
    Ref<ui::Toggle> oneWayRow, twoWayRow, weatherOpen, weatherRain, weatherSnow;
    Ref<ui::Slider> trafficRateSlider, trafficSpeedSlider, trafficMobilitySlider;
    Ref<ui::Slider> raceDifficultySlider, raceDistanceSlider, raceTimeSlider;
    Ref<Numerator> policeRateNumerator, racerCountNumerator;
    Ref<ui::Text> rightTitle, modeLabel, modeComment, prizeTitle, prizeText;
    Ref<ui::Text> raceDistanceLabel, raceTimeLabel, modeIcon;
    std::array<const char*, 7> modeIcons{};  // glyphs, in the order of `modeNames`

    CustomChoice choice;
    int prizeCoin = 0;

    void display();
    void hide();
    void buttonCloseClicked();
    void buttonStartClicked();
    void openModeSelect();
    void raceModeChanged(const std::string& newValue);
    void laneModeChanged(bool oneWay);
    void weatherChanged(const std::string& newValue);
    void trafficRateChanged(float newValue);
    void trafficSpeedChanged(float newValue);
    void trafficMobilityChanged(float newValue);
    void raceDifficultyChanged(float newValue);
    void racerCountChanged(float newValue);
    void policeRateChanged(float newValue);
    void raceDistanceChanged(float newValue);
    void raceTimeChanged(float newValue);
    void calculatePrize();
    void saveValues();

    /// "01:15" for 75 s.
    static std::string timeToString(float seconds);

private:
    void start() override;
    void onEnable() override;
    void readValues();
    void showValues();
    void resetOptions();
    void forceOneWayWithPolice();
    std::string modeName() const;
};

}  // namespace menus
