#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::render {

/// A picture in memory: RGBA, 8 bits a channel, alpha not premultiplied, the top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = colors::clear);

    Color at(int x, int y) const;
    void set(int x, int y, Color color);
    std::string encodePng() const;
    /// The next smaller level of detail: each side halved, rounding down but never below 1, and
    /// each pixel the mean of the two by two it covers (one column or row fewer at an edge).
    Bitmap halved() const;

    /// From PNG or JPEG bytes; none if they are neither, or the picture is too large to be ours.
    static std::optional<Bitmap> decode(std::string_view encoded);
    /// Draws an SVG to fit this size, keeping its shape; 0 and 0 give its own size.
    static std::optional<Bitmap> fromSvg(std::string_view svg, int width = 0, int height = 0);
};

}  // namespace engine::render
