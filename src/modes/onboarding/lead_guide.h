#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

namespace engine {
class JsonReader;
}
namespace engine::ui {
class RectTransform;
}

namespace modes {

/// The guide's stages, each with the places where its pointer stands for the menus' moments.
struct TrainerControllerScriptObject {
    struct EventNode {
        std::string NodeName;  // the moment: "Maingarage", "Buy", "Upgrade", ...
        Vec3 NodePos{0};       // from the middle of a 1280 x 720 screen, y up; z is not read
    };
    struct Event {
        std::string EventName;  // the stage
        std::vector<EventNode> Nodes;
    };
    std::vector<Event> trainerList;

    /// Checked whole: every stage and moment named once, every place on the screen.
    static TrainerControllerScriptObject read(const engine::JsonReader& guide);
    /// From assets/catalogues/guide.json.
    static TrainerControllerScriptObject load();

    const Event* stage(std::string_view name) const;
};

/// Where a place of the guide stands on a screen of that shape: across, the places spread with
/// the width; up and down, the canvas is the same height at every shape.
Vec2 guidePlace(Vec3 nodePos, Vec2 screenSize);

/// The guide that walks a new player from the home screen into the garage, to a first bike and
/// its first upgrade, and later, after a second career win, back for another upgrade. The menus
/// announce their moments, and the pointer goes where the current stage puts it for that moment.
/// The stage is the preference "LeadLevel".
class newTrainerController : public Component {
public:
    Ref<Node> UICamera;        // not read
    Ref<Node> ControllPlane;   // the pointer, moved to each moment's place
    Ref<Node> ControllPlane2;  // not read
    Ref<Node> endButton;       // ends the guide; shown with the pointer
    TrainerControllerScriptObject scriptObject;

    static inline const std::string firstStage = "noviceGuide", secondStage = "RacingToUpgrade";

    /// None outside the menu.
    static newTrainerController* Instanct();

    void StartEvent(const std::string& eventName);
    void EndEvent();
    /// Ends the stage on show for good.
    void LeadEnd();
    void otherTips();
    void sske(ui::RectTransform* rect);

private:
    void onEnable() override;
    void showPointer(bool on);

    static inline Static<Ref<newTrainerController>> instanct;
};

}  // namespace modes
