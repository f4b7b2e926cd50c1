/*
 * Turns a bike or traffic template into a still texture: both getCarTexture overloads go through
 * picture, getVehicleTexture goes straight to still, and still does the shared work. It places the
 * model under carPosTransform, lets the caller's function strip and paint it, takes the snapshot
 * with camOrtho and destroys the model, all within one call. carGO and carController hold the
 * model only for that time and are emptied once the picture is taken.
 */
#include "menus/showcase/multi_player_render_camera.h"

#include "app/application_controller.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "modes/multiplayer/match_records.h"
#include "race/bike/car_controller.h"
#include "race/traffic/ai_controller.h"

namespace menus {
namespace {

// Falls back on the first entry for an index outside the list: with three paints, 2 gives the
// third, while 3 or -1 gives the first. The list must not be empty, since front() would have
// nothing to return; picture checks that before each call.
template <class Item>
const Item& entry(const std::vector<Item>& items, int index) {
    return index >= 0 && index < int(items.size()) ? items[std::size_t(index)] : items.front();
}

// Each node carries its own layer, so setting the root alone would leave the parts below it on
// their old ones.
void putOnLayer(Node& root, int layer) {
    root.forEach([layer](Node& each) { each.layer = layer; });
}

}  // namespace

std::shared_ptr<render::Texture> MultiPlayerRenderCamera::getCarTexture(
    const std::string& carModel) {
    return picture(carModel, 0, 0, 0, 360, 340);
}

std::shared_ptr<render::Texture> MultiPlayerRenderCamera::getCarTexture(
    const modes::MultiPlayerCarData& carData) {
    return picture(carData.CarModel, carData.ColorID, carData.DecalID, carData.TireID, 600, 570);
}

std::shared_ptr<render::Texture> MultiPlayerRenderCamera::getVehicleTexture(
    const std::string& vehicleName) {
    return still("Traffic/" + vehicleName, 360, 340, [](Node& made) {
        // A racer's vehicle drives itself and carries its rider: the picture is of the machine.
        if (auto* racer = made.get<race::AIController>()) racer->enabled(false);
        if (Node* rider = made.findDescendant("rider")) rider->setActive(false);
        for (Node* lamp : {made.findDescendant("headlight"), made.findDescendant("stoplight")}) {
            if (lamp) lamp->setActive(false);
        }
    });
}

std::shared_ptr<render::Texture> MultiPlayerRenderCamera::picture(const std::string& model,
                                                                  int color, int decal, int tire,
                                                                  int width, int height) {
    return still("Cars/" + model, width, height, [&](Node& made) {
        carController = made.get<race::CarController>();
        if (!carController) return;
        carController->enabled(false);
        carController->SetLights(false);
        if (carController->stoplight) carController->stoplight->setActive(false);
        const app::CarData& bike = app::ApplicationController::getCarWithModel(model);
        if (!bike.availableColors.empty())
            carController->setColor(entry(bike.availableColors, color));
        if (!bike.availableDecals.empty())
            carController->setDecal(entry(bike.availableDecals, decal));
        if (!bike.availableTires.empty()) carController->setTires(entry(bike.availableTires, tire));
    });
}

std::shared_ptr<render::Texture> MultiPlayerRenderCamera::still(
    const std::string& path, int width, int height, const std::function<void(Node&)>& dress) {
    if (!carPosTransform || !camOrtho || !Templates::isDefined(path)) return nullptr;
    // What already stands at the spot as its first child would otherwise be in the picture too.
    if (carPosTransform->childCount() > 0) carPosTransform->child(0).setActive(false);
    Node& made = Templates::instantiate(path, carPosTransform.get());
    carGO = made;
    made.localPosition(Vec3{0});
    made.localRotation(noRotation);
    putOnLayer(made, snapshotLayer);
    // Runs before still returns, so the functions handed in may hold references to their caller's
    // arguments.
    dress(made);
    auto taken = camOrtho->snapshot(width, height);
    engine::destroy(made);
    carGO = {};
    carController = {};
    return taken;
}

}  // namespace menus
