#pragma once

// The pictures behind `Sprite`: what their files say, and their pixels at a given size.

#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/ui/geometry.h"

namespace engine::ui::sprites {

struct Info {
    bool exists = false;
    std::string svg;
    Vec2 size{0};
    Edges border;
};

/// Read once and kept.
const Info& info(const std::string& name);
/// Drawn to fill exactly this many pixels, with alpha premultiplied.
std::optional<render::Bitmap> rasterize(const std::string& name, glm::ivec2 pixels);
void premultiply(render::Bitmap& bitmap);

}  // namespace engine::ui::sprites
