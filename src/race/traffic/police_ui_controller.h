#pragma once

#include <array>

#include "engine/prelude.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace race {

struct PoliceReport;

/// The police panel of a chase: lights that brighten as the nearest police car closes in from
/// behind, the chase's level, the cars shaken off, and how many of each rank are on the road.
class PoliceUIController : public SceneSingleton<PoliceUIController> {
public:
    /// Lights of a car `distance` behind the bike: full when level with it, none from 80 on.
    static float lightsOpacity(float distance);

    // Set by the screen's builder.
    Ref<Node> policeContainer;
    Ref<ui::CanvasGroup> policeLights;
    Ref<ui::Image> difficultyFG;
    Ref<ui::Text> difficultyLabel, eliminatedValueLabel;
    std::array<Ref<Node>, 3> badges;  // one for each rank
    std::array<Ref<ui::Text>, 3> badgeValues;

    void UpdatePoliceCursors();

private:
    void start() override;
    void update() override { UpdatePoliceCursors(); }
    void showCounts(const PoliceReport& report);
};

}  // namespace race
