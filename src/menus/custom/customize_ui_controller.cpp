/*
 * Keeps one `choice` in step with the controls of the custom screen. start() reads the stored
 * choice, pushes it into the controls and applies its mode; after that the "Changed" handlers
 * update `choice` and work out the prize again. Some handlers move other sliders, whose own
 * handlers then write to `choice` too, so the order of steps inside them matters. Closing and
 * starting both go through saveValues(), which stores the choice and builds the race for the
 * racing controller from it and from the last prize calculated.
 */
#include "menus/custom/customize_ui_controller.h"

#include <algorithm>
#include <cctype>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/platform/localization.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "menus/widgets/option_widgets.h"
#include "modes/racing/racing_controller.h"

namespace menus {
namespace {

using app::ApplicationController, app::DataController, app::RaceMode;

std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// By its name in any case.
std::optional<RaceMode> raceModeNamed(const std::string& name) {
    // Only the enum's side is lowered here, so the caller must pass a name already in lower case.
    // A name that matches nothing gives nullopt.
    for (int i = 0; i <= int(RaceMode::Boss); ++i) {
        if (lower(std::string(enumName(RaceMode(i)))) == name) return RaceMode(i);
    }
    return std::nullopt;
}

void show(const Ref<Node>& node, bool on) {
    if (Node* shown = node.get()) shown->setActive(on);
}

void write(const Ref<ui::Text>& label, std::string text) {
    if (ui::Text* shown = label.get()) shown->text(std::move(text));
}

void usable(const Ref<ui::Slider>& slider, bool on) {
    if (ui::Slider* control = slider.get()) control->interactable(on);
}

void usable(const Ref<ui::Toggle>& toggle, bool on) {
    if (ui::Toggle* control = toggle.get()) control->interactable(on);
}

/// Sets a slider and lets its handler store the value.
void slide(const Ref<ui::Slider>& slider, float value) {
    if (ui::Slider* control = slider.get()) control->value(value);
}

void check(const Ref<ui::Toggle>& toggle, bool on) {
    if (ui::Toggle* control = toggle.get()) control->isOn(on);
}

}  // namespace

bool CustomizeUIController::isOpen() {
    const CustomizeUIController* screen = instance().get();
    return screen && screen->container && screen->container->activeSelf();
}

std::string CustomizeUIController::timeToString(float seconds) {
    // Fractions of a second are cut off, and minutes do not roll over into hours: 3600 s reads
    // "60:00".
    const long milliseconds = long(double(seconds) * 1000);
    return fmt::format("{:02}:{:02}", milliseconds / 60000, milliseconds / 1000 % 60);
}

// The name doubles as a key: it is compared with `modeNames` and the node names in the mode list,
// and it ends the localization keys of the mode's label and comment.
std::string CustomizeUIController::modeName() const {
    return choice.isRacing ? lower(std::string(enumName(choice.raceMode))) : "free";
}

void CustomizeUIController::start() {
    // The order matters: the controls need the values read first, and the mode comes last because
    // it locks, hides or overrides some of what showValues() has just set.
    readValues();
    showValues();
    raceModeChanged(modeName());
}

void CustomizeUIController::onEnable() {
    listen(engine::Localization::changed, [this] {
        // Applying the current mode again rewrites its title, label and comment in the new
        // language; it also closes the mode list if that was open.
        raceModeChanged(modeName());
        calculatePrize();
    });
}

void CustomizeUIController::readValues() {
    choice.isRacing = DataController::customizableModeIsRacing();
    choice.weatherMode = DataController::customizableModeWeatherMode();
    // A stored rate above the limit is brought down to 0.9 before it reaches the slider.
    choice.trafficRate = std::min(DataController::customizableModeTrafficRate(), maxTrafficRate);
    choice.trafficSpeed = DataController::customizableModeTrafficSpeed();
    choice.trafficMobility = DataController::customizableModeTrafficMobility();
    choice.policeRate = DataController::customizableModePoliceRate();
    choice.raceMode = DataController::customizableModeRaceMode();
    choice.raceDifficulty = DataController::customizableModeRaceDifficulty();
    choice.raceDistance = DataController::customizableModeRaceDistance();
    choice.racerCount = DataController::customizableModeRacerCount();
    choice.raceTime = DataController::customizableModeRaceTime();
    choice.laneType = DataController::selectedLaneType();
}

/// The controls take the choice as it was read; their handlers store it back unchanged.
void CustomizeUIController::showValues() {
    // A copy is needed because the handlers change `choice` while the sliders are being set: a
    // traffic rate of 0, for one, also zeroes speed and mobility. The copy supplies the stored
    // values and is put back once the sliders are done.
    const CustomChoice read = choice;
    slide(trafficRateSlider, read.trafficRate);
    slide(trafficSpeedSlider, read.trafficSpeed);
    slide(trafficMobilitySlider, read.trafficMobility);
    slide(raceDifficultySlider, read.raceDifficulty);
    slide(raceDistanceSlider, read.raceDistance);
    slide(raceTimeSlider, read.raceTime);
    if (Numerator* police = policeRateNumerator.get()) {
        // The rate is kept as 0 to 1 but shown in tenths, so 0.3 appears as 3. Rounding removes
        // the float error of the multiplication.
        police->value = std::round(read.policeRate * 10);
        police->RefreshLabel();
    }
    if (Numerator* racers = racerCountNumerator.get()) {
        racers->value = read.racerCount;
        racers->RefreshLabel();
    }
    choice = read;
    check(read.laneType == app::LaneType::Oneway ? oneWayRow : twoWayRow, true);
    check(read.weatherMode == "rain"   ? weatherRain
          : read.weatherMode == "snow" ? weatherSnow
                                       : weatherOpen,
          true);
    if (Node* list = modeList.get()) {
        // Set without notifying, so that marking the current mode does not count as the player
        // picking one.
        for (ui::Toggle* toggle : list->getAllInChildren<ui::Toggle>())
            toggle->setIsOnWithoutNotify(toggle->node().name == modeName());
    }
}

void CustomizeUIController::display() {
    show(container, true);
    calculatePrize();
    const app::LevelType map = ApplicationController::currentLevelType;
    // The desert allows neither rain nor snow, and the village and the city allow rain only.
    const bool noRain = map == app::LevelType::Desert;
    const bool noSnow = noRain || map == app::LevelType::Village || map == app::LevelType::City;
    const bool rainOn = weatherRain && weatherRain->isOn();
    const bool snowOn = weatherSnow && weatherSnow->isOn();
    // A weather this map rules out falls back to open before its toggle is locked; otherwise it
    // would stay selected with no way to use its toggle.
    if ((noRain && rainOn) || (noSnow && snowOn)) check(weatherOpen, true);
    usable(weatherRain, !noRain);
    usable(weatherSnow, !noSnow);
}

void CustomizeUIController::hide() {
    show(container, false);
}

void CustomizeUIController::buttonCloseClicked() {
    app::playMenuSound(app::AudioType::UI_BACK);
    // Closing keeps the changes; this screen has no way to cancel them.
    saveValues();
    hide();
}

void CustomizeUIController::openModeSelect() {
    if (Node* list = modeList.get()) list->setActive(!list->activeSelf());
}

// Undoes what the previous mode locked, hid or limited, so that each mode in raceModeChanged()
// need only state how it differs from a free ride. The 600 s limit comes back here after
// elimination has lowered it to 60.
void CustomizeUIController::resetOptions() {
    for (const auto* slider :
         {&trafficRateSlider, &trafficMobilitySlider, &trafficSpeedSlider, &raceDifficultySlider})
        usable(*slider, true);
    for (const auto* row : {&raceDifficultyRow, &raceRacerCountRow, &raceDistanceRow, &raceTimeRow})
        show(*row, false);
    show(laneSettings, true);
    show(racingSettings, false);
    write(rightTitle, app::term("lanesettings"));
    if (raceTimeSlider) raceTimeSlider->maxValue = 600;
}

void CustomizeUIController::forceOneWayWithPolice() {
    // Any police at all means one-way traffic. The two-way toggle goes off silently so that its
    // handler cannot answer, and the lane is also written directly, so it holds even if a toggle
    // is not set in the scene. Without police the two-way toggle is only unlocked; the lane stays
    // as it was.
    if (choice.policeRate > 0) {
        check(oneWayRow, true);
        if (twoWayRow) twoWayRow->setIsOnWithoutNotify(false);
        choice.laneType = app::LaneType::Oneway;
        usable(twoWayRow, false);
    } else {
        usable(twoWayRow, true);
    }
}

void CustomizeUIController::raceModeChanged(const std::string& newValue) {
    const std::string name = lower(newValue);
    const std::optional<RaceMode> mode = raceModeNamed(name);
    // Unknown names and the boss mode are turned away before anything on the screen changes. Past
    // this point `mode` holds a value unless the name is "free".
    if (name != "free" && (!mode || *mode == RaceMode::Boss)) return;
    show(modeList, false);
    resetOptions();
    if (name == "free") {
        choice.isRacing = false;
        forceOneWayWithPolice();
    } else {
        choice.isRacing = true;
        show(laneSettings, false);
        show(racingSettings, true);
        write(rightTitle, app::term("racesettings"));
        choice.raceMode = *mode;
        // Timed mode zeroes the count in `choice` but leaves the numerator alone, so reading the
        // numerator again brings the player's number of rivals back on leaving that mode.
        if (racerCountNumerator) choice.racerCount = racerCountNumerator->value;
        // For the modes that need an opponent: raises a count of 0 to 1 in the numerator and its
        // label. The second test corrects `choice` itself where the first step did not, as when
        // there is no numerator.
        const auto atLeastOneRival = [this] {
            if (choice.racerCount == 0 && racerCountNumerator) {
                racerCountNumerator->value = 1;
                racerCountNumerator->RefreshLabel();
            }
            if (choice.racerCount == 0) choice.racerCount = 1;
        };
        for (const auto* row : {&raceDifficultyRow, &raceRacerCountRow, &raceDistanceRow})
            show(*row, true);
        switch (*mode) {
            case RaceMode::NoTraffic:
                for (const auto* slider :
                     {&trafficRateSlider, &trafficMobilitySlider, &trafficSpeedSlider}) {
                    // Zeroed before being locked, so that the screen shows an empty road and the
                    // saved traffic values agree with it.
                    slide(*slider, 0);
                    usable(*slider, false);
                }
                choice.raceTime = 1;
                atLeastOneRival();
                break;
            case RaceMode::Elimination:
                show(raceDistanceRow, false);
                show(raceTimeRow, true);
                // Elimination allows at most 60 s. The slider is moved only if the time is above
                // that, and the choice is then capped directly in case there is no slider to do
                // it.
                if (raceTimeSlider) raceTimeSlider->maxValue = 60;
                if (choice.raceTime > 60) slide(raceTimeSlider, 60);
                choice.raceTime = std::min(choice.raceTime, 60.f);
                atLeastOneRival();
                break;
            case RaceMode::Timed:
                show(raceRacerCountRow, false);
                show(raceTimeRow, true);
                // The locked slider rests in the middle, but the choice takes 0, which leaves the
                // prize's difficulty factor at 1. The assignment has to follow the slide, whose
                // handler would otherwise store 0.5.
                slide(raceDifficultySlider, 0.5f);
                usable(raceDifficultySlider, false);
                choice.racerCount = 0;
                choice.raceDifficulty = 0;
                break;
            default:
                // The time row is hidden in these modes, so the time goes back to a fixed 30 s.
                // Their prize does not depend on it.
                choice.raceTime = 30;
                atLeastOneRival();
                break;
        }
    }
    write(modeLabel, app::term("race_opt_" + name));
    write(modeComment, app::term("race_comment_" + name));
    for (std::size_t i = 0; i < modeIcons.size(); ++i) {
        // The two arrays run in parallel, so they must keep the same order. A mode without a glyph
        // leaves the previous icon showing.
        if (name == modeNames[i] && modeIcons[i]) write(modeIcon, modeIcons[i]);
    }
    calculatePrize();
}

void CustomizeUIController::laneModeChanged(bool oneWay) {
    choice.laneType = oneWay ? app::LaneType::Oneway : app::LaneType::Twoway;
    calculatePrize();
}

void CustomizeUIController::weatherChanged(const std::string& newValue) {
    choice.weatherMode = newValue;
    calculatePrize();
}

void CustomizeUIController::trafficRateChanged(float newValue) {
    choice.trafficRate = newValue;
    const bool traffic = newValue > 0;
    // With no vehicles, speed and mobility mean nothing, so both go to 0 and are locked until the
    // rate rises again.
    if (!traffic) {
        slide(trafficMobilitySlider, 0);
        slide(trafficSpeedSlider, 0);
    }
    usable(trafficMobilitySlider, traffic);
    usable(trafficSpeedSlider, traffic);
    calculatePrize();
}

void CustomizeUIController::trafficSpeedChanged(float newValue) {
    choice.trafficSpeed = newValue;
    calculatePrize();
}

void CustomizeUIController::trafficMobilityChanged(float newValue) {
    choice.trafficMobility = newValue;
    calculatePrize();
}

void CustomizeUIController::raceDifficultyChanged(float newValue) {
    choice.raceDifficulty = newValue;
    calculatePrize();
}

void CustomizeUIController::racerCountChanged(float newValue) {
    choice.racerCount = newValue;
    calculatePrize();
}

void CustomizeUIController::policeRateChanged(float newValue) {
    // The numerator counts in tenths: 3 gives a rate of 0.3. The one-way rule is applied here for
    // a free ride only; a race that is turned back into a ride gets it from raceModeChanged().
    choice.policeRate = newValue / 10;
    if (!choice.isRacing) forceOneWayWithPolice();
    calculatePrize();
}

void CustomizeUIController::raceDistanceChanged(float newValue) {
    choice.raceDistance = newValue;
    write(raceDistanceLabel,
          fmt::format("{} {}", int(newValue), DataController::speedUnitKMH() ? "KM" : "MI"));
    calculatePrize();
}

void CustomizeUIController::raceTimeChanged(float newValue) {
    choice.raceTime = newValue;
    write(raceTimeLabel, timeToString(newValue));
    calculatePrize();
}

void CustomizeUIController::calculatePrize() {
    const app::WeatherType weather = ApplicationController::currentWeatherType;
    // A ride's multiplier is kept in whole hundredths, cut rather than rounded: the default choice
    // by day gives 0.949, stored as 94 while the text shows ×0.95.
    prizeCoin = choice.isRacing ? customRacePrize(choice, weather)
                                : int(customRideGain(choice, weather) * 100);
    write(prizeText, customPrizeText(choice, weather));
    write(prizeTitle, app::term(choice.isRacing ? "bigprize" : "gainmultiplier"));
}

void CustomizeUIController::saveValues() {
    ApplicationController::currentGameType = app::GameType::Customizable;
    DataController::selectedGameType(app::GameType::Customizable);
    DataController::customizableModeIsRacing(choice.isRacing);
    DataController::customizableModeWeatherMode(choice.weatherMode);
    DataController::customizableModeTrafficRate(choice.trafficRate);
    DataController::customizableModeTrafficSpeed(choice.trafficSpeed);
    DataController::customizableModeTrafficMobility(choice.trafficMobility);
    DataController::customizableModePoliceRate(choice.policeRate);
    DataController::customizableModeRaceMode(choice.raceMode);
    DataController::customizableModeRaceDifficulty(choice.raceDifficulty);
    DataController::customizableModeRaceDistance(choice.raceDistance);
    DataController::customizableModeRacerCount(choice.racerCount);
    DataController::customizableModeRaceTime(std::floor(choice.raceTime));
    DataController::selectedLaneType(choice.laneType);

    modes::RacingController* racing = modes::RacingController::instance().get();
    // The player's data is saved by now; only the race description below needs the racing
    // controller. It is filled in for a free ride too.
    if (!racing) return;
    racing->currentRacingType = app::RacingType::Customized;
    modes::RaceData race;
    race.id = 1;
    race.racingType = app::RacingType::Customized;
    race.raceMode = choice.raceMode;
    race.weatherType = DataController::getSelectedWeatherForLevel(DataController::selectedLevel());
    race.difficulty = choice.raceDifficulty;
    race.policeRate = choice.policeRate;
    race.time = std::floor(choice.raceTime);
    race.trafficMobility = choice.trafficMobility;
    race.trafficRate = choice.trafficRate;
    // The game measures in metres: a distance of 5 becomes 5000 in kilometres or about 8047 in
    // miles.
    race.distance = choice.raceDistance * (DataController::speedUnitKMH() ? 1000 : 1609.344f);
    race.rain = choice.weatherMode == "rain";
    race.snow = !race.rain && choice.weatherMode == "snow";
    const int count = int(choice.racerCount);
    const int known = int(racing->racers.size());
    // Difficulty slides a window of neighbouring racers along the list. With 20 racers and 3
    // rivals, difficulty 0 takes indices 1 to 3, 0.5 takes 8 to 10 and 1 takes 16 to 18.
    const int first = int(std::floor(choice.raceDifficulty * float(known - count - 2)));
    for (int i = 0; i < count; ++i) {
        // When the list is short for the count, the window runs past its ends; clamping then
        // repeats the first or last racer instead of reading outside the list.
        const int at = std::clamp(first + 1 + i, 0, known - 1);
        race.racers.push_back(racing->racers.at(std::size_t(at)).label);
    }
    race.prizeCoin = prizeCoin;
    // Integer division: 7125 coins give 712 XP.
    race.prizeXP = prizeCoin / 10;
    racing->customizedRace = race;
}

void CustomizeUIController::buttonStartClicked() {
    // Saving comes first so that the racing controller holds the race before the game scene loads,
    // which is the last step.
    saveValues();
    hide();
    if (const auto menu = MenuController::instance(); menu && menu->containerGO)
        menu->containerGO->setActive(false);
    if (const auto bar = SharedMenusController::instance()) bar->hide();
    app::LoadingController::display(choice.isRacing, false);
    app::MenuSoundController::stopMenuMusic();
    DataController::customizableModeTried(true);
    DataController::shouldDisplayTrainerForCustomizableMode(false);
    ApplicationController::currentGameType = app::GameType::Customizable;
    DataController::selectedGameType(app::GameType::Customizable);
    static constexpr app::LevelType maps[] = {app::LevelType::Village, app::LevelType::Desert,
                                              app::LevelType::City, app::LevelType::Winter};
    // Replaces the current level with one of these four at random; the player's selected level is
    // not changed here.
    ApplicationController::currentLevelType = maps[Random::range(0, 4)];
    Scene::load("game");
}

}  // namespace menus
