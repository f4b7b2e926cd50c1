#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine::render {

/// Pictures registered by path, such as "Driver/Textures/body_v1", and painted by code the first
/// time they are drawn. A path is a key here and never reaches the file system.
class NamedTextures {
public:
    /// A later definition of the same path replaces the earlier one.
    static void define(const std::string& path, int width, int height, Texture::Painter painter,
                       TextureOptions options = {});
    static bool isDefined(std::string_view path);
    /// The same texture at every call, or none for a path that was never defined.
    static TexturePtr find(std::string_view path);
};

}  // namespace engine::render
