#include "menus/showcase/multi_player_render_camera.h"

#include "app/application_controller.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "modes/multiplayer/match_records.h"
#include "race/bike/car_controller.h"

namespace menus {
namespace {

template <class Item>
const Item& entry(const std::vector<Item>& items, int index) {
    return index >= 0 && index < int(items.size()) ? items[std::size_t(index)] : items.front();
}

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

std::shared_ptr<render::Texture> MultiPlayerRenderCamera::picture(const std::string& model,
                                                                  int color, int decal, int tire,
                                                                  int width, int height) {
    const std::string path = "Cars/" + model;
    if (!carPosTransform || !camOrtho || !Templates::isDefined(path)) return nullptr;
    if (carPosTransform->childCount() > 0) carPosTransform->child(0).setActive(false);
    Node& made = Templates::instantiate(path, carPosTransform.get());
    carGO = made;
    carController = made.get<race::CarController>();
    made.localPosition(Vec3{0});
    made.localRotation(noRotation);
    putOnLayer(made, snapshotLayer);
    if (carController) {
        carController->enabled(false);
        carController->SetLights(false);
        if (carController->stoplight) carController->stoplight->setActive(false);
        const app::CarData& bike = app::ApplicationController::getCarWithModel(model);
        if (!bike.availableColors.empty())
            carController->setColor(entry(bike.availableColors, color));
        if (!bike.availableDecals.empty())
            carController->setDecal(entry(bike.availableDecals, decal));
        if (!bike.availableTires.empty()) carController->setTires(entry(bike.availableTires, tire));
    }
    auto still = camOrtho->snapshot(width, height);
    engine::destroy(made);
    carGO = {};
    carController = {};
    return still;
}

}  // namespace menus
