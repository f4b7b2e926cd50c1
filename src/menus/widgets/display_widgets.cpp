/*
 * Drives two timed widgets: a globe whose markers fade in and out with their yaw, and a banner
 * that fades away after a while. World::update turns the globe and starts fade(), which runs over
 * several frames, and the two flags in each point keep its fades from overlapping. Prepare() sets
 * the banner's timing, and its update() acts on that until it switches the widget off.
 */
#include "menus/widgets/display_widgets.h"

#include "engine/ui/ui.h"
#include "race/hud/in_game_controller.h"

namespace menus {

void World::onEnable() {
    for (WorldPointData& point : points) {
        point.isVisible = point.isAnimating = false;
        if (point.image) point.image->color(colors::white.withAlpha(0));
    }
}

void World::update() {
    node().rotate({0, 40 * Time::deltaTime(), 0});
    for (WorldPointData& point : points) {
        if (!point.tranform) continue;
        const float yaw = point.tranform->eulerAngles().y;
        // At 40 degrees a second a marker turning with the globe crosses this 120-degree window in
        // 3 s, ample for a 0.3 s fade.
        if (!point.isVisible && !point.isAnimating && yaw > 110 && yaw < 230) {
            startRoutine(fade(point, true));
        } else if (point.isVisible && !point.isAnimating && yaw > 230) {
            startRoutine(fade(point, false));
        }
        if (point.image) {
            const Vec3 at = point.tranform->position();
            point.image->node().position({at.x, at.y, 1});
        }
    }
}

// Holds the point by reference across frames, so `points` must not be resized while a fade runs.
// Halfway, at 0.15 s, alpha and scale are both 0.5 in either direction.
Routine World::fade(WorldPointData& point, bool in) {
    point.isVisible = in;
    point.isAnimating = true;
    const float start = Time::time();
    while (Time::time() - start < 0.3f) {
        const float p = (Time::time() - start) / 0.3f;
        if (point.image) {
            point.image->color(colors::white.withAlpha(in ? p : 1 - p));
            point.image->node().localScale(Vec3{in ? 0.3f + 0.4f * p : 0.7f - 0.4f * p});
        }
        co_await endOfFrame();
    }
    // The loop's last frame falls short of p = 1, so the end values are set outright.
    if (point.image) {
        point.image->color(colors::white.withAlpha(in ? 1.f : 0.f));
        point.image->node().localScale(Vec3{in ? 0.7f : 0.3f});
    }
    point.isAnimating = false;
}

void NotificationWidget::Prepare(NotificationType newType, const std::string& text) {
    notificationType = newType;
    if (notificationLabel) {
        notificationLabel->text(text);
        notificationLabel->enabled(true);
    }
    if (notificationBG) notificationBG->enabled(true);
    // With the default durations a NEAR_PASS banner shown at 10 s starts fading at 12 and goes off
    // just after 12.5; the other type starts fading at once.
    dissappearTime = Time::time() + (newType == NotificationType::NEAR_PASS ? activeDuration : 0.f);
    isDissapearing = false;
    enabled(true);
    if (widget) widget->color(colors::white);
}

void NotificationWidget::update() {
    const float now = Time::time();
    if (dissappearTime < now) {
        isDissapearing = true;
        if (widget) {
            widget->color(lerp(colors::white, transparentColor,
                               clamp01((now - dissappearTime) / dissappearDuration)));
        }
    }
    if (isDissapearing && now > dissappearTime + dissappearDuration) {
        if (const auto hud = race::InGameController::instance()) hud->disableNotification();
        isDissapearing = false;
        enabled(false);
    }
}

}  // namespace menus
