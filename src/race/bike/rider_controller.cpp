/*
 * Poses and dresses the rider on a bike's saddle. start() notes the spine's resting place, seats
 * the pelvis on its pivot and puts on the suit; update() then eases dirFactor towards the steering
 * and derives the offsets of pelvis and spine from it. HideRider() and ToggleRenderers() share the
 * visible flag, so that a blink can't bring back a head that the view has hidden.
 */
#include "race/bike/rider_controller.h"

#include <string>

#include "app/car_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/named_textures.h"
#include "engine/render/texture.h"
#include "race/bike/car_controller.h"

namespace race {

bool RiderController::isHeadPart(std::string_view name) {
    return name.find("_helm") != std::string_view::npos ||
           name.find("streetbiker_head") != std::string_view::npos ||
           name.find("eye") != std::string_view::npos;
}

void RiderController::HideRider(bool hide) {
    visible = !hide;
    for (const Ref<Node>& part : renderers) {
        // Parts outside the head are switched on whichever way the call goes, so this also ends a
        // blink that stopped with them off.
        if (part) part->setActive(!(hide && isHeadPart(part->name)));
    }
}

void RiderController::ToggleRenderers() {
    for (const Ref<Node>& part : renderers) {
        if (!part) continue;
        if (!visible && isHeadPart(part->name)) {
            part->setActive(false);
        } else {
            part->setActive(!part->activeSelf());
        }
    }
}

void RiderController::start() {
    // update() measures the fold from spineBasePos, so it has to be taken before the spine is
    // first moved.
    if (spinePivot) spinePos = spineBasePos = spinePivot->localPosition();
    if (riderPelvis && pelvisPivot) {
        riderPelvis->position(pelvisPivot->position());
        riderPelvis->rotation(pelvisPivot->rotation());
    }
    if (carController) {
        const std::string suit = std::to_string(carController->carData().suitIndex);
        dress(bodyMaterial, "Driver/Textures/body_v" + suit);
        dress(helmetMaterial, "Driver/Textures/helmet_v" + suit);
    }
}

/// Gives the part's material, a copy of its own, the texture registered at `path`.
void RiderController::dress(const Ref<Node>& part, const std::string& path) {
    auto* shown = part ? part->get<render::MeshRenderer>() : nullptr;
    const render::TexturePtr texture = render::NamedTextures::find(path);
    // A missing part, material or texture leaves the look of the template in place.
    if (!shown || !shown->material || !texture) return;
    auto dressed = std::make_shared<render::Material>(*shown->material);
    dressed->texture = texture;
    shown->material = dressed;
}

void RiderController::update() {
    if (!carController) return;
    const CarController& bike = *carController;
    const float dt = Time::deltaTime();
    const float xRotationFactor = bike.carData().xRotationFactor;
    const float p = editMode ? 2.f / 3 : clamp01(bike.currentSpeed / 150);
    if (editMode && bike.bodyTransform) {
        const float r = bike.bodyTransform->localEulerAngles().z;
        dirFactor = lerp(dirFactor, (r > 90 ? 360 - r : r) / 10, dt * 5);
    } else {
        dirFactor = lerp(dirFactor, bike.steeringAngle, dt * 10);
    }
    if (riderPelvis && pelvisPivot) {
        const Vec3 at = pelvisPivot->localPosition();
        riderPelvis->localPosition({at.x + xRotationFactor * dirFactor * 0.005f, at.y, at.z});
    }
    if (editMode) {
        if (riderPelvis && pelvisPivot) {
            riderPelvis->position(pelvisPivot->position());
            riderPelvis->rotation(pelvisPivot->rotation());
        }
        return;
    }
    if (!spinePivot) return;
    // Lifting the front wheel straightens the rider: a frontLiftDuration of 0.2 leaves 1 - 0.6 =
    // 0.4 of the fold, and a third or more leaves none.
    const float tuck = clamp01(1 - 3 * bike.frontLiftDuration);
    const Vec3 fold = spinePivot->localRotation() * Vec3{0, 0, 1} * bike.carData().riderFoldFactor *
                      tuck * p * 0.6f;
    // Built on the base place and not on the current one, so that the fold doesn't add up from
    // frame to frame. The steering alone sets x; fold.x is dropped.
    spinePos = {xRotationFactor * -dirFactor * 0.01f, spineBasePos.y + fold.y,
                spineBasePos.z + fold.z};
    spinePivot->localPosition(lerp(spinePivot->localPosition(), spinePos, dt * 10));
}

}  // namespace race
