#pragma once

#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

namespace engine::render {

struct TextureOptions {
    bool repeats = false;
    bool mipmaps = false;
};

/// A picture for drawing with. (0, 0) is its top left corner. Nothing is painted or sent to GL
/// until it is first drawn, so a game that only steps pays nothing for it.
class Texture {
public:
    using Painter = std::function<Bitmap()>;

    explicit Texture(Bitmap bitmap, TextureOptions options = {});
    /// `painter` is called when the pixels are first needed, and must give this size.
    Texture(int width, int height, Painter painter, TextureOptions options = {});
    Texture(const Texture&) = delete;
    virtual ~Texture();

    int width() const { return size.x; }
    int height() const { return size.y; }
    /// Replaces part of the picture.
    void update(int x, int y, const Bitmap& patch);
    virtual unsigned glName();
    /// Six faces about a point, sampled by direction, in place of one picture.
    virtual bool isCube() const { return false; }

private:
    glm::ivec2 size;
    Painter painter;
    TextureOptions options;
    unsigned name = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine::render
