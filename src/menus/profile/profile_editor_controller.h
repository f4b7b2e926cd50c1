#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/binding.h"
#include "engine/ui/control.h"

namespace engine::ui {
class Image;
class InputField;
class Text;
}  // namespace engine::ui

namespace menus {

class CountrySelectBox;

/// One country of the open list.
class CountrySelectBoxOption final : public ui::Control {
public:
    Ref<CountrySelectBox> parentSelectBox;
    std::string value;  // the country's code

    std::vector<std::string> handlerNames() const override {
        return {"CountrySelectBox.optionSelected"};
    }

private:
    void pointerClick(const ui::Pointer&) override;
};

/// A drop-down of the countries, each with its flag and its name in the player's language.
class CountrySelectBox final : public ui::Control {
public:
    float maxHeight = 280;
    std::string value;
    Ref<CountrySelectBoxOption> currentOption;
    Ref<ui::Text> label;
    Ref<ui::Image> flag;
    Ref<Node> bg, list, listContents, listItem;
    std::vector<Ref<CountrySelectBoxOption>> selectBoxOptions;
    bool isOpen = false;
    ui::Handlers eventListener;  // with the new code

    void setValue(const std::string& newValue);
    void optionSelected(CountrySelectBoxOption& option);
    void close();
    void resizeContents();

    std::vector<std::string> handlerNames() const override { return {"CountrySelectBox.toggle"}; }

private:
    void onEnable() override;
    void pointerClick(const ui::Pointer&) override;
    void Init();
    void open();
};

/// The player's name and country, copied onto the player's own racer card at every menu start.
class ProfileEditorController : public SceneSingleton<ProfileEditorController> {
public:
    Ref<Node> container;
    Ref<ui::InputField> nameInput;
    Ref<CountrySelectBox> countrySelectBox;
    std::string enteredName, selectedCountry;

    static bool isOpen();
    static void display();
    void hide();
    void applyChanges();
    void updateValues();
    void buttonOkClicked();
    void buttonCancelClicked();
    void nameChanged(const std::string& newValue);
    void countryChanged(const std::string& newValue);

private:
    void start() override;
    void settleCountry();
    Routine displayDelayed();
};

/// A name that keeps to one line of the top bar: whitespace and controls become spaces, and it is
/// cut at a whole character.
std::string plainName(std::string_view typed);
inline constexpr int longestName = 16;  // characters

}  // namespace menus
