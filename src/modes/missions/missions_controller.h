#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine::ui {
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace modes {

/// The menu screen of the mission ladder: a tall picture with a point for each mission, the ring
/// on the current one, the chosen mission's card, and the button that starts the current mission.
class MissionsController : public SceneSingleton<MissionsController> {
public:
    static bool isOpen();

    // Set by the scene.
    Ref<Node> container;
    Ref<Node>
        racePoints;  // a child for each mission, named by its id, with "line", "bg", "selected"
    Ref<Node> missionInfoContainer;
    Ref<ui::RectTransform> mapRing;
    Ref<ui::ScrollView> mapScroll;
    Ref<ui::Image> mapImage;
    Ref<ui::Text> infoMissionTitle, infoMissionDescription, infoMissionMap, infoMissionPrize;
    Ref<Node> buttonRace, buttonLock, buttonDone;
    float mapBackgroundHeigth = 3000;
    Color racePointLocked, racePointCurrent, racePointDone, racePointLine;

    /// The normalised height that the ladder scrolls to; -1 while it stands.
    float mapScrollPos = -1;

    void display();
    void hide();
    void OnButtonBackClicked();
    void buttonRaceClicked(int id);
    /// Always the current mission, whichever point is chosen.
    void OnButtonStartMission();
    void buttonGotoCurrentMission();
    void scrollBeginDrag() { mapScrollPos = -1; }

    /// The normalised height that brings a point at `y` of a picture `height` tall to the middle
    /// of a window `window` tall; the foot for a point in the lowest half window.
    static float scrollTarget(float y, float height, float window);

private:
    void update() override;
    void refreshPoints();
    void showMission(int id);
    void scrollToPoint(Node& point);
    void loadSceneDelayed();
    Node* pointOf(int id) const;
};

}  // namespace modes
