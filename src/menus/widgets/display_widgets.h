#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace menus {

/// One marker on the globe, drawn as a flat picture over it.
struct WorldPointData {
    Ref<Node> tranform;
    bool isVisible = false;
    Ref<ui::Image> image;
    bool isAnimating = false;
};

/// A slowly turning globe whose markers fade in as they come round to the front.
class World : public Component {
public:
    std::vector<WorldPointData> points;

private:
    void onEnable() override;
    void update() override;
    Routine fade(WorldPointData& point, bool in);
};

NAMED_ENUM(NotificationType, NEAR_PASS, OPPOSITE_DIRECTION)

/// A banner that shows a line, waits and fades away, then switches itself off.
class NotificationWidget : public Component {
public:
    NotificationType notificationType = NotificationType::NEAR_PASS;
    Ref<ui::Text> notificationLabel;
    Ref<ui::Image> notificationBG, widget;
    float dissappearTime = 0;  // game time at which the fade begins
    float dissappearDuration = 0.5f, activeDuration = 2;
    bool isDissapearing = false;
    Color transparentColor = colors::white.withAlpha(0);

    void Prepare(NotificationType newType, const std::string& text);

private:
    void update() override;
};

}  // namespace menus
