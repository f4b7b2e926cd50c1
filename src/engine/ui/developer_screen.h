#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace engine::ui {

/// A developer's screen of plain controls, which `onGui` states afresh in every frame.
class DeveloperScreen : public Component {
protected:
    /// From the top left, with y downwards.
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
    };

    virtual void onGui() = 0;

    /// Makes areas count in a layout of this size that fills the screen, instead of in pixels.
    void layoutSize(Vec2 size) { layout = size; }
    /// Controls with no area of their own stand one below another in this one; at first, the
    /// screen.
    void beginColumn(Area area) {
        column = area;
        filled = 0;
    }

    void label(const std::string& text, std::optional<Area> area = {});
    /// True once for each click. The driver knows it as "Class.onGui" with its text.
    bool button(const std::string& text, std::optional<Area> area = {});
    /// Gives the text as the player has left it.
    std::string textField(const std::string& text, std::optional<Area> area = {});

    /// An override of these must call them.
    void update() override;
    void onDisable() override;

private:
    enum class Kind { Label, Button, Field };
    struct Slot {
        Kind kind;
        Ref<Node> node;
        bool wasUsed = false;  // clicked or typed in since the last frame
    };

    Slot& nextSlot(Kind kind, std::optional<Area> area);
    Node& build(Kind kind, std::size_t index);
    /// The size of the screen in the measure of areas.
    Vec2 areaUnits() const;

    Ref<Node> canvas;
    std::vector<Slot> slots;
    std::size_t stated = 0;
    Vec2 layout{1};
    Area column;
    float filled = 0;  // of the column, by the controls stated in it
};

}  // namespace engine::ui
