#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace race {

class CarController;

/// The race's head-up display: speed, score, distance, the multiplier and the timers, the
/// near-pass pop-ups, the cracked visor and the 3-2-1 countdown that starts the run.
class InGameController : public SceneSingleton<InGameController> {
public:
    // Set by the scene.
    Ref<Node> container, brokenGlassLeftGO, brokenGlassRightGO;
    Ref<ui::Text> timerLabel, scoreValueLabel, multiplierValueLabel, speedValueLabel,
        speedUnitLabel, highSpeedValueLabel, distanceValueLabel, distanceUnitLabel,
        wrongLaneValueLabel;
    Ref<ui::RectTransform> scoreRect, speedRect, distanceRect, nearPassContainer;
    Ref<ui::Image> multiplierBG, multiplierFG, highSpeedBG, wrongLaneBG;
    /// The banner for a near pass or a ride against the traffic, and its line; nothing in the
    /// race prepares it yet.
    Ref<ui::Image> notificationBG;
    Ref<ui::Text> notificationLabel;
    std::vector<Ref<ui::Text>> nearPassTexts;  // used in turn

    bool scoreMultiplierIsActive = false, highSpeedIsActive = false, wrongWayIsActive = false;
    /// Below quality 2 the figures are written five times a second at most.
    bool isUIUpdatesLimited = false;
    bool speedUnitKMH = true;
    /// Light green: the channels 117, 206 and 130 of 255.
    Color nearPassColor = rgb(0x75ce82);
    Color greenColor{0.3f, 0.73f, 0, 1};  // a badge's ground while it shows
    /// Where a panel's anchored x stands while its badge shows and while it does not; the scene
    /// sets them to its own layout.
    float badgeShownX = -65, badgeHiddenX = 2;

    static inline Static<float> nextUIUpdate;  // scaled seconds
    static inline Static<int> currentNearPassIndex;
    /// The countdown has begun, and it has shown "go".
    static inline Event<> screenTimerBegan, screenTimerEnded;

    void speedUnitChanged(bool newUnit);
    void hideUI();
    void displayUI();
    /// 3, 2, 1, go, on real time; "go" releases the run.
    void startTimer();
    /// `direction` is +1 for a vehicle passed on the right, -1 on the left.
    void playNearMissAnimation(float direction, float score);
    /// Only from the saddle, and above the lowest quality.
    void displayBrokenGlass(bool isLeft);
    /// The banner has faded: it leaves the screen.
    void disableNotification();

private:
    void onEnable() override;
    void start() override;
    void update() override;

    void refreshFigures();
    void refreshBadges();
    /// Shows or hides a badge beside its panel, on green, when its condition changes.
    void setBadge(bool& isShowing, bool shouldShow, ui::RectTransform* panel, ui::Image* ground);
    void reportLevelStart() const;
    Vec2 nearPassStart(float direction) const;

    Routine countdown();
    /// Shows the text, holds it, fades and shrinks it, and holds on until `after` seconds from
    /// the start of the fade.
    Routine countTo(std::string text, float hold, float fade, float after);
    Routine riseAndFade(Ref<ui::Text> text, Vec2 from);
    Routine fadeGlass(Ref<Node> glass);

    Ref<CarController> carController;
};

}  // namespace race
