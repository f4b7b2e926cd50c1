#pragma once

#include <memory>
#include <string>

#include "engine/prelude.h"

namespace engine::render {
class Camera;
class Material;
class TextMesh;
class Texture;
}  // namespace engine::render

namespace menus {

/// A board in the showroom that shows another app of ours, its picture and its name; a tap on it
/// opens the app's page while the player looks its way.
class BillboardController : public SceneSingleton<BillboardController> {
public:
    Ref<Node> billboard;
    std::shared_ptr<render::Material> picture;  // the board's face
    Ref<render::TextMesh> textMesh;
    Ref<render::Camera> viewer;  // the showroom's camera
    Vec2 faceSize{3.2f, 1.8f};   // the face in its own plane, centred on the node
    bool boxCollider = false;    // whether a tap is taken

    static inline Static<std::shared_ptr<render::Texture>> texture;
    static inline Static<std::string> textureHash;

    void updateTexture();
    /// A tap on the screen, at pixels from the bottom left.
    void tapped(Vec2 pointer);

private:
    void onEnable() override;
    void start() override { updateTexture(); }
    void update() override;
    void show(bool on);
};

/// The name as the board has room for it: its first 25 characters.
std::string boardName(std::string_view name);

}  // namespace menus
