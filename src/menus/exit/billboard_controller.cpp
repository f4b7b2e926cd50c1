/*
 * Puts the first of the synced exit apps on the showroom board and opens its page when the board
 * is tapped. updateTexture runs at the start and whenever the app list or the settings change;
 * update passes pointer releases to tapped, which casts a ray from the camera onto the board's
 * plane. The picture and its hash are static, so they outlast one controller and serve the next
 * without another load.
 */
#include "menus/exit/billboard_controller.h"

#include "app/application_controller.h"
#include "app/utilities.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "menus/exit/exit_controller.h"
#include "menus/navigation/menu_controller.h"
#include "menus/store/store_controller.h"

namespace menus {

std::string boardName(std::string_view name) {
    // Cut by code points rather than bytes, so a letter of several bytes is not split.
    std::u32string letters = engine::decodeUtf8(name);
    if (letters.size() > 25) letters.resize(25);
    return engine::encodeUtf8(letters);
}

void BillboardController::onEnable() {
    listen(app::SyncedData::exitAppsChanged, &BillboardController::updateTexture);
    listen(app::SyncedData::settingsReady, &BillboardController::updateTexture);
}

// Visibility and the tap flag change together, so a hidden board takes no taps.
void BillboardController::show(bool on) {
    if (billboard) billboard->setActive(on);
    boxCollider = on;
}

void BillboardController::updateTexture() {
    const auto& apps = app::ApplicationController::instance()->syncedData.exitApps;
    if (apps.empty()) {
        show(false);
        return;
    }
    const app::ExitApp& first = apps.front();
    if (first.image.empty() || first.name.empty()) return;
    const std::string hash = app::Utilities::md5(first.image);
    if (*textureHash != hash) {
        app::Utilities::loadImageWithCache(
            first.image, *this,
            [self = Ref<BillboardController>(*this), hash](std::shared_ptr<render::Texture> got) {
                // Twice the icon limit: up to 2048 pixels a side.
                const bool usable = got && got->width() <= largestIconSide * 2 &&
                                    got->height() <= largestIconSide * 2;
                if (!self || !usable) return;  // a failed download leaves the board as it was
                if (self->picture) self->picture->texture = got;
                texture = got;
                // Set on success alone, so after a failed load the hash still differs and the next
                // updateTexture tries again.
                textureHash = hash;
                self->show(true);
            });
    } else if (*texture) {
        if (picture) picture->texture = *texture;
        show(true);
    }
    if (textMesh) textMesh->text = boardName(first.name);
}

void BillboardController::update() {
    if (boxCollider && engine::Input::wasPointerReleased())
        tapped(engine::Input::pointerPosition());
}

void BillboardController::tapped(Vec2 pointer) {
    if (!boxCollider || !billboard || !viewer) return;
    if (*MenuController::menuState != app::MenuState::CARSELECT) return;
    // A tap meant for the store or for a control on the screen is theirs, not the board's.
    if (StoreController::isOpen() || ui::hitTest(pointer)) return;
    const float yaw = viewer->node().eulerAngles().y;
    // The board can be tapped while the camera's yaw is within 70 degrees either side of 177.
    if (yaw <= 107 || yaw >= 247) return;
    const render::Ray ray = viewer->screenPointToRay(pointer);
    const Vec3 normal = billboard->forward(), centre = billboard->position();
    const float facing = glm::dot(ray.direction, normal);
    // A ray almost parallel to the board has no usable crossing, and the division below would blow
    // up.
    if (std::abs(facing) < 1e-4f) return;
    const float along = glm::dot(centre - ray.origin, normal) / facing;
    // Zero or less means that the plane lies behind the ray's start.
    if (along <= 0) return;
    const Vec3 hit = billboard->inverseTransformPoint(ray.origin + along * ray.direction);
    // Measured from the centre in the board's own axes: a face of 3.2 by 1.8 takes x up to 1.6 and
    // y up to 0.9 either way.
    if (std::abs(hit.x) > faceSize.x / 2 || std::abs(hit.y) > faceSize.y / 2) return;
    const auto& apps = app::ApplicationController::instance()->syncedData.exitApps;
    if (!apps.empty()) engine::System::openUrl(apps.front().url);
}

}  // namespace menus
