/*
 * Turns characters into glyphs, and glyphs into measurements and bitmaps, through one FreeType
 * library that is started on first use. `find` picks the face and index that the other functions
 * take. Measurements are made once at a fixed large size and cached as fractions of the em, while
 * `rasterize` works at the real pixel size and caches nothing. Both set the size on the same
 * shared faces.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/static.h"
#include "engine/platform/files.h"

namespace engine::ui::fonts {
namespace {

// The order must match `faceFiles`; the values also index the opened faces and are stored in
// `Glyph::face`.
enum Face { regular, bold, heading, icons, chinese, faceCount };

constexpr std::array<const char*, faceCount> faceFiles{"fonts/regular.ttf", "fonts/bold.ttf",
                                                       "fonts/heading.ttf", "fonts/icons.ttf",
                                                       "fonts/chinese.ttc"};

/// Sizes are measured at this many pixels to the em, unhinted, and scaled.
constexpr int measuringSize = 256;

// Owns the FreeType handles and the caches. A face is opened when first asked for, so a font file
// that no search reaches is never read.
class Library {
public:
    Library() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    }
    // A copy would release the same handles twice.
    Library(const Library&) = delete;
    ~Library() {
        // Faces go before the library that made them; those never opened are still null.
        for (FT_Face face : faces) {
            if (face) FT_Done_Face(face);
        }
        FT_Done_FreeType(library);
    }

    FT_Face face(int which) {
        FT_Face& face = faces.at(std::size_t(which));
        if (!face) {
            const std::string path = Assets::staged(faceFiles.at(std::size_t(which))).string();
            if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
                // Left null, so that the destructor skips it and a later call tries the file
                // again.
                face = nullptr;
                throw std::runtime_error("cannot read the font " + path);
            }
            FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        }
        return face;
    }

    // Both measurement caches are keyed by face and glyph index, but `found` by font and
    // character.
    std::unordered_map<std::uint64_t, float> advances;
    std::unordered_map<std::uint64_t, Ink> inks;
    std::unordered_map<std::uint64_t, Glyph> found;

private:
    FT_Library library = nullptr;
    std::array<FT_Face, faceCount> faces{};
};

Static<std::shared_ptr<Library>> loaded;

Library& library() {
    if (!*loaded) *loaded = std::make_shared<Library>();
    return **loaded;
}

// The faces to search, in order. The first also supplies the line metrics of the font.
std::array<int, 3> chainOf(Font font) {
    switch (font) {
        case Font::Regular: return {regular, chinese, icons};
        case Font::Bold: return {bold, chinese, icons};
        case Font::Heading: return {heading, chinese, icons};
        case Font::Icons: return {icons, regular, chinese};
    }
    return {regular, chinese, icons};
}

// The face fills the upper 32 bits and the value the lower, so pairs never collide: face 1 with
// value 65 gives 4294967361.
std::uint64_t keyOf(int face, std::uint32_t value) {
    return std::uint64_t(face) << 32 | value;
}

}  // namespace

Glyph find(Font font, char32_t character) {
    Library& fonts = library();
    const std::uint64_t key = keyOf(int(font), std::uint32_t(character));
    if (auto known = fonts.found.find(key); known != fonts.found.end()) return known->second;
    Glyph glyph;
    for (const int face : chainOf(font)) {
        // FreeType returns index 0 for a character that the face lacks, which moves the search on
        // to the next face.
        if (const FT_UInt index = FT_Get_Char_Index(fonts.face(face), FT_ULong(character))) {
            glyph = {face, index};
            break;
        }
    }
    // A miss is stored too, with face -1, so the chain is not searched again for it.
    fonts.found.emplace(key, glyph);
    return glyph;
}

float advance(Glyph glyph) {
    if (!glyph) return 0;
    Library& fonts = library();
    const std::uint64_t key = keyOf(glyph.face, glyph.index);
    if (auto known = fonts.advances.find(key); known != fonts.advances.end()) return known->second;
    FT_Face face = fonts.face(glyph.face);
    // The size belongs to the shared face and `rasterize` may have changed it, so it is set before
    // each load.
    FT_Set_Pixel_Sizes(face, 0, measuringSize);
    float width = 0;
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        // FreeType counts in 64ths of a pixel: an advance of 8192 is 128 pixels, or 0.5 of the em.
        // A glyph that fails to load is cached with width 0.
        width = float(face->glyph->advance.x) / 64.f / measuringSize;
    }
    fonts.advances.emplace(key, width);
    return width;
}

Ink ink(Glyph glyph) {
    if (!glyph) return {};
    Library& fonts = library();
    const std::uint64_t key = keyOf(glyph.face, glyph.index);
    if (auto known = fonts.inks.find(key); known != fonts.inks.end()) return known->second;
    FT_Face face = fonts.face(glyph.face);
    FT_Set_Pixel_Sizes(face, 0, measuringSize);
    Ink found;
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        const FT_Glyph_Metrics& m = face->glyph->metrics;
        const float scale = 1.f / 64.f / measuringSize;
        found.left = float(m.horiBearingX) * scale;
        found.top = float(m.horiBearingY) * scale;
        found.right = found.left + float(m.width) * scale;
        // The bearing is to the top edge, so the bottom lies a height below it: top 0.5 and height
        // 0.75 give -0.25, below the baseline.
        found.bottom = found.top - float(m.height) * scale;
    }
    fonts.inks.emplace(key, found);
    return found;
}

LineMetrics metrics(Font font) {
    FT_Face face = library().face(chainOf(font)[0]);
    const auto em = float(face->units_per_EM);
    return {float(face->ascender) / em, float(face->descender) / em};
}

Raster rasterize(Glyph glyph, int pixelSize) {
    Raster raster;
    if (!glyph || pixelSize <= 0) return raster;
    FT_Face face = library().face(glyph.face);
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return raster;
    }
    // This bitmap belongs to the face and is overwritten by its next glyph, so the pixels are
    // copied out.
    const FT_Bitmap& source = face->glyph->bitmap;
    raster.left = face->glyph->bitmap_left;
    raster.top = face->glyph->bitmap_top;
    raster.bitmap = render::Bitmap(int(source.width), int(source.rows));
    for (int y = 0; y < int(source.rows); ++y) {
        // Rows are `pitch` bytes apart, which can be more than the width.
        const unsigned char* row = source.buffer + y * source.pitch;
        for (int x = 0; x < int(source.width); ++x) {
            std::uint8_t* pixel = &raster.bitmap.bytes[std::size_t(y * int(source.width) + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = row[x];
        }
    }
    return raster;
}

}  // namespace engine::ui::fonts
