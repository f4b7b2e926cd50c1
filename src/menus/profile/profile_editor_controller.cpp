/*
 * Keeps the player's name and country: a drop-down picks the country, and the editor holds both as
 * a draft until applyChanges stores them. Opening goes through display, displayDelayed and
 * updateValues, which refill the draft from DataController; edits then reach it through
 * nameChanged and countryChanged. OK stores the draft, while Cancel drops it unless no name is
 * stored yet. applyChanges also runs at start, so the racer card gets the stored values without
 * the editor being opened.
 */
#include "menus/profile/profile_editor_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/ui/ui.h"
#include "menus/widgets/option_widgets.h"
#include "modes/onboarding/trainer_controller.h"
#include "modes/racing/racing_controller.h"

namespace menus {
namespace {

using app::ApplicationController, app::DataController;

// Null without an application or for an empty code, so callers test the result before they read a
// flag from it.
const app::CountryData* countryOf(std::string_view code) {
    const auto application = ApplicationController::instance();
    return application && !code.empty() ? application->getCountryFromCode(code) : nullptr;
}

}  // namespace

std::string plainName(std::string_view typed) {
    // Decoded first so that the cut counts characters, not bytes: 20 letters of two bytes each
    // come out as 16 letters in 32 bytes.
    std::u32string letters = engine::decodeUtf8(typed);
    for (char32_t& letter : letters) {
        if (letter < 0x20 || letter == 0x7f || (letter >= 0x80 && letter < 0xa0)) letter = U' ';
    }
    if (letters.size() > std::size_t(longestName)) letters.resize(std::size_t(longestName));
    return engine::encodeUtf8(letters);
}

// The country box

void CountrySelectBoxOption::pointerClick(const ui::Pointer&) {
    if (parentSelectBox) parentSelectBox->optionSelected(*this);
}

void CountrySelectBox::onEnable() {
    // Init makes the rows once; their labels are written again at each enabling, so a change of
    // language reaches them.
    Init();
    for (const Ref<CountrySelectBoxOption>& option : selectBoxOptions) {
        option->node().at("label").require<ui::Text>().text(term(option->value));
    }
    setValue(value);
}

void CountrySelectBox::Init() {
    // Rows already made are kept, since a second pass would double the list.
    if (!selectBoxOptions.empty() || !listItem) return;
    listItem->setActive(false);
    for (const app::CountryData& country : ApplicationController::instance()->countries) {
        Node& row = engine::clone(*listItem, listContents.get());
        row.name = country.code;
        row.at("label").require<ui::Text>().text(term(country.code));
        row.at("flag").require<ui::Image>().sprite(country.flag);
        auto& option = row.require<CountrySelectBoxOption>();
        option.parentSelectBox = *this;
        option.value = country.code;
        if (country.code == value) currentOption = option;
        row.setActive(true);
        selectBoxOptions.push_back(option);
    }
    list->setActive(false);
    bg->setActive(false);
    resizeContents();
}

// Goes through optionSelected, so a value set by code reaches eventListener just as a tap does. A
// code without a row changes nothing and raises nothing.
void CountrySelectBox::setValue(const std::string& newValue) {
    for (const Ref<CountrySelectBoxOption>& option : selectBoxOptions) {
        if (option->value == newValue) {
            optionSelected(*option);
            return;
        }
    }
}

void CountrySelectBox::optionSelected(CountrySelectBoxOption& option) {
    if (isOpen) close();
    value = option.value;
    label->text(term(value));
    if (const app::CountryData* country = countryOf(value)) {
        flag->sprite(country->flag);
        flag->node().setActive(true);
    }
    // Listeners run with value and label already new, while currentOption is moved only after they
    // return.
    eventListener.raise(value);
    currentOption = option;
}

void CountrySelectBox::pointerClick(const ui::Pointer&) {
    if (isOpen) {
        close();
    } else {
        open();
    }
}

void CountrySelectBox::open() {
    isOpen = true;
    openDropDown(node(), *bg, *list);
}

void CountrySelectBox::close() {
    isOpen = false;
    closeDropDown(bg.get(), list.get());
}

void CountrySelectBox::resizeContents() {
    if (!list || !listItem) return;
    fitDropDown(*list, selectBoxOptions.size(), ui::rectOf(*listItem).height(), maxHeight);
}

// The editor

void ProfileEditorController::start() {
    enteredName = DataController::playerName();
    settleCountry();
    applyChanges();
}

// The stored country comes first, then the one in syncedData. A code that countryOf does not find
// ends as an empty string.
void ProfileEditorController::settleCountry() {
    selectedCountry = DataController::playerCountry();
    if (selectedCountry.empty()) {
        selectedCountry = ApplicationController::instance()->syncedData.countryCode;
    }
    if (!countryOf(selectedCountry)) selectedCountry.clear();
}

void ProfileEditorController::applyChanges() {
    DataController::playerName(plainName(enteredName));
    DataController::playerCountry(selectedCountry);
    const auto racing = modes::RacingController::instance();
    modes::RacerData* card = racing ? racing->getPlayerData() : nullptr;
    if (!card) return;
    // Read back from DataController, so the card takes the stored name rather than the raw text of
    // the field.
    card->avatar.name = DataController::playerName();
    const app::CountryData* country = countryOf(DataController::playerCountry());
    card->avatar.flag = country ? country->code : std::string{};
}

bool ProfileEditorController::isOpen() {
    const auto editor = instance();
    return editor && editor->container && editor->container->activeSelf();
}

void ProfileEditorController::display() {
    if (const auto editor = instance()) editor->startRoutine(editor->displayDelayed());
}

Routine ProfileEditorController::displayDelayed() {
    co_await nextFrame();
    // Shown before it is filled: setValue finds only rows that Init has made, and Init runs when
    // the box is enabled.
    container->setActive(true);
    updateValues();
}

void ProfileEditorController::updateValues() {
    enteredName = DataController::playerName();
    // A made-up name such as "Rider 48213" stays within longestName. It is a draft until
    // applyChanges stores it.
    if (enteredName.empty()) enteredName = fmt::format("Rider {}", Random::range(1000, 100000));
    settleCountry();
    nameInput->text(enteredName);
    countrySelectBox->setValue(selectedCountry);
}

void ProfileEditorController::hide() {
    if (container) container->setActive(false);
    if (countrySelectBox) countrySelectBox->close();
    if (DataController::shouldDisplayTrainerForScenario()) {
        modes::TrainerController::display(app::TrainingTypes::Scenario, nullptr, 60, true, 0);
    }
}

void ProfileEditorController::buttonOkClicked() {
    app::playMenuSound(app::AudioType::UI_CLICK);
    applyChanges();
    hide();
}

void ProfileEditorController::buttonCancelClicked() {
    app::playMenuSound(app::AudioType::UI_CLICK);
    // Without a stored name, cancelling still stores the draft, which updateValues began with a
    // made-up name. Otherwise the edits are lost, as the next updateValues overwrites them.
    if (DataController::playerName().empty()) applyChanges();
    hide();
}

void ProfileEditorController::nameChanged(const std::string& newValue) {
    // Kept as typed; plainName is applied only when applyChanges stores it.
    enteredName = newValue;
}

void ProfileEditorController::countryChanged(const std::string& newValue) {
    selectedCountry = newValue;
}

}  // namespace menus
