/*
 * Keeps a map from path to texture and hands out shared pointers to its entries. Defining a path
 * again swaps the entry, so whoever holds the earlier pointer keeps the earlier picture until the
 * path is looked up again.
 */
#include "engine/render/named_textures.h"

#include <map>

#include "engine/core/static.h"

namespace engine::render {

namespace {

Static<std::map<std::string, TexturePtr, std::less<>>> defined;

}  // namespace

void NamedTextures::define(const std::string& path, int width, int height, Texture::Painter painter,
                           TextureOptions options) {
    (*defined)[path] = std::make_shared<Texture>(width, height, std::move(painter), options);
}

bool NamedTextures::isDefined(std::string_view path) {
    return defined->find(path) != defined->end();
}

TexturePtr NamedTextures::find(std::string_view path) {
    const auto found = defined->find(path);
    return found == defined->end() ? nullptr : found->second;
}

}  // namespace engine::render
