#pragma once

#include <memory>
#include <string>

#include "engine/ui/geometry.h"

namespace engine::render {
class Texture;
using TexturePtr = std::shared_ptr<Texture>;
}  // namespace engine::render

namespace engine::ui {

/// Names a picture, cheaply: it is drawn only when it is shown, and at the size at which it is.
class Sprite {
public:
    /// None: an image then shows its plain colour.
    Sprite() = default;
    /// "icons/coin" is assets/pictures/icons/coin.svg, whose width and height are canvas units. The
    /// root's `data-border="left bottom right top"` (or one number for all) is its nine-slice
    /// border.
    Sprite(std::string name) : key(std::move(name)) {}
    Sprite(const char* name) : key(name) {}
    Sprite(render::TexturePtr texture) : pixels(std::move(texture)) {}
    /// A PNG that the build put beside the program: "flags/de.png".
    static Sprite staged(std::string path);

    explicit operator bool() const { return !key.empty() || pixels; }
    bool operator==(const Sprite& other) const {
        return key == other.key && pixels == other.pixels;
    }
    const std::string& name() const { return key; }
    const render::TexturePtr& texture() const { return pixels; }
    /// False when its file is missing.
    bool exists() const;
    /// Its natural size.
    Vec2 size() const;
    Edges border() const;

private:
    std::string key;
    render::TexturePtr pixels;
};

}  // namespace engine::ui
