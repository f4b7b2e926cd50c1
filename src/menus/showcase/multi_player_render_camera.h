#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/prelude.h"

namespace engine::render {
class Camera;
class Texture;
}  // namespace engine::render

namespace race {
class CarController;
}

namespace modes {
struct MultiPlayerCarData;
}

namespace menus {

/// Takes still pictures of a bike on a clear ground, for cards and offers, from a spot of its own
/// that no other camera looks at.
class MultiPlayerRenderCamera : public SceneSingleton<MultiPlayerRenderCamera> {
public:
    static constexpr int snapshotLayer = 30;

    Ref<Node> carPosTransform;
    Ref<render::Camera> camOrtho;
    Ref<Node> carGO;
    Ref<race::CarController> carController;

    /// 360 by 340, in the bike's first paint, decal and tire. None for a model with no bike.
    std::shared_ptr<render::Texture> getCarTexture(const std::string& carModel);
    /// 600 by 570, as the card says; an index past the bike's lists takes its first entry.
    std::shared_ptr<render::Texture> getCarTexture(const modes::MultiPlayerCarData& carData);
    /// 360 by 340: a rival's machine, the template "Traffic/" + name, in its own paint and without
    /// its rider, as the player's bike is taken. None for a name with no such template.
    std::shared_ptr<render::Texture> getVehicleTexture(const std::string& vehicleName);

private:
    std::shared_ptr<render::Texture> picture(const std::string& model, int color, int decal,
                                             int tire, int width, int height);
    /// Places the template at the spot, lets `dress` finish it, and takes the still.
    std::shared_ptr<render::Texture> still(const std::string& path, int width, int height,
                                           const std::function<void(Node&)>& dress);
};

}  // namespace menus
