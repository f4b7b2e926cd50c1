#pragma once

// The typefaces behind `Text`: finding a glyph along the fall-backs, measuring it on the CPU and
// rasterising it at a pixel size.

#include <optional>

#include "engine/render/bitmap.h"
#include "engine/ui/text.h"

namespace engine::ui::fonts {

/// A glyph of one of the loaded faces; `face` is below 0 when no face has the character.
struct Glyph {
    int face = -1;
    unsigned index = 0;

    explicit operator bool() const { return face >= 0; }
    bool operator==(const Glyph&) const = default;
};

/// In sizes of the font, from the baseline; the descender is below 0.
struct LineMetrics {
    float ascender, descender;
};

Glyph find(Font font, char32_t character);
/// How far the pen moves past it, in sizes of the font.
float advance(Glyph glyph);
LineMetrics metrics(Font font);

/// Where a glyph puts ink, in sizes of the font from the pen on the baseline, y up; all 0 for
/// a glyph that draws nothing, such as a space.
struct Ink {
    float left = 0, bottom = 0, right = 0, top = 0;
};
Ink ink(Glyph glyph);

/// White, with the coverage in all four channels (alpha premultiplied). `left` and `top` place
/// its top left corner from the pen on the baseline, in pixels with y up.
struct Raster {
    render::Bitmap bitmap;
    int left = 0, top = 0;
};
Raster rasterize(Glyph glyph, int pixelSize);

}  // namespace engine::ui::fonts
