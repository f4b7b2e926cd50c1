#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

namespace race {

class CarController;

/// The rider on a bike's saddle, on the root of a "Driver/" template: dresses in the bike's suit,
/// leans with the steering, folds forward with speed and blinks with the bike.
class RiderController : public Component {
public:
    // Set by the template.
    bool editMode = false;  // poses from the body's roll in place of the steering
    Ref<Node> riderPelvis, leftHand, rightHand, headPivot;
    std::vector<Ref<Node>> renderers;  // the mesh parts; the head's have "_helm" or "eye" names
    Ref<Node> bodyMaterial, helmetMaterial;

    // Set when seated.
    Ref<CarController> carController;
    Ref<Node> pelvisPivot, spinePivot, leftFootPivot, rightFootPivot, lookatPivot, camPivot;

    /// True while the head is shown.
    bool isVisible() const { return visible; }
    void HideRider(bool hide);
    /// One step of the blink.
    void ToggleRenderers();

    /// A part of the head, which the views from the saddle hide.
    static bool isHeadPart(std::string_view name);

private:
    void start() override;
    static void dress(const Ref<Node>& part, const std::string& path);
    void update() override;
    /// After the bike has leant.
    int priority() const override { return 0; }

    Vec3 spinePos{0}, spineBasePos{0};
    float dirFactor = 0;  // the steering, eased
    bool visible = true;
};

}  // namespace race
