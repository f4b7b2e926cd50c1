/*
 * Turns pictures between encoded bytes and plain RGBA rows, and shrinks them for the levels of
 * detail. `decode` first reads the claimed size from the header and refuses a large picture before
 * SDL_image allocates for it. Both loaders end in `take`, which brings whatever SDL made into the
 * one layout used here.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine::render {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
using Stream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

constexpr std::uint32_t largestSide = 4096;

// The stream reads the bytes where they lie, so they must outlive it.
Stream streamOf(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose};
}

// Takes ownership of the surface and frees it on every path. Null, the loader's sign of failure,
// becomes none.
std::optional<Bitmap> take(SDL_Surface* loaded) {
    const Surface original{loaded, SDL_FreeSurface};
    if (!original) return std::nullopt;
    const Surface rgba{SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0),
                       SDL_FreeSurface};
    if (!rgba) return std::nullopt;
    Bitmap bitmap{rgba->w, rgba->h};
    const auto rowSize = std::size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so `pitch` can exceed the row size, and the rows are copied one by
        // one.
        std::memcpy(&bitmap.bytes[y * rowSize], static_cast<char*>(rgba->pixels) + y * rgba->pitch,
                    rowSize);
    }
    return bitmap;
}

// Bytes past the end count as 0xFF, so a header that is cut short claims a huge side and is
// refused: four missing bytes give 4294967295.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
        value = value << 8 | (i < bytes.size() ? std::uint8_t(bytes[i]) : 0xFF);
    }
    return value;
}

/// The longer side that the header claims, read before any memory is given to the picture.
std::optional<std::uint32_t> claimedSide(std::string_view bytes) {
    // In a PNG the width stands at byte 16 and the height at byte 20.
    if (bytes.starts_with("\x89PNG"))
        return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    // Walks the JPEG segments. A length counts its own two bytes but not the marker's: from 2, a
    // length of 16 leads to 20. Each step is at least 2, so the walk ends.
    for (std::size_t at = 2; at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        // These markers open the frame header, with the height 5 bytes on and the width 7. Other
        // segments are stepped over.
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
        }
    }
    return std::nullopt;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), bytes(std::size_t(width) * std::size_t(height) * 4) {
    // The vector starts out as zeros, so a clear fill is done already; an empty picture has no
    // first pixel to set.
    if (fill == colors::clear || bytes.empty()) return;
    set(0, 0, fill);
    // Spreads the first pixel: byte 4 copies byte 0, byte 8 copies byte 4, and so on. It works
    // only forwards, byte by byte.
    for (std::size_t i = 4; i < bytes.size(); ++i) bytes[i] = bytes[i - 4];
}

Bitmap Bitmap::halved() const {
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    // The clamps matter only for a side of 1, where the pair 0 and 1 becomes 0 and 0. With a width
    // of 5, columns 0 to 3 make two pixels and column 4 is left out.
    const auto column = [this](int x) { return std::min(x, width - 1); };
    const auto row = [this](int y) { return std::min(y, height - 1); };
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* top = &bytes[std::size_t(row(2 * y)) * std::size_t(width) * 4];
        const std::uint8_t* bottom = &bytes[std::size_t(row(2 * y + 1)) * std::size_t(width) * 4];
        for (int x = 0; x < half.width; ++x) {
            const std::size_t left = std::size_t(column(2 * x)) * 4,
                              right = std::size_t(column(2 * x + 1)) * 4;
            for (std::size_t c = 0; c < 4; ++c, ++out) {
                // The 2 added below rounds to nearest: 10, 10, 10 and 12 sum to 42, and 44 / 4
                // gives 11. Four times 255 still gives 255.
                const int sum =
                    top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c];
                *out = std::uint8_t((sum + 2) / 4);
            }
        }
    }
    return half;
}

Color Bitmap::at(int x, int y) const {
    const std::uint8_t* p = &bytes.at(std::size_t(y * width + x) * 4);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Bitmap::set(int x, int y, Color color) {
    std::uint8_t* p = &bytes.at(std::size_t(y * width + x) * 4);
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        *p++ = std::uint8_t(clamp01(channel) * 255 + 0.5f);
    }
}

std::string Bitmap::encodePng() const {
    // The surface borrows `bytes` without copying; the cast is there because SDL asks for a
    // mutable pointer.
    const Surface surface{
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    // A memory stream cannot grow, so the room is reserved beforehand: 64 by 64 pixels get 16384 +
    // 4096 + 4096 bytes. The unused end is cut off below.
    std::string png(bytes.size() + bytes.size() / 4 + 4096, '\0');
    const Stream stream{SDL_RWFromMem(png.data(), int(png.size())), SDL_RWclose};
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error(SDL_GetError());
    png.resize(std::size_t(SDL_RWtell(stream.get())));
    return png;
}

std::optional<Bitmap> Bitmap::decode(std::string_view encoded) {
    // An unknown header counts as 4097 and is refused like a picture too large; a side of exactly
    // 4096 passes.
    if (claimedSide(encoded).value_or(largestSide + 1) > largestSide) return std::nullopt;
    // The 0 leaves closing to the temporary stream, which lives until the end of this statement.
    return take(IMG_Load_RW(streamOf(encoded).get(), 0));
}

std::optional<Bitmap> Bitmap::fromSvg(std::string_view svg, int width, int height) {
    if (svg.empty()) return std::nullopt;
    return take(IMG_LoadSizedSVG_RW(streamOf(svg).get(), width, height));
}

}  // namespace engine::render
