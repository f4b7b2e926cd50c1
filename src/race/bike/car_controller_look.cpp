/*
 * Dresses the bike by writing to its materials and child nodes, and seats a rider whose limbs are
 * tied to points on the bike. Paint and decal touch different properties of one body material, so
 * either may be set first. SetRider creates the rider, aims its solver, hands the same points to
 * its RiderController and stores that controller, which hideRider needs later. Parts that a bike
 * may lack, such as its lamp or mirrors, are tested and skipped.
 */
#include "app/car_data.h"
#include "engine/render/environment.h"
#include "engine/render/named_textures.h"
#include "engine/scene/limb_solver.h"
#include "race/bike/car_controller.h"
#include "race/bike/rider_controller.h"
#include "race/road/mirrors.h"

// The bike's paint, lights and mirrors, and the rider on its saddle.

namespace race {

namespace {

void paintSurface(render::Material& material, Color main, Color spec, float reflection) {
    material.color = main;
    material.set("_SpecColor", spec);
    material.set("_Reflection", reflection);
    // Gloss runs from 0.5 for a matt surface to 1 for a reflection of 1, so even dull paint keeps
    // some shine.
    material.set("_Gloss", reflection * 0.5f + 0.5f);
}

}  // namespace

void CarController::setColor(const app::CarColor& color) {
    if (bodyColorMat)
        paintSurface(*bodyColorMat, color.mainColor, color.specColor, color.reflection);
}

void CarController::setDecal(const app::CarDecal& decal) {
    if (!bodyColorMat) return;
    // Folder "0" stands for no decal. Going back to the plain shader is enough, as the decal's
    // texture and colour are set again with the next one; a folder "3" loads "Decals/3/decal".
    if (decal.folder == "0") {
        bodyColorMat->shader = render::Shader::Paint;
        return;
    }
    bodyColorMat->shader = render::Shader::PaintWithDecal;
    bodyColorMat->set("_DecalTex",
                      render::NamedTextures::find("Decals/" + decal.folder + "/decal"));
    bodyColorMat->set("_DecalColor", decal.color);
}

void CarController::setTires(const app::CarTire& tire) {
    if (tireColorMat) paintSurface(*tireColorMat, tire.mainColor, tire.specColor, tire.reflection);
}

// The lamp itself always shows; only its beam is switched.
void CarController::SetLights(bool state) {
    if (!headlight) return;
    if (auto* beam = headlight->getInChildren<render::SpotLight>()) beam->enabled(state);
}

void CarController::SetMirrors(bool state) {
    if (mirrors) mirrors->setActive(state);
}

// Only a bike prepared for the race answers: the garage's own stay as the garage set them.
void CarController::qualityChanged(int level) {
    // Mirrors show only on the player's bike and from level 2 up; every other raced bike has them
    // switched off.
    if (inGame) SetMirrors(carType == CarType::PLAYER && level > 1);
}

// Each call instantiates a further rider, so call it once per bike. It needs bodyTransform, and
// steeringTransform too if the rider has a solver; carTransform may be absent, and the bike's own
// node then serves as the root of the searches.
RiderController& CarController::SetRider() {
    Node& rider =
        Templates::instantiate("Driver/" + enumName(carData().rider), bodyTransform.get());
    rider.localScale(Vec3{1});
    rider.localPosition(Vec3{0});
    rider.localRotation(noRotation);
    // The player's own glasses look past the rider, not at the sleeve beside them.
    if (carType == CarType::PLAYER) {
        rider.forEach([](Node& each) { each.layer = MirrorReflection::ownRiderLayer; });
    }
    Node& root = carTransform ? *carTransform : node();
    if (auto* solver = rider.getInChildren<engine::LimbSolver>()) {
        // The spine follows its target only in part, at a weight of 0.3, while hands and feet
        // below get 1 and so hold their places in full.
        solver->spine.target = root.findDescendant("spineIK");
        solver->spine.positionWeight = 0.3f;
        solver->spine.tolerance = 0.5f;
        for (auto [limb, name] : {std::pair{&solver->rightHand, "rightHandIK"},
                                  std::pair{&solver->leftHand, "leftHandIK"}}) {
            // The hands' targets are sought under the steering, so that they turn with the bars;
            // the feet's are sought under the body and lean with it.
            limb->target = steeringTransform->findDescendant(name);
            limb->positionWeight = limb->rotationWeight = 1;
            limb->bendWeight = 0.5f;
        }
        for (auto [limb, name] : {std::pair{&solver->rightFoot, "rightFootIK"},
                                  std::pair{&solver->leftFoot, "leftFootIK"}}) {
            limb->target = bodyTransform->findDescendant(name);
            limb->positionWeight = limb->rotationWeight = 1;
            limb->bendWeight = 0.5f;
        }
        solver->look.target = root.findDescendant("lookIK");
        solver->look.weight = solver->look.headWeight = 1;
        solver->look.body = 0.1f;
        solver->look.eyesWeight = 0.5f;
    }
    auto& controller = rider.require<RiderController>();
    controller.carController = *this;
    controller.pelvisPivot = bodyTransform->findDescendant("pelvisPos");
    controller.spinePivot = root.findDescendant("spineIK");
    controller.leftFootPivot = bodyTransform->findDescendant("leftFootIK");
    controller.rightFootPivot = bodyTransform->findDescendant("rightFootIK");
    controller.lookatPivot = root.findDescendant("lookIK");
    controller.camPivot = camPivot;
    riderController = controller;
    return controller;
}

// Rider and dashboard are shown in turn: hiding the one switches the other on.
void CarController::hideRider(bool hide) {
    if (riderController) riderController->HideRider(hide);
    if (dashboardTransform) dashboardTransform->setActive(hide);
}

}  // namespace race
