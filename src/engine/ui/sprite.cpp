/*
 * Looks up pictures by name, reads their size and border from the root tag of their SVG, and draws
 * them at the pixel size asked for. What is read is kept by name, so later questions about a
 * sprite's size, border or existence do not go back to the file. `rasterize` starts from that
 * stored text and makes a new bitmap at each call. Staged pictures take another path: they are
 * decoded from a file into a texture, kept by path, and their size is that of the texture.
 */
#include "engine/ui/sprite.h"

#include <fmt/format.h>

#include <map>
#include <regex>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite_store.h"

namespace engine::ui {
namespace sprites {
namespace {

Static<std::map<std::string, Info, std::less<>>> infos;
Static<std::map<std::string, render::TexturePtr, std::less<>>> stagedPictures;

/// The value of an attribute of the root element, as written.
std::optional<std::string> attribute(std::string_view svg, std::string_view name) {
    const auto root = svg.find("<svg");
    if (root == svg.npos) return std::nullopt;
    const auto end = svg.find('>', root);
    const std::string_view tag = svg.substr(root, end - root);
    for (auto at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        // The name must follow white space and be followed at once by an equals sign. Looking for
        // "width" in a tag with stroke-width="2" width="64" passes over the first and returns 64.
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        const auto equals = at + name.size();
        if (!starts || equals + 1 >= tag.size() || tag[equals] != '=') continue;
        const char quote = tag[equals + 1];
        const auto close = tag.find(quote, equals + 2);
        if (close == tag.npos) return std::nullopt;
        return std::string(tag.substr(equals + 2, close - equals - 2));
    }
    return std::nullopt;
}

std::vector<float> numbers(const std::string& text) {
    std::vector<float> list;
    for (const std::string& piece : split(replaceAll(text, ",", " "), ' ')) {
        // Pieces that are not numbers are dropped, so the list can be shorter than the text
        // suggests and callers check its length.
        if (auto number = parseNumber(piece)) list.push_back(float(*number));
    }
    return list;
}

Info read(const std::string& name) {
    Info info;
    const std::string path = "pictures/" + name + ".svg";
    if (!Assets::exists(path)) return info;
    info.svg = Assets::bytes(path);
    info.exists = true;
    const auto width = attribute(info.svg, "width"), height = attribute(info.svg, "height");
    if (width && height) {
        info.size = {float(parseNumber(*width).value_or(0)),
                     float(parseNumber(*height).value_or(0))};
    }
    // Reached when either attribute is missing or does not parse, which counts as 0. A view box
    // lists its left, top, width and height, so the last two give the size.
    if (info.size.x <= 0 || info.size.y <= 0) {
        const std::vector<float> box = numbers(attribute(info.svg, "viewBox").value_or(""));
        if (box.size() == 4) info.size = {box[2], box[3]};
    }
    if (const auto border = attribute(info.svg, "data-border")) {
        const std::vector<float> sides = numbers(*border);
        if (sides.size() == 1) info.border = Edges::all(sides[0]);
        if (sides.size() == 4) info.border = {sides[0], sides[1], sides[2], sides[3]};
        if (sides.size() != 1 && sides.size() != 4) {
            // The border keeps its default in this case.
            Log::error("{}: data-border takes one number or four", path);
        }
    }
    return info;
}

}  // namespace

const Info& info(const std::string& name) {
    auto known = infos->find(name);
    // A name with no file is kept as well, so a picture added later under it is not noticed. The
    // returned reference stays valid as others are added, since a map does not move its entries.
    if (known == infos->end()) known = infos->emplace(name, read(name)).first;
    return known->second;
}

void premultiply(render::Bitmap& bitmap) {
    for (std::size_t i = 0; i + 3 < bitmap.bytes.size(); i += 4) {
        const unsigned alpha = bitmap.bytes[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Adding 127 rounds to the nearest: 100 at alpha 128 becomes 50, and at alpha 255 a
            // colour is unchanged. Running this twice on one bitmap would darken its translucent
            // pixels.
            bitmap.bytes[i + c] = std::uint8_t((bitmap.bytes[i + c] * alpha + 127) / 255);
        }
    }
}

std::optional<render::Bitmap> rasterize(const std::string& name, glm::ivec2 pixels) {
    const Info& picture = info(name);
    if (!picture.exists || pixels.x <= 0 || pixels.y <= 0) return std::nullopt;
    // Drawn to the stretched shape: the root is given the pixel size, with a view box that fills
    // it whatever its shape.
    std::string svg = picture.svg;
    const auto root = svg.find("<svg");
    const auto end = svg.find('>', root);
    if (root != std::string::npos && end != std::string::npos) {
        static const std::regex sized{
            R"(\s(width|height|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*'))"};
        // The old attributes have to go first, since XML does not allow the same one twice in a
        // tag. The white space at the start of the pattern spares names such as stroke-width.
        std::string tag = std::regex_replace(svg.substr(root + 4, end - root - 4), sized, "");
        std::string added = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")",
                                        pixels.x, pixels.y);
        if (!attribute(svg, "viewBox")) {
            // Without a view box the drawing would not scale with the new size. A picture of 64 by
            // 32 drawn at 128 by 128 gets "0 0 64 32", so it is stretched by 2 across and by 4
            // upwards.
            added += fmt::format(R"( viewBox="0 0 {} {}")", picture.size.x, picture.size.y);
        }
        svg = svg.substr(0, root + 4) + added + tag + svg.substr(end);
    }
    auto bitmap = render::Bitmap::fromSvg(svg, pixels.x, pixels.y);
    if (!bitmap) return std::nullopt;
    if (bitmap->width != pixels.x || bitmap->height != pixels.y) {
        // Centred in the size asked for, if the picture insisted on its shape.
        render::Bitmap fitted(pixels.x, pixels.y);
        const int dx = (pixels.x - bitmap->width) / 2, dy = (pixels.y - bitmap->height) / 2;
        for (int y = 0; y < bitmap->height; ++y) {
            for (int x = 0; x < bitmap->width; ++x) {
                // A bitmap larger than the size asked for makes the offsets negative, and this
                // test then crops it evenly on both sides.
                if (x + dx >= 0 && x + dx < pixels.x && y + dy >= 0 && y + dy < pixels.y) {
                    fitted.set(x + dx, y + dy, bitmap->at(x, y));
                }
            }
        }
        bitmap = std::move(fitted);
    }
    premultiply(*bitmap);
    return bitmap;
}

}  // namespace sprites

Sprite Sprite::staged(std::string path) {
    auto known = sprites::stagedPictures->find(path);
    if (known == sprites::stagedPictures->end()) {
        render::TexturePtr texture;
        const auto bytes = readFile(Assets::staged(path));
        if (auto bitmap = bytes ? render::Bitmap::decode(*bytes) : std::nullopt) {
            texture = std::make_shared<render::Texture>(std::move(*bitmap));
        } else {
            Log::error("There is no picture {}", path);
        }
        // A failure is stored too, as a null texture, so a missing picture is tried and logged
        // once for each path.
        known = sprites::stagedPictures->emplace(path, texture).first;
    }
    return Sprite(known->second);
}

bool Sprite::exists() const {
    return pixels || (!key.empty() && sprites::info(key).exists);
}

Vec2 Sprite::size() const {
    if (pixels) return {float(pixels->width()), float(pixels->height())};
    return key.empty() ? Vec2{0} : sprites::info(key).size;
}

Edges Sprite::border() const {
    // Only SVG pictures can carry a border; one made from a texture has none.
    return key.empty() || pixels ? Edges{} : sprites::info(key).border;
}

}  // namespace engine::ui
