/*
 * Shows a line of text in the scene as one textured quad. `collect` compares the text and anchor
 * with those last built and calls `rebuild` when they differ, which measures the line, sets up a
 * texture that `paint` fills, and makes a quad to fit. Colour and size are applied at each
 * `collect`, so changing them repaints nothing.
 */
#include "engine/render/text_mesh.h"

#include "engine/core/text.h"
#include "engine/render/draw_list.h"
#include "engine/ui/font.h"

namespace engine::render {
namespace {

/// The line is painted at this many pixels for each em, and shrinks or grows with the distance.
constexpr int pixelsPerEm = 64;
constexpr ui::Font face = ui::Font::Bold;

/// Its width, in ems.
float measure(std::u32string_view line) {
    float width = 0;
    for (const char32_t each : line) {
        const auto glyph = ui::fonts::find(face, each);
        // A character without a glyph takes half an em. `paint` leaves the same gap, and the two
        // must agree or the line would not fit its bitmap.
        width += glyph ? ui::fonts::advance(glyph) : 0.5f;
    }
    return width;
}

/// White letters whose coverage is their alpha, on a clear ground.
Bitmap paint(std::u32string_view line, int width, int height, float baseline) {
    Bitmap bitmap{width, height};
    // Starts one pixel in, which leaves a clear border; `rebuild` adds two pixels to each
    // dimension for it.
    float pen = 1;
    for (const char32_t each : line) {
        const auto glyph = ui::fonts::find(face, each);
        if (!glyph) {
            pen += 0.5f * pixelsPerEm;
            continue;
        }
        const auto raster = ui::fonts::rasterize(glyph, pixelsPerEm);
        const int left = int(pen) + raster.left, top = int(baseline) - raster.top;
        for (int y = 0; y < raster.bitmap.height; ++y) {
            for (int x = 0; x < raster.bitmap.width; ++x) {
                const int px = left + x, py = top + y;
                // A glyph may reach beyond its advance, so pixels outside the bitmap are dropped.
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                const float coverage = raster.bitmap.at(x, y).a;
                // Where neighbouring letters overlap, the stronger coverage wins, so the empty
                // corner of one does not erase the edge of another.
                if (coverage > bitmap.at(px, py).a)
                    bitmap.set(px, py, colors::white.withAlpha(coverage));
            }
        }
        pen += ui::fonts::advance(glyph) * pixelsPerEm;
    }
    return bitmap;
}

}  // namespace

TextMesh::TextMesh(std::string shown) : text(std::move(shown)) {
    material = makeMaterial({.shader = Shader::Unlit, .blend = Blend::Alpha});
}

void TextMesh::rebuild() {
    // Recorded before anything else, so an empty line is not rebuilt at every `collect`. It leaves
    // no mesh, and `collect` then draws nothing.
    built = text;
    builtAnchor = anchor;
    mesh.reset();
    const std::u32string line = decodeUtf8(text);
    if (line.empty()) return;
    const auto metrics = ui::fonts::metrics(face);
    const float widthEms = measure(line), heightEms = metrics.ascender - metrics.descender;
    const int width = ceilToInt(widthEms * pixelsPerEm) + 2;
    const int height = ceilToInt(heightEms * pixelsPerEm) + 2;
    const float baseline = 1 + metrics.ascender * pixelsPerEm;
    auto texture = std::make_shared<Texture>(
        width, height, [=] { return paint(line, width, height, baseline); },
        TextureOptions{.mipmaps = true});

    // Works on a copy, so others that share the old material keep their texture, while its
    // remaining settings carry over.
    auto look = std::make_shared<Material>(*material);
    look->shader = Shader::Unlit;
    look->blend = Blend::Alpha;
    look->texture = std::move(texture);
    material = std::move(look);

    MeshData quad = MeshData::quad({float(width) / pixelsPerEm, float(height) / pixelsPerEm});
    // An anchor of 0 moves the quad right by half its width, 0.5 leaves it in place, and 1 moves
    // it left by half.
    const float shift = (0.5f - anchor) * float(width) / pixelsPerEm;
    MeshData placed;
    placed.append(quad, glm::translate(Mat4{1}, Vec3{shift, 0, 0}));
    mesh = makeMesh(std::move(placed));
}

void TextMesh::collect(DrawList& list) {
    if (text != built || anchor != builtAnchor) rebuild();
    if (!mesh) return;
    material->color = color;
    // Size scales the quad in its own space, before the node's transform applies.
    const Mat4 model = node().localToWorld() * glm::scale(Mat4{1}, Vec3{size});
    const Bounds world = mesh->bounds().transformed(model);
    if (!list.inView(world)) return;
    list.add(mesh, model, material, glm::distance(world.center(), list.view().eye));
}

}  // namespace engine::render
