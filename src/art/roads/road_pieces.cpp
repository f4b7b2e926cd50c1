/*
 * Builds the landscape along a road as tiles laid end to end, each running from z = 0 to L with
 * the road in the middle of x. `roadTile` chooses the colours, seeds the scatter from the design,
 * and hands the tile to the function for its landscape, which adds detailed pieces to `scenery`
 * and coarse ones to `far`. A landmark is often built apart and merged at the end, so that it can
 * be mirrored. Random numbers are drawn in sequence, so an extra draw shifts what is scattered
 * after it. The horizon and the train are separate shapes that need no tile.
 */
#include "art/roads/road_pieces.h"

#include <cmath>

#include "art/kit/shading.h"
#include "art/kit/solids.h"

namespace art {

namespace {

// The wires, rails and barriers run from 0 to L so that they meet the next tile. The telegraph
// poles also need L to be a multiple of 30.
constexpr float L = tileLength;

/// The colours of a landscape.
struct Palette {
    // `paletteOf` fills these by position, so a new colour in between has to be added to each of
    // its lists.
    Color asphalt, shoulder, ground, groundFar, accent;
};

// The village has no case of its own and takes the default colours.
Palette paletteOf(Landscape landscape) {
    switch (landscape) {
        case Landscape::Desert:
            return {rgb(0x4a4442), rgb(0xb08a5a), rgb(0xd6a66a), rgb(0xc58f55), rgb(0xa4482a)};
        case Landscape::Winter:
            return {rgb(0x3d4148), rgb(0xc9d2dc), rgb(0xeef3f8), rgb(0xdde6ef), rgb(0x2d4a3a)};
        case Landscape::City:
            return {rgb(0x34373c), rgb(0x8c8f94), rgb(0x6f7378), rgb(0x5d6166), rgb(0x3a6ea5)};
        default: return {rgb(0x3a3d42), rgb(0x7d7563), rgb(0x5f9a3c), rgb(0x4f8a35), rgb(0xb5352c)};
    }
}

const Finish whiteMark{.color = rgb(0xf1f1ea)};
const Finish lampHead{.color = rgb(0xfff1c8), .glow = 1};
// By day a warm reflection; after dark the lamps behind it.
const Finish windowLit{.color = rgb(0xb7a27a), .gloss = 0.7f, .glow = 1};
const Finish darkGlass{.color = rgb(0x243448), .gloss = 0.8f};
const Finish concrete{.color = rgb(0xa8a9a6)};
const Finish metal{.color = rgb(0xc3c8cd), .gloss = 0.5f};

/// A round pool of lamp light on the ground, brightest under the lamp.
Shape pool(float radius) {
    // The texture must be mapped while the disc is still centred on the origin: its centre gets
    // (0.5, 0.5) and a rim point at x = radius gets u = 1. Move it afterwards.
    return disc(radius, 12).paint(rgb(0xffc978, 0.6f)).mapTexture([radius](Vec3 at) {
        return Vec2{at.x, at.z} / (2 * radius) + 0.5f;
    });
}

/// Scatter that is the same on every machine and every run.
class Scatter {
public:
    // One seed gives one sequence. Adding, removing or reordering calls changes the look of a tile
    // from that point on.
    explicit Scatter(int seed) : generator(std::uint64_t(seed) * 7919u + 17u) {}
    float between(float low, float high) { return generator.range(low, high); }
    float side() { return generator.value() < 0.5f ? -1.f : 1.f; }

private:
    engine::RandomGenerator generator;
};

Shape road(const Palette& palette) {
    // `plane` is centred on the origin, so half the length is added to make it start at z = 0.
    Shape made = plane({2 * roadHalfWidth, L}, 1, 4).paint(palette.asphalt).move({0, 0, L / 2});
    for (float side : {-1.f, 1.f}) {
        // The shoulder is 1.6 wide, so its middle lies 0.8 beyond the asphalt's edge. The small
        // heights, 0.005 here and 0.012 for the markings, keep the layers from flickering through
        // each other.
        made.add(plane({1.6f, L}, 1, 4)
                     .paint(palette.shoulder)
                     .move({side * (roadHalfWidth + 0.8f), 0.005f, L / 2}));
        made.add(plane({0.18f, L}).paint(whiteMark).move({side * 6.15f, 0.012f, L / 2}));
    }
    // Three broken lines divide the road into four lanes between the edge lines.
    for (float x : {-2.975f, 0.f, 2.975f}) {
        // Each dash runs from z to z + 3.5, the first from 1.5 to 5. Where L is a multiple of 10,
        // the rhythm carries on into the next tile.
        for (float z = 1.5f; z < L; z += 10)
            made.add(plane({0.14f, 3.5f}).paint(whiteMark).move({x, 0.012f, z + 1.75f}));
    }
    return made;
}

Shape ground(const Palette& palette, Landscape landscape) {
    Shape made;
    for (float side : {-1.f, 1.f}) {
        // 140 wide and starting where the shoulder ends, 1.6 beyond the road. It lies 0.02 below
        // zero, so that the road, fields and ice cover it.
        Shape strip =
            plane({140, L}, 6, 3).move({side * (roadHalfWidth + 1.6f + 70), -0.02f, L / 2});
        // Painting replaces colours and shading multiplies them, so the paint comes first. The
        // strip must also be in place already, as the shade depends on the distance from the road.
        strip.paint(palette.ground).shade([&](Vec3 at) {
            // No change up to 10 from the middle of the road, half the change at 70 and all of it
            // at 130.
            const float away = clamp01((std::abs(at.x) - 10) / 120);
            return lerp(colors::white, Color{0.82f, 0.85f, 0.82f}, away);
        });
        made.add(strip);
    }
    if (landscape == Landscape::City) {
        for (float side : {-1.f, 1.f}) {
            // A pavement from 1.6 to 5.6 beyond the road's edge, with its top at about 0.25.
            made.add(box({4, 0.25f, L})
                         .paint(concrete)
                         .move({side * (roadHalfWidth + 3.6f), 0.12f, L / 2}));
        }
    }
    return made;
}

/// Posts or barriers along both edges, which give the sense of speed.
Shape edges(Landscape landscape) {
    Shape made;
    const float x = roadHalfWidth + 1.8f;
    for (float side : {-1.f, 1.f}) {
        // The city has an unbroken barrier instead of a rail on posts, so the rest of the loop is
        // skipped.
        if (landscape == Landscape::City) {
            made.add(box({0.35f, 0.8f, L}, 0.05f).paint(concrete).move({side * x, 0.4f, L / 2}));
            continue;
        }
        // The rail runs the full tile while the posts stand every 6 from z = 2, slightly behind
        // it.
        made.add(beam({side * x, 0.62f, 0}, {side * x, 0.62f, L}, {0.08f, 0.3f}).paint(metal));
        for (float z = 2; z < L; z += 6) {
            const Finish post =
                landscape == Landscape::Winter ? Finish{rgb(0xe2601e)} : Finish{rgb(0x4b4e52)};
            made.add(box({0.12f, 0.85f, 0.12f}).paint(post).move({side * (x + 0.12f), 0.42f, z}));
        }
    }
    return made;
}

/// A broadleaf tree `h` tall; the far one is a few faces of crown on no trunk.
Shape tree(float h, Color leaves, bool far = false) {
    if (far)
        return ellipsoid({h * 0.28f, h * 0.36f, h * 0.28f}, 4)
            .paint(leaves)
            .move({0, h * 0.62f, 0});
    // The near crown reaches from 0.32 h to 0.98 h and hides the top of the trunk at 0.5 h. The
    // far crown also ends at 0.98 h, so both forms are equally tall.
    Shape made = cylinder({0, 0, 0}, {0, h * 0.5f, 0}, 0.18f, 5).paint(rgb(0x5a3d26));
    made.add(ellipsoid({h * 0.28f, h * 0.33f, h * 0.28f}, 7).paint(leaves).move({0, h * 0.65f, 0}));
    // A second, darker crown low on one side, so that the outline is not a ball on a stick.
    made.add(ellipsoid({h * 0.2f, h * 0.22f, h * 0.2f}, 6)
                 .paint(leaves * Color{0.8f, 0.85f, 0.8f})
                 .move({h * 0.14f, h * 0.5f, h * 0.08f}));
    return made;
}

// Three cones overlap, based at 0.2, 0.45 and 0.7 h and each 0.4 h tall, so the near tree ends at
// 1.1 h. The far one is a single cone of height h without snow.
Shape pine(float h, bool snowy, bool far = false) {
    if (far) return cone({0, 0, 0}, {0, h, 0}, h * 0.3f, 0, 4).paint(rgb(0x23503a));
    Shape made = cylinder({0, 0, 0}, {0, h * 0.3f, 0}, 0.2f, 5).paint(rgb(0x4a3222));
    for (int i = 0; i < 3; ++i) {
        const float base = h * (0.2f + 0.25f * float(i)), r = h * (0.3f - 0.07f * float(i));
        made.add(cone({0, base, 0}, {0, base + h * 0.4f, 0}, r, 0, 7).paint(rgb(0x23503a)));
        if (snowy)
            made.add(cone({0, base + h * 0.25f, 0}, {0, base + h * 0.4f, 0}, r * 0.4f, 0, 7)
                         .paint(rgb(0xf3f7fb)));
    }
    return made;
}

/// Wooden poles on one side of the road with two wires between them. The poles stand every
/// 30 m from the tile's start, so the wires run on across the seams of tiles.
void telegraphLine(TilePieces& tile, float x, Color wood) {
    // A wire starts at each pole and runs 30 further on, so the last one ends where the next tile
    // puts its first pole. The far version keeps the poles and drops the wires.
    for (float z = 0; z < L; z += 30) {
        tile.scenery.add(cylinder({x, 0, z}, {x, 8, z}, 0.14f, 5).paint(wood));
        tile.scenery.add(box({1.6f, 0.14f, 0.14f}).paint(wood).move({x, 7.5f, z}));
        tile.far.add(box({0.25f, 8, 0.25f}).paint(wood).move({x, 4, z}));
        for (float dx : {-0.7f, 0.7f}) {
            // A wire sags a little between its poles.
            tile.scenery.add(
                tube({{x + dx, 7.6f, z}, {x + dx, 7.1f, z + 15}, {x + dx, 7.6f, z + 30}}, 0.025f, 3,
                     Ends::Open)
                    .paint(rgb(0x26282c)));
        }
    }
}

/// Low bushes and tufts near the road's edge, which stream past at speed.
void verge(TilePieces& tile, Scatter& scatter, Color leaves, int count, float height) {
    // A bush is centred 0.4 r above the ground, so the lower part of it is buried and no gap shows
    // beneath. Bushes go into `scenery` alone, as they are too small to matter far off.
    for (int i = 0; i < count; ++i) {
        const float side = scatter.side(), z = scatter.between(0, L);
        const float r = scatter.between(0.5f, 1.1f) * height;
        tile.scenery.add(ellipsoid({r * 1.3f, r, r * 1.2f}, 5)
                             .paint(leaves * Color{scatter.between(0.85f, 1.1f)})
                             .move({side * scatter.between(9.4f, 13), r * 0.4f, z}));
    }
}

Shape house(Vec3 size, Color wall, Color roof) {
    // Built standing on y = 0 with its middle at the origin, so callers need give only a place on
    // the ground.
    Shape made = box(size, 0.05f).paint(wall).move({0, size.y / 2, 0});
    made.add(extrude({{-size.z / 2 - 0.3f, 0}, {0, size.y * 0.55f}, {size.z / 2 + 0.3f, 0}},
                     size.x + 0.4f)
                 .turn({0, 90, 0})
                 .paint(roof)
                 .move({0, size.y, 0}));
    for (float side : {-1.f, 1.f}) {
        // The pane is 0.05 thick and centred 0.01 outside the wall, so it stands out by 0.035 and
        // its back is sunk in the wall.
        made.add(box({0.05f, 0.9f, 0.8f})
                     .paint(windowLit)
                     .move({side * (size.x / 2 + 0.01f), size.y * 0.55f, 0}));
    }
    return made;
}

Shape streetLamp(float side, Shape& lamplight) {
    // The post stands 2.4 beyond the road's edge and the arm reaches 2.3 back, which leaves the
    // lamp head 0.1 outside the edge.
    const float x = side * (roadHalfWidth + 2.4f);
    Shape made = cylinder({x, 0, 0}, {x, 7.5f, 0}, 0.1f, 6).paint(rgb(0x3c4046));
    made.add(beam({x, 7.4f, 0}, {x - side * 2.2f, 7.6f, 0}, {0.12f, 0.12f}).paint(rgb(0x3c4046)));
    made.add(box({0.5f, 0.16f, 0.3f}).paint(lampHead).move({x - side * 2.3f, 7.5f, 0}));
    lamplight.add(pool(5).move({x - side * 2.3f, 0.03f, 0}));
    return made;
}

/// A flat panel on a wall that faces `outward`: two triangles where a box would take twelve.
Shape panel(Vec3 size, Vec3 outward) {
    // `outward` should be a unit vector along an axis. The kept face stays half the thickness in
    // front of the panel's centre, so a panel 0.05 thick shows its face 0.025 further out.
    return box(size).removeFaces(
        [outward](Vec3, Vec3 normal) { return glm::dot(normal, outward) < 0.5f; });
}

/// A tower whose front to the road is `facing` (-1 or 1 across x). Its back and its foot are never
/// seen from the road, so they are left out.
Shape tower(Scatter& scatter, Vec3 size, float facing) {
    // One draw sets the wall between dark and light grey.
    const Color wall = lerp(rgb(0x5d6470), rgb(0xa3a8ae), scatter.between(0, 1));
    // Drops the face that looks away from the road and the one underneath. For `facing` = 1 that
    // is the face toward -x.
    const auto unseen = [facing](Vec3, Vec3 normal) {
        return normal.x * facing < -0.5f || normal.y < -0.5f;
    };
    Shape made = box(size).removeFaces(unseen).paint(wall).move({0, size.y / 2, 0});
    // Floors are 3.5 apart and stop 2 below the roof: a tower of 22 gets rows at 4, 7.5, 11, 14.5
    // and 18.
    for (float y = 4; y < size.y - 2; y += 3.5f) {
        // One draw a floor, shared by the front and the side, so about two floors in three are lit
        // on both at once. Taller towers use more draws.
        const bool lit = scatter.between(0, 1) > 0.35f;
        made.add(panel({0.05f, 1.6f, size.z * 0.84f}, {facing, 0, 0})
                     .paint(lit ? windowLit : darkGlass)
                     .move({facing * (size.x / 2 + 0.01f), y, 0}));
        // Side windows go only on the face toward -z, the one that is seen on the way up the road.
        made.add(panel({size.x * 0.84f, 1.6f, 0.05f}, {0, 0, -1})
                     .paint(lit ? windowLit : darkGlass)
                     .move({0, y, -size.z / 2 - 0.01f}));
    }
    // Some step back to a narrower top; the rest carry their plant room on the roof.
    if (size.y > 30 && scatter.between(0, 1) > 0.4f) {
        // A tower 50 high gets a top 15 high that stands on its roof, from 50 to 65. The lower
        // roof stays in place, since the top covers just part of it.
        const Vec3 top{size.x * 0.6f, size.y * 0.3f, size.z * 0.7f};
        made.add(box(top)
                     .removeFaces(unseen)
                     .paint(wall * Color{0.9f})
                     .move({0, size.y + top.y / 2, 0}));
        made.add(panel({0.05f, top.y * 0.7f, top.z * 0.8f}, {facing, 0, 0})
                     .paint(darkGlass)
                     .move({facing * (top.x / 2 + 0.01f), size.y + top.y / 2, 0}));
    } else {
        made.add(box({size.x * 0.5f, 1.5f, size.z * 0.5f})
                     .removeFaces(unseen)
                     .paint(rgb(0x4a4f57))
                     .move({0, size.y + 0.75f, 0}));
    }
    // A shop front along the street under its awning, lit after dark.
    const Finish shop{.color = rgb(0xd8b070), .gloss = 0.6f, .glow = 1};
    // The shop front reaches from 0.3 to 2.5, and the lowest windows start at 3.2, with the awning
    // between them.
    made.add(panel({0.05f, 2.2f, size.z * 0.9f}, {facing, 0, 0})
                 .paint(shop)
                 .move({facing * (size.x / 2 + 0.02f), 1.4f, 0}));
    made.add(box({0.8f, 0.15f, size.z * 0.9f})
                 .paint(rgb(0x3a3f47))
                 .move({facing * (size.x / 2 + 0.4f), 2.7f, 0}));
    return made;
}

/// A landmark's pieces, added on the side of the road where the design puts them.
void addLandmark(TilePieces& tile, TilePieces landmark, bool otherSide) {
    // The landmark comes by value, so mirroring it doesn't touch the caller's pieces. All three
    // shapes are reflected alike, and `scale` keeps their faces outward. Its `road` is not added.
    if (otherSide) {
        for (Shape* each : {&landmark.scenery, &landmark.far, &landmark.lamplight})
            each->scale({-1, 1, 1});
    }
    tile.scenery.add(landmark.scenery);
    tile.far.add(landmark.far);
    tile.lamplight.add(landmark.lamplight);
}

/// Strips of crop on both sides, clear of the railway on the right.
void fields(TilePieces& tile, Color a, Color b) {
    for (float side : {-1.f, 1.f}) {
        // This is the middle of the first strip. Strips are 12 wide and 13 apart, so the crops
        // begin at 10 on the left but at 23 on the right, which leaves room for the railway.
        const float start = side < 0 ? 16.f : 29.f;
        for (int i = 0; i < 4; ++i) {
            const Shape strip = plane({12, L - 2})
                                    .paint(i % 2 ? a : b)
                                    .move({side * (start + 13 * float(i)), 0.01f, L / 2});
            // The strips are plain rectangles, cheap enough to serve unchanged as the far version.
            tile.scenery.add(strip);
            tile.far.add(strip);
        }
    }
}

/// The railway on the right of the village road: ballast, two rails and flat sleepers.
void railway(TilePieces& tile) {
    // Half the ballast is below ground, so its top is at 0.15. The sleepers show at about 0.2 and
    // the rails reach up to about 0.33, each layer above the last.
    tile.scenery.add(box({5, 0.3f, L}).paint(rgb(0x8a8272)).move({railwayX, 0, L / 2}));
    for (float dx : {-0.7f, 0.7f}) {
        tile.scenery.add(
            beam({railwayX + dx, 0.25f, 0}, {railwayX + dx, 0.25f, L}, {0.1f, 0.15f}).paint(metal));
    }
    for (float z = 0.5f; z < L; z += 1.5f) {
        // Only the top of a sleeper is kept, 2 triangles in place of 12, because there are so many
        // of them.
        tile.scenery.add(
            panel({2.6f, 0.05f, 0.3f}, {0, 1, 0}).paint(rgb(0x5a4532)).move({railwayX, 0.17f, z}));
    }
    // From afar the ballast alone stands for the whole track.
    tile.far.add(box({5, 0.3f, L}).paint(rgb(0x8a8272)).move({railwayX, 0, L / 2}));
}

Shape church(Color wall, Color roof) {
    Shape made = house({8, 6, 14}, wall, roof);
    // The tower reaches from z = -10.5 to -6.5 and so cuts 0.5 into the nave, whose front is at
    // -7.
    made.add(box({4, 13, 4}, 0.05f).paint(wall).move({0, 6.5f, -8.5f}));
    // A cone of four sides has its corners on the axes. Turning it by 45 degrees about the tower's
    // own axis lines it up with the walls: 2.8 * cos 45 is 1.98, against a half width of 2.
    // Without the pivot the spire would swing round the origin.
    made.add(cone({0, 13, -8.5f}, {0, 20, -8.5f}, 2.8f, 0, 4)
                 .turn({0, 45, 0}, {0, 0, -8.5f})
                 .paint(roof));
    made.add(panel({0.05f, 1.4f, 0.9f}, {1, 0, 0}).paint(windowLit).move({2.02f, 10, -8.5f}));
    return made;
}

/// A lane crossing high over the road and the railway on a stone bridge.
void laneBridge(TilePieces& tile) {
    const Finish stone{rgb(0x9a8f7e)}, darkStone{rgb(0x7a7060)};
    // The deck lies between 5.3 and 6.4 and from z = 41.5 to 48.5, between poles at 30 and 60.
    const float z = 45, top = 6.4f;  // clear of the telegraph poles
    tile.scenery.add(
        boxBetween({-16, top - 1.1f, z - 3.5f}, {24, top, z + 3.5f}, 0.1f).paint(stone));
    for (float edge : {-3.3f, 3.3f}) {
        tile.scenery.add(boxBetween({-16, top, z + edge - 0.25f}, {24, top + 1, z + edge + 0.25f})
                             .paint(darkStone));
    }
    // Piers beside both edges of the road and beyond the railway end where the deck begins, at
    // `top` - 1.1.
    for (float x : {-roadHalfWidth - 3, roadHalfWidth + 3.f, railwayX + 4.f}) {
        tile.scenery.add(
            boxBetween({x - 0.9f, 0, z - 3.2f}, {x + 0.9f, top - 1.1f, z + 3.2f}).paint(stone));
    }
    // Earth ramps carry the lane down to the fields on either side.
    for (float side : {-1.f, 1.f}) {
        const float from = side < 0 ? -16.f : 24.f;
        // The outline is a wedge, as high as the deck at its end and falling to the ground 26
        // further out. Its direction changes with `side`, and `extrude` turns the faces outward in
        // either case. The quarter turn lays the slope along x.
        tile.scenery.add(extrude({{0, 0}, {0, top}, {side * 26, 0}}, 8)
                             .turn({0, 90, 0})
                             .paint(rgb(0x55893a))
                             .flat()
                             .move({from, 0, z}));
    }
    // One block stands for the deck with both parapets; piers and ramps are left out.
    tile.far.add(boxBetween({-16, top - 1.1f, z - 3.5f}, {24, top + 1, z + 3.5f}).paint(stone));
}

void powerLine(TilePieces& tile, float z, Finish steel) {
    for (float side : {-1.f, 1.f}) {
        // The right pylon stands further out, at 27 against 18.
        const float x = side * (side < 0 ? 18.f : 27.f);
        tile.scenery.add(cone({x, 0, z}, {x, 22, z}, 1.6f, 0.3f, 4).paint(steel));
        tile.scenery.add(box({7, 0.3f, 0.3f}).paint(steel).move({x, 19, z}));
        tile.scenery.add(box({5, 0.3f, 0.3f}).paint(steel).move({x, 15.5f, z}));
        tile.far.add(cone({x, 0, z}, {x, 22, z}, 1.6f, 0.3f, 4).paint(steel));
    }
    // In spite of its name, `dz` is an offset along x: it picks the point on the arm where a wire
    // hangs. The arm is 7 wide, so 2.8 lies within its half of 3.5.
    for (float dz : {-2.8f, 2.8f}) {
        tile.scenery.add(
            tube({{-18 + dz, 18.6f, z}, {4, 15.5f, z}, {27 + dz, 18.6f, z}}, 0.04f, 3, Ends::Open)
                .paint(rgb(0x30343a)));
    }
}

// Lays down what each village tile shares, then the landmark that `kind` selects: 0 hay, 1 a farm,
// 2 a power line, 3 a hamlet, and otherwise the lane bridge. The landmark comes after the common
// scatter, so its own draws don't disturb the trees and hedges.
void villageTile(TilePieces& tile, TileDesign design, Scatter& scatter) {
    const Color greens[] = {rgb(0x3f7a2c), rgb(0x4e8c34), rgb(0x2f6a2a)};
    const int kind = design.kind, variant = design.variant;
    railway(tile);
    // The farm and the hamlet stand on the land that the crops would cover.
    if (kind != 1 && kind != 3) {
        const Color crops[][2] = {{rgb(0xd9b44a), rgb(0x7fae45)},
                                  {rgb(0x8a6a48), rgb(0x9fc25a)},
                                  {rgb(0xe8c93a), rgb(0x5f9a3c)}};
        fields(tile, crops[variant % 3][0], crops[variant % 3][1]);
    }
    // The near and far tree take the same height, colour and place, so that one can stand in for
    // the other.
    for (int i = 0; i < 7; ++i) {
        const float side = scatter.side(), z = scatter.between(2, L - 2);
        const float h = scatter.between(4, 7.5f);
        const Vec3 at{side * scatter.between(11, 14.5f), 0, z};
        tile.scenery.add(tree(h, greens[i % 3]).move(at));
        tile.far.add(tree(h, greens[i % 3], true).move(at));
    }
    // Hedges between the road and the fields, with gaps for the gates.
    for (float side : {-1.f, 1.f}) {
        for (float z = 4; z < L; z += 20) {
            // A hedge starts every 20 and is at most 15 long, so each gap is at least 5.
            const float length = scatter.between(11, 15);
            tile.scenery.add(box({1.1f, 1.2f, length}, 0.3f)
                                 .paint(rgb(0x2f5a26))
                                 .move({side * 10.2f, 0.6f, z + length / 2}));
        }
    }
    telegraphLine(tile, -9.6f, rgb(0x5b4633));
    verge(tile, scatter, rgb(0x4c7f33), 6, 0.7f);
    TilePieces landmark;
    if (kind == 0) {
        // Round bales drying on the stubble, or stooks of hay.
        for (int i = 0; i < 6; ++i) {
            // The bales stay on the left, 20 to 50 out, away from the railway.
            const Vec3 at{-scatter.between(20, 50), 0, scatter.between(4, L - 4)};
            if (variant == 1) {
                landmark.scenery.add(
                    cone(at, at + Vec3{0, 2.4f, 0}, 1.1f, 0.15f, 6).paint(rgb(0xc9a14a)));
            } else {
                // The bale is made lying across the origin, so that the turn spins it about its
                // own middle. Only then is it moved and raised by its radius of 0.8.
                landmark.scenery.add(cylinder({-0.8f, 0, 0}, {0.8f, 0, 0}, 0.8f, 8)
                                         .paint(rgb(0xd8b65a))
                                         .turn({0, scatter.between(0, 180), 0})
                                         .move(at + Vec3{0, 0.8f, 0}));
            }
        }
        if (variant == 2) {
            landmark.scenery.add(
                house({5, 3.5f, 6}, rgb(0x7a5a3a), rgb(0x4a3a33)).move({-40, 0, 34}));
            landmark.far.add(box({5, 5, 6}).paint(rgb(0x7a5a3a)).move({-40, 2.5f, 34}));
        }
    } else if (kind == 1) {
        const Color wall = variant ? rgb(0xe8dfcc) : rgb(0xa8322a);
        landmark.scenery.add(house({10, 7, 14}, wall, rgb(0x4a3a33)).move({-34, 0, 30}));
        // Variant 0 has one silo at z = 46, and variant 1 has a second at 52. They are 5.2 thick,
        // so 0.8 is left between them.
        for (int i = 0; i <= variant; ++i) {
            const float z = 46 + 6 * float(i);
            landmark.scenery.add(
                cylinder({-24, 0, z}, {-24, 14, z}, 2.6f, 10).paint(rgb(0xc9cdd2)));
            landmark.scenery.add(
                lathe({{2.6f, 0}, {0, 2}}, 10).paint(rgb(0x8a8f96)).move({-24, 14, z}));
            // The far silo is 15 tall, halfway up the roof that it leaves out, and has 4 sides
            // instead of 10.
            landmark.far.add(cylinder({-24, 0, z}, {-24, 15, z}, 2.6f, 4).paint(rgb(0xc9cdd2)));
        }
        landmark.scenery.add(house({8, 5, 9}, rgb(0xe8dfcc), rgb(0x7a2e24)).move({-22, 0, 12}));
        landmark.far.add(box({10, 9, 14}).paint(wall).move({-34, 4.5f, 30}));
    } else if (kind == 2) {
        powerLine(landmark, variant ? 18.f : 40.f, Finish{rgb(0x8d949c), 0.3f});
    } else if (kind == 3) {
        for (int i = 0; i < 3; ++i) {
            // In variant 1 the church takes the place of the middle house.
            if (variant == 1 && i == 1) {
                landmark.scenery.add(church(rgb(0xd9d2c0), rgb(0x5a4a44)).move({-24, 0, 32}));
                // The far version of the church is just a tower, at 32 - 8.5 = 23.5, where the
                // real one stands.
                landmark.far.add(box({4, 18, 4}).paint(rgb(0xd9d2c0)).move({-24, 9, 23.5f}));
                continue;
            }
            // The first and third houses are on the left; the second is on the right, past the
            // railway.
            const float x = i % 2 ? 32.f : -18.f;
            landmark.scenery.add(
                house({7, 5.5f, 8}, rgb(0xe9e2d0), rgb(0x8c3b2b)).move({x, 0, 8 + 20 * float(i)}));
            landmark.far.add(
                box({7, 7, 8}).paint(rgb(0xe9e2d0)).move({x, 3.5f, 8 + 20 * float(i)}));
        }
        landmark.scenery.add(streetLamp(1, landmark.lamplight).move({0, 0, 15}));
        landmark.scenery.add(streetLamp(-1, landmark.lamplight).move({0, 0, 45}));
    } else {
        laneBridge(landmark);
    }
    // Not mirrored in any variant, because the railway stays on the right and the landmarks are
    // laid out around it.
    addLandmark(tile, std::move(landmark), false);
}

/// Red rock walls close to the road, with a natural arch over it in the first dressing.
void rockCutting(TilePieces& tile, int variant, const Palette& palette) {
    const Finish rock{palette.accent}, ledge{rgb(0xc26a40)};
    for (float side : {-1.f, 1.f}) {
        // The first dressing has equal walls of 15; the other has 22 on the left and 9 on the
        // right.
        const float h = variant ? (side < 0 ? 22.f : 9.f) : 15.f;
        // The face leans back to 0.45 h, juts out again up to 0.6 h and then steps back to the
        // top. The extra 0.2 of length lets walls of adjoining tiles overlap, so no crack shows.
        const Outline face{{-0.5f, 0}, {2, h * 0.45f}, {1, h * 0.6f}, {3.5f, h}, {18, h}, {18, 0}};
        Shape wall = extrude(face, L + 0.2f).turn({0, 90, 0}).paint(rock).flat();
        // Scaling by `side` reflects the left wall, so that both show the same face to the road.
        wall.scale({side, 1, 1}).move({side * 11.5f, 0, L / 2});
        tile.scenery.add(wall);
        tile.scenery.add(box({14, 0.8f, L}).paint(ledge).move({side * 22.5f, h, L / 2}));
        tile.far.add(box({18, h, L}).paint(rock).move({side * 20.5f, h / 2, L / 2}));
    }
    if (variant == 0) {
        Path span;
        for (int i = 0; i <= 8; ++i) {
            // Nine points of a half ellipse, from x = -14 to 14. The middle one is at 16, and with
            // a radius of 2.6 the arch leaves about 13.4 of height over the road.
            const float a = glm::radians(180.f * float(i) / 8);
            span.push_back({-14 * std::cos(a), 15 * std::sin(a) + 1, 30});
        }
        tile.scenery.add(tube(span, 2.6f, 6).paint(rock).flat());
        tile.far.add(tube(span, 2.6f, 4).paint(rock).flat());
    } else {
        for (int i = 0; i < 5; ++i) {
            // The radii repeat as 0.6, 0.9 and 1.2. Each boulder is set back by its own radius, so
            // the larger ones don't push out into the road.
            const float r = 0.6f + 0.3f * float(i % 3);
            tile.scenery.add(ellipsoid({r * 1.3f, r, r}, 5)
                                 .paint(rgb(0x8e4c2e))
                                 .flat()
                                 .move({-10.2f - r, r * 0.5f, 8 + 11 * float(i)}));
        }
    }
}

// `maxX` is how far from the road's middle it may stand. The plant is turned while still at the
// origin and moved afterwards, or it would swing round the tile.
void cactus(TilePieces& tile, Scatter& scatter, float maxX) {
    const float h = scatter.between(2.5f, 4.5f);
    Shape made = cylinder({0, 0, 0}, {0, h, 0}, 0.28f, 6).paint(rgb(0x4f7a3a));
    made.add(tube({{0, h * 0.45f, 0}, {0.8f, h * 0.5f, 0}, {0.8f, h * 0.8f, 0}}, 0.18f, 5)
                 .paint(rgb(0x4f7a3a)));
    const Vec3 at{scatter.side() * scatter.between(10, maxX), 0, scatter.between(2, L - 2)};
    tile.scenery.add(made.turn({0, scatter.between(0, 360), 0}).move(at));
    // The far cactus has no arm, so it needs no turn.
    tile.far.add(cylinder({0, 0, 0}, {0, h, 0}, 0.3f, 4).paint(rgb(0x4f7a3a)).move(at));
}

void roadSign(TilePieces& tile, int variant) {
    if (variant == 0) {
        // The next fuel, some way off.
        tile.scenery.add(box({0.12f, 2.6f, 0.12f}).paint(metal).move({9.2f, 1.3f, 40}));
        tile.scenery.add(
            box({1.8f, 1.1f, 0.08f}).paint(Finish{rgb(0x1f6a3a), 0.3f}).move({9.2f, 2.5f, 40}));
        // The stripe is centred at 39.95, against a board front at 39.96, so it lies on the side
        // toward -z.
        tile.scenery.add(box({1.4f, 0.12f, 0.02f}).paint(whiteMark).move({9.2f, 2.7f, 39.95f}));
        tile.scenery.add(box({0.9f, 0.12f, 0.02f}).paint(whiteMark).move({9.0f, 2.35f, 39.95f}));
        return;
    }
    // A faded billboard on two legs, facing the riders.
    const float x = -16;
    for (float dx : {-2.5f, 2.5f})
        tile.scenery.add(box({0.25f, 6, 0.25f}).paint(rgb(0x5a4a3a)).move({x + dx, 3, 30}));
    // A glow of 0.3 keeps the board readable after dark. Its coloured panels stand a little in
    // front and are single faces.
    tile.scenery.add(
        box({8, 3.6f, 0.2f}).paint(Finish{rgb(0xe8d2a0), 0.1f, 0.3f}).move({x, 6.5f, 30}));
    tile.scenery.add(panel({7, 1, 0.05f}, {0, 0, -1})
                         .paint(Finish{rgb(0xc8402a), 0, 0.3f})
                         .move({x, 7.2f, 29.88f}));
    tile.scenery.add(panel({4.5f, 0.6f, 0.05f}, {0, 0, -1})
                         .paint(Finish{rgb(0x2a4a7a), 0, 0.3f})
                         .move({x - 1, 5.8f, 29.88f}));
    tile.far.add(box({8, 3.6f, 0.2f}).paint(rgb(0xe8d2a0)).move({x, 6.5f, 30}));
}

void fuelStop(TilePieces& tile, Shape& lamplight) {
    const float x = -(roadHalfWidth + 14);
    tile.scenery.add(box({10, 0.5f, 16}).paint(rgb(0xd8d4cc)).move({x, 5.5f, 30}));
    // The coloured band is 0.2 larger each way than the roof slab, so it shows as a rim 0.1 proud
    // all round.
    tile.scenery.add(
        box({10.2f, 0.6f, 16.2f}).paint(Finish{rgb(0xd13a2a), 0, 0.4f}).move({x, 5.1f, 30}));
    for (float dx : {-3.f, 3.f}) {
        // Four pillars stand at z = 24 and 36, with the two pumps between them at 30.
        for (float dz : {24.f, 36.f})
            tile.scenery.add(box({0.35f, 5, 0.35f}).paint(concrete).move({x + dx, 2.5f, dz}));
        tile.scenery.add(box({0.8f, 1.6f, 0.6f}).paint(rgb(0xd13a2a)).move({x + dx, 0.8f, 30}));
    }
    tile.scenery.add(house({9, 4, 12}, rgb(0xe6d8bf), rgb(0x9a5b3a)).move({x - 12, 0, 32}));
    tile.scenery.add(cylinder({x + 7, 0, 14}, {x + 7, 9, 14}, 0.2f, 6).paint(metal));
    tile.scenery.add(
        box({3.5f, 2.2f, 0.3f}).paint(Finish{rgb(0xffcc33), 0.3f, 0.6f}).move({x + 7, 9, 14}));
    tile.scenery.add(streetLamp(-1, lamplight).move({0, 0, 30}));
    tile.far.add(box({10, 6, 16}).paint(rgb(0xd8d4cc)).move({x, 3, 30}));
}

// Adds poles and dry tufts to each tile, then the dressing that `kind` selects: 0 a sign, 1 mesas,
// 2 cacti, 4 a rock cutting, and otherwise the fuel stop.
void desertTile(TilePieces& tile, TileDesign design, Scatter& scatter, const Palette& palette) {
    const int kind = design.kind, variant = design.variant;
    telegraphLine(tile, 9.8f, rgb(0x6a5138));
    verge(tile, scatter, rgb(0x8f8a52), 7, 0.45f);
    // The cutting fills both roadsides with rock from about 11 outward, so boulders, dunes and
    // cacti are skipped.
    if (kind == 4) {
        rockCutting(tile, variant, palette);
        return;
    }
    // Red boulders, split and weathered, close to the road.
    for (int i = 0; i < 3; ++i) {
        const Vec3 at{scatter.side() * scatter.between(10.5f, 16), 0, scatter.between(2, L - 2)};
        const float r = scatter.between(0.8f, 1.8f);
        Shape rock = ellipsoid({r * 1.3f, r, r * 1.1f}, 5).paint(rgb(0xa45a36)).flat();
        // The smaller lump is joined before the turn, so that both halves of the boulder move as
        // one.
        rock.add(ellipsoid({r * 0.7f, r * 0.6f, r * 0.8f}, 5)
                     .paint(rgb(0x8e4c2e))
                     .flat()
                     .move({r * 0.9f, -r * 0.2f, r * 0.5f}));
        tile.scenery.add(
            rock.turn({0, scatter.between(0, 360), 0}).move(at + Vec3{0, r * 0.35f, 0}));
        tile.far.add(box(Vec3{r * 2}).paint(rgb(0xa45a36)).move(at + Vec3{0, r * 0.5f, 0}));
    }
    for (int i = 0; i < 4; ++i) {
        const float side = scatter.side();
        // Low dunes in the colour of the ground, sunk by 0.5 so that they rise from it without an
        // edge. They have no far version.
        tile.scenery.add(
            ellipsoid({scatter.between(6, 12), scatter.between(1.5f, 3), scatter.between(8, 14)}, 8)
                .paint(palette.ground)
                .move({side * scatter.between(18, 40), -0.5f, scatter.between(0, L)}));
    }
    if (kind == 0) {
        roadSign(tile, variant);
        for (int i = 0; i < 3; ++i) cactus(tile, scatter, 22);
    } else if (kind == 1) {
        for (float side : {-1.f, 1.f}) {
            // Drawn before the test below, so both variants use up one number for each side.
            const float x = side * scatter.between(45, 60);
            if (variant == 1 && side > 0) {
                // A lone butte: a tall stack narrowing to its cap.
                Shape butte = hull({{20, 0, 20, 7, 6, 0.3f}, {30, 0, 38, 6, 6, 0.25f}}, 6)
                                  .paint(palette.accent)
                                  .flat();
                butte.add(box({9, 1, 9}).paint(rgb(0xc26a40)).move({0, 38, 25}));
                tile.scenery.add(butte.move({x - 10, 0, 0}));
                tile.far.add(box({12, 38, 10}).paint(palette.accent).move({x - 10, 19, 25}));
                continue;
            }
            // A section reads z, bottom, top, half width, squareness, taper. The first mesa slice
            // is 14 to each side at its foot and 9.1 at its top; two sections with one step give
            // just two rings.
            Shape mesa = hull({{10, 0, 28, 14, 8, 0.35f}, {50, 0, 34, 16, 8, 0.3f}}, 8)
                             .paint(palette.accent);
            mesa.add(box({22, 1.2f, 36}).paint(rgb(0xc26a40)).move({0, 30, 30}));
            tile.scenery.add(mesa.move({x, 0, 0}));
            tile.far.add(box({26, 30, 40}).paint(palette.accent).move({x, 15, 30}));
        }
    } else if (kind == 2) {
        // Higher variants have fewer cacti spread wider: 7 within 22, 6 within 28, 5 within 34.
        for (int i = 0; i < 7 - variant; ++i) cactus(tile, scatter, 22 + 6 * float(variant));
        for (int i = 0; i < 4; ++i) {
            tile.scenery.add(
                ellipsoid(Vec3{scatter.between(0.6f, 1.6f)}, 5)
                    .paint(rgb(0x8a6a4a))
                    .move({scatter.side() * scatter.between(10, 30), 0.2f, scatter.between(0, L)}));
        }
    } else {
        fuelStop(tile, tile.lamplight);
    }
}

// The bore is put together from blocks: walls from 2 to 4 beyond the road's edge, rock behind them
// from 4 to 34, and a roof slab that rests on the walls at 7 and reaches over them.
void tunnel(TilePieces& tile) {
    const Finish rock{rgb(0x6b6e73)};
    for (float side : {-1.f, 1.f}) {
        tile.scenery.add(
            box({2, 7, L}).paint(concrete).move({side * (roadHalfWidth + 3), 3.5f, L / 2}));
        tile.scenery.add(
            box({30, 22, L}).paint(rock).move({side * (roadHalfWidth + 19), 9, L / 2}));
    }
    tile.scenery.add(box({2 * roadHalfWidth + 8, 1, L}).paint(concrete).move({0, 7.5f, L / 2}));
    // The mountain's face over the mouth: a ragged ridge with snow on its shoulders, and a
    // concrete frame round the mouth itself.
    const float half = roadHalfWidth + 30;
    // The ridge starts at a height of 7, which leaves the mouth open. As the quarter turn lays the
    // side view across the road, its first numbers are places along x.
    const Outline ridge{{-half, 7}, {half, 7}, {half, 13}, {24, 19},   {11, 27},
                        {2, 24},    {-9, 31},  {-22, 21},  {-half, 14}};
    tile.scenery.add(extrude(ridge, 4).turn({0, 90, 0}).paint(rock).flat().move({0, 0, 2}));
    const Outline snow{{-13, 27.5f}, {-5, 27.5f}, {2, 24.6f}, {11, 27.6f}, {-9, 31.6f}};
    // 4.4 thick against the ridge's 4, so the snow stands out by 0.2 in front and behind.
    tile.scenery.add(
        extrude(snow, 4.4f).turn({0, 90, 0}).paint(rgb(0xf4f8fc)).flat().move({0, 0, 2}));
    tile.scenery.add(
        box({2 * roadHalfWidth + 6, 1.4f, 0.8f}).paint(concrete).move({0, 8.4f, -0.2f}));
    for (float side : {-1.f, 1.f}) {
        tile.scenery.add(box({1.2f, 8.4f, 0.8f})
                             .paint(concrete)
                             .move({side * (roadHalfWidth + 2.4f), 4.2f, -0.2f}));
    }
    // The lamps hang on the left wall and their light falls 2.5 further in, on the road.
    for (float z = 5; z < L; z += 10) {
        tile.scenery.add(
            box({1.2f, 0.2f, 0.4f}).paint(lampHead).move({-(roadHalfWidth + 1.5f), 6.8f, z}));
        tile.lamplight.add(pool(4.5f).move({-(roadHalfWidth - 1), 0.03f, z}));
    }
    // From afar the mountain is one solid block without a bore, so this version suits only a
    // distant view.
    tile.far.add(box({2 * roadHalfWidth + 60, 22, L}).paint(rock).move({0, 11, L / 2}));
    tile.far.add(extrude(ridge, 4).turn({0, 90, 0}).paint(rock).flat().move({0, 0, 2}));
    tile.far.add(extrude(snow, 4.4f).turn({0, 90, 0}).paint(rgb(0xf4f8fc)).flat().move({0, 0, 2}));
}

/// A chair lift crossing high over the road between two masts.
void chairLift(TilePieces& tile, float z, int chairs) {
    const Finish steel{rgb(0x5d646c), 0.3f}, seat{rgb(0xd8402a), 0.3f};
    for (float x : {-22.f, 22.f}) {
        tile.scenery.add(cylinder({x, 0, z}, {x, 15, z}, 0.35f, 6).paint(steel));
        tile.scenery.add(box({0.4f, 0.4f, 4}).paint(steel).move({x, 15, z}));
        tile.far.add(box({0.6f, 15, 0.6f}).paint(steel).move({x, 7.5f, z}));
    }
    for (float dz : {-1.8f, 1.8f}) {
        // The cable runs in two straight pieces from 14.8 at the masts to 13.6 over the road.
        tile.scenery.add(tube({{-22, 14.8f, z + dz}, {0, 13.6f, z + dz}, {22, 14.8f, z + dz}},
                              0.04f, 3, Ends::Open)
                             .paint(rgb(0x26282c)));
    }
    for (int i = 0; i < chairs; ++i) {
        // Spreads the chairs evenly from -16 to 16: five stand 8 apart. It divides by `chairs` -
        // 1, so at least 2 are needed. Odd ones hang on the other cable.
        const float x = -16 + 32 * float(i) / float(chairs - 1), dz = i % 2 ? 1.8f : -1.8f;
        // A curve through the cable's heights at the middle and at both masts, so the chairs rise
        // toward the masts with it.
        const float y = 13.6f + 1.2f * (x / 22) * (x / 22);
        tile.scenery.add(box({0.06f, 1.8f, 0.06f}).paint(steel).move({x, y - 0.9f, z + dz}));
        tile.scenery.add(box({1.4f, 0.12f, 0.6f}).paint(seat).move({x, y - 1.9f, z + dz}));
        tile.scenery.add(box({1.4f, 0.7f, 0.1f}).paint(seat).move({x, y - 1.5f, z + dz - 0.3f}));
    }
}

void winterTile(TilePieces& tile, TileDesign design, Scatter& scatter) {
    const int kind = design.kind, variant = design.variant;
    for (float side : {-1.f, 1.f}) {
        // A bank of snow from one end of the tile to the other, with the same section at both, so
        // it joins the next tile's bank. Its foot is 0.3 below ground.
        tile.scenery.add(hull({{0, -0.3f, 1.1f, 1.6f, 2}, {L, -0.3f, 1.1f, 1.6f, 2}}, 8)
                             .paint(rgb(0xf4f8fc))
                             .move({side * (roadHalfWidth + 3.5f), 0, 0}));
    }
    // The tunnel fills the roadsides with rock, so bushes, pines and landmarks are left out.
    if (kind == 2) {
        tunnel(tile);
        return;
    }
    verge(tile, scatter, rgb(0xe4ebf2), 6, 0.8f);
    TilePieces landmark;
    if (kind == 0 && variant < 2) {
        // A slatted fence that holds the drifts off the road.
        for (float z = 1; z < L; z += 1.2f)
            landmark.scenery.add(box({0.08f, 1.4f, 0.5f}).paint(rgb(0x6e4e34)).move({14, 0.7f, z}));
        landmark.scenery.add(
            beam({14, 1.1f, 0}, {14, 1.1f, L}, {0.1f, 0.12f}).paint(rgb(0x5a3e2a)));
        landmark.far.add(box({0.1f, 1.4f, L}).paint(rgb(0x6e4e34)).move({14, 0.7f, L / 2}));
    } else if (kind == 0) {
        // A grey crag with snow on its ledges, close on one side.
        const Finish rock{rgb(0x6b6e73)};
        // A skyline along the road, from z = 4 to 56 once moved, and 12 thick. Its summit of 18
        // lands at z = 18, where the slab of snow lies.
        const Outline crag{{0, 0}, {6, 14}, {14, 18}, {24, 11}, {34, 16}, {44, 8}, {52, 0}};
        landmark.scenery.add(extrude(crag, 12).paint(rock).flat().move({-19, 0, 4}));
        landmark.scenery.add(box({12.4f, 0.6f, 9}).paint(rgb(0xf4f8fc)).move({-19, 17.6f, 18}));
        landmark.far.add(box({12, 16, 50}).paint(rock).move({-19, 8, 30}));
    }
    // The lake gets 6 pines and the crag 7, as they take up room; other tiles get 10.
    const int pines = kind == 3 ? 6 : (kind == 0 && variant >= 2 ? 7 : 10);
    for (int i = 0; i < pines; ++i) {
        // By the lake the pines keep to the right, because the ice covers the left from 15
        // outward. No side is drawn there, so the sequence is one number shorter for each tree.
        const float side = kind == 3 ? 1.f : scatter.side();
        const float h = scatter.between(6, 11);
        const Vec3 at{side * scatter.between(11, 30), 0, scatter.between(0, L)};
        landmark.scenery.add(pine(h, true).move(at));
        landmark.far.add(pine(h, true, true).move(at));
    }
    if (kind == 1) {
        landmark.scenery.add(house({7, 4, 9}, rgb(0x6b4630), rgb(0xf4f8fc)).move({-20, 0, 20}));
        landmark.scenery.add(house({6, 3.5f, 7}, rgb(0x7a5236), rgb(0xf4f8fc)).move({22, 0, 44}));
        landmark.far.add(box({7, 6, 9}).paint(rgb(0x6b4630)).move({-20, 3, 20}));
        if (variant == 1) {
            landmark.scenery.add(house({5, 3, 6}, rgb(0x8a3a2a), rgb(0xf4f8fc)).move({-26, 0, 48}));
            // Four logs, each 0.5 thick, are stacked straight up with their middles at 0.25, 0.75,
            // 1.25 and 1.75.
            for (int i = 0; i < 4; ++i) {
                landmark.scenery.add(cylinder({-19, 0.25f + 0.5f * float(i), 26},
                                              {-19, 0.25f + 0.5f * float(i), 30}, 0.25f, 5)
                                         .paint(rgb(0x7a5236)));
            }
        }
        landmark.scenery.add(streetLamp(-1, landmark.lamplight).move({0, 0, 20}));
    } else if (kind == 3) {
        // The stretched ice is 80 across and 96 along the road. At 0.02 it lies just above the
        // ground, and the high gloss makes it reflect.
        landmark.scenery.add(disc(40, 16)
                                 .paint(Finish{rgb(0xbfd9ec), 0.8f})
                                 .scale({1, 1, 1.2f})
                                 .move({-55, 0.02f, L / 2}));
    } else if (kind == 4) {
        chairLift(landmark, variant ? 18.f : 36.f, variant ? 5 : 4);
    }
    // Odd variants are mirrored as a whole, so the lake and its pines stay on opposite sides.
    addLandmark(tile, std::move(landmark), variant % 2 == 1);
}

/// A steel truss that carries a railway over the road.
void railBridge(TilePieces& tile) {
    const Finish steel{rgb(0x3f6f8a), 0.3f};
    const float z = 30, span = roadHalfWidth + 10;
    // The deck's underside is at 6.5, which is also where the piers end.
    tile.scenery.add(boxBetween({-span, 6.5f, z - 3}, {span, 7.3f, z + 3}).paint(concrete));
    for (float edge : {-3.f, 3.f}) {
        tile.scenery.add(
            beam({-span, 7.5f, z + edge}, {span, 7.5f, z + edge}, {0.3f, 0.5f}).paint(steel));
        tile.scenery.add(
            beam({-span, 10.5f, z + edge}, {span, 10.5f, z + edge}, {0.3f, 0.4f}).paint(steel));
        // Eight equal panels on each side. A panel has a diagonal that rises toward +x and a post
        // at its right end, which the next panel shares.
        for (int i = 0; i < 8; ++i) {
            const float x0 = -span + 2 * span * float(i) / 8,
                        x1 = -span + 2 * span * float(i + 1) / 8;
            tile.scenery.add(
                beam({x0, 7.5f, z + edge}, {x1, 10.5f, z + edge}, {0.2f, 0.2f}).paint(steel));
            tile.scenery.add(
                beam({x1, 7.5f, z + edge}, {x1, 10.5f, z + edge}, {0.2f, 0.2f}).paint(steel));
        }
    }
    for (float side : {-1.f, 1.f}) {
        tile.scenery.add(boxBetween({side * (roadHalfWidth + 2) - 1, 0, z - 3.2f},
                                    {side * (roadHalfWidth + 2) + 1, 6.5f, z + 3.2f})
                             .paint(concrete));
    }
    // The truss becomes one closed block from the deck's underside to just above the upper beam.
    tile.far.add(boxBetween({-span, 6.5f, z - 3}, {span, 10.7f, z + 3}).paint(steel));
}

// Lines both sides with towers and lamps, then adds what `kind` selects: 1 an overpass, 2 a sign
// gantry, 3 street trees, 4 a railway bridge. Kind 0 has the buildings alone.
void cityTile(TilePieces& tile, TileDesign design, Scatter& scatter) {
    const int kind = design.kind, variant = design.variant;
    const bool low = kind == 3;
    for (float side : {-1.f, 1.f}) {
        // Towers stand every 22 and are at most 18 deep, so at least 4 stays open between
        // neighbours.
        for (float z = 8; z < L; z += 22) {
            // Streets with trees get houses of 10 to 18, and the others towers of 22 to 60.
            const Vec3 size{scatter.between(12, 18),
                            scatter.between(low ? 10.f : 22.f, low ? 18.f : 60.f),
                            scatter.between(14, 18)};
            // Half the width is added, so the front wall is 8 to 12 beyond the road's edge however
            // wide the tower is.
            const float x = side * (roadHalfWidth + 8 + size.x / 2 + scatter.between(0, 4));
            // `-side` turns the front toward the road. The far box has the same size and place,
            // but no roof pieces.
            tile.scenery.add(tower(scatter, size, -side).move({x, 0, z}));
            tile.far.add(box(size).paint(rgb(0x7d838b)).move({x, size.y / 2, z}));
        }
        tile.scenery.add(streetLamp(side, tile.lamplight).move({0, 0, side < 0 ? 10.f : 40.f}));
    }
    if (kind == 1) {
        const Finish deck{rgb(0x9c9d9a)};
        // The second variant is nearer the start of the tile, higher and wider: 18 across at 9.6,
        // against 12 at 7.6.
        const float z = variant ? 18.f : 30.f, y = variant ? 9.6f : 7.6f;
        const float width = variant ? 18.f : 12.f;
        tile.scenery.add(
            box({2 * roadHalfWidth + 40, 1.4f, width}, 0.1f).paint(deck).move({0, y, z}));
        tile.scenery.add(
            box({2 * roadHalfWidth + 40, 1, 0.3f}).paint(metal).move({0, y + 1.2f, z - width / 2}));
        for (float side : {-1.f, 1.f}) {
            // A pier is as tall as the middle of the deck, so its top is hidden 0.7 deep inside
            // it.
            tile.scenery.add(box({1.4f, y, 1.4f})
                                 .paint(concrete)
                                 .move({side * (roadHalfWidth + 2.6f), y / 2, z}));
        }
        tile.far.add(box({2 * roadHalfWidth + 40, 1.4f, width}).paint(deck).move({0, y, z}));
    } else if (kind == 2) {
        const Finish sign =
            variant ? Finish{rgb(0x1f4f9a), 0.3f, 0.3f} : Finish{rgb(0x1f7a46), 0.3f, 0.3f};
        tile.scenery.add(
            beam({-(roadHalfWidth + 2), 6.5f, 30}, {roadHalfWidth + 2, 6.5f, 30}, {0.3f, 0.4f})
                .paint(metal));
        for (float side : {-1.f, 1.f}) {
            tile.scenery.add(
                box({0.4f, 6.5f, 0.4f}).paint(metal).move({side * (roadHalfWidth + 2), 3.25f, 30}));
            tile.scenery.add(box({4.2f, 2, 0.15f}).paint(sign).move({side * 3, 5.3f, 29.8f}));
            // The lettering is centred at 29.7 and the sign's front is at 29.725, so the stripes
            // lie on the side toward -z.
            tile.scenery.add(
                box({3.2f, 0.25f, 0.05f}).paint(whiteMark).move({side * 3, 5.6f, 29.7f}));
            tile.scenery.add(
                box({2.2f, 0.25f, 0.05f}).paint(whiteMark).move({side * 3 - 0.5f, 5, 29.7f}));
        }
        tile.far.add(box({2 * roadHalfWidth + 4, 2, 0.4f}).paint(sign).move({0, 5.6f, 30}));
    } else if (kind == 3) {
        for (int i = 0; i < 4; ++i) {
            tile.scenery.add(
                tree(scatter.between(4, 7), variant ? rgb(0x4e8c34) : rgb(0x3f7a2c))
                    .move({scatter.side() * (roadHalfWidth + 4.2f), 0.25f, 5 + 15 * float(i)}));
        }
    } else if (kind == 4) {
        railBridge(tile);
    }
}

}  // namespace

// The order in which tiles follow one another, as pairs of kind and variant. Within each list no
// two neighbours share a kind, so a landmark isn't seen twice running. A new pair needs a branch
// in its landscape's tile function.
std::vector<TileDesign> tileLoop(Landscape landscape) {
    switch (landscape) {
        case Landscape::Desert:
            return {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {4, 1}, {2, 2}};
        case Landscape::Winter:
            return {{0, 0}, {1, 0}, {4, 0}, {0, 1}, {3, 0}, {2, 0}, {1, 1}, {0, 2}, {3, 1}, {4, 1}};
        case Landscape::City:
            return {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {0, 1}, {4, 0}, {2, 1}, {0, 2}, {1, 1}, {3, 1}};
        default:
            return {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {4, 0}, {1, 1}, {2, 1}, {3, 1}, {0, 2}};
    }
}

TilePieces roadTile(Landscape landscape, TileDesign design) {
    TilePieces tile;
    const Palette palette = paletteOf(landscape);
    // Kind and variant take up the last two digits, so designs have different seeds while both
    // stay below 10. Kind 2 with variant 1 adds 21.
    Scatter scatter(int(landscape) * 100 + design.kind * 10 + design.variant);
    tile.road = road(palette);
    tile.scenery.add(edges(landscape));
    switch (landscape) {
        case Landscape::Village: villageTile(tile, design, scatter); break;
        case Landscape::Desert: desertTile(tile, design, scatter, palette); break;
        case Landscape::Winter: winterTile(tile, design, scatter); break;
        case Landscape::City: cityTile(tile, design, scatter); break;
    }
    // The ground goes last, so that what stands on it hides it before it is drawn.
    tile.scenery.add(ground(palette, landscape));
    // The far version gets the same ground as the near one, so the land doesn't change colour
    // between them.
    tile.far.add(ground(palette, landscape));
    // Baked after all the scenery is joined, the ground included, so that pieces shade each other.
    // Anything added to `scenery` later would stay unshaded. The road, the far version and the
    // lamplight are not baked.
    bakeOcclusion(tile.scenery, {.reach = 1.5f, .strength = 0.45f});
    return tile;
}

Shape horizon(Landscape landscape) {
    constexpr int segments = 96;
    constexpr float radius = 700;
    Color colour = rgb(0x5f7f6a);
    if (landscape == Landscape::Desert) colour = rgb(0xb0623e);
    if (landscape == Landscape::Winter) colour = rgb(0xdfe7f0);
    if (landscape == Landscape::City) colour = rgb(0x5a6270);
    // The height of the skyline at angle `a`, or for block `i` in the city. The waves use whole
    // multiples of `a`, so the ring closes without a step.
    const auto heightAt = [&](float a, int i) {
        switch (landscape) {
            case Landscape::Desert:
                // Tablelands of 45 to 65 rise in three groups round the circle, with flat land of
                // 12 between.
                return std::sin(a * 3) > 0.2f ? 55.f + 10 * std::sin(a * 11) : 12.f;
            case Landscape::Winter:
                return 90 + 70 * std::abs(std::sin(a * 5)) + 30 * std::sin(a * 13);
            // Since 37 leaves 1 when divided by 9, the blocks climb in steps of 16, from 40 up to
            // 168, and then start over.
            case Landscape::City: return 40.f + float((i * 37) % 9) * 16;
            default: return 30 + 18 * std::sin(a * 4) + 10 * std::sin(a * 9 + 1);
        }
    };
    Shape ring;
    for (int i = 0; i < segments; ++i) {
        const float a0 = float(i) / segments * 6.2831853f,
                    a1 = float(i + 1) / segments * 6.2831853f;
        // A city block has one height at both ends, which gives flat roofs; elsewhere a piece ends
        // at the height where the next begins.
        const float h0 = heightAt(a0, i),
                    h1 = landscape == Landscape::City ? h0 : heightAt(a1, i + 1);
        // The foot is 10 below ground, so no gap opens under the skyline.
        const Vec3 p0{std::sin(a0) * radius, -10, std::cos(a0) * radius};
        const Vec3 p1{std::sin(a1) * radius, -10, std::cos(a1) * radius};
        Shape quad = polygon({p0, {p0.x, h0, p0.z}, {p1.x, h1, p1.z}, p1});
        // Mostly the fog's colour, so that it darkens with the time of day.
        quad.paint(colour.withAlpha(0.55f)).shade([&](Vec3 at) {
            // The foot is the only part below zero, so the band fades out downward and is
            // strongest along its crest.
            return colors::white.withAlpha(at.y < 0 ? 0.2f : 1.f);
        });
        ring.add(quad);
    }
    // A back is added so that the ring shows from inside, whichever way its quads face.
    return ring.twoSided();
}

// The engine's middle is at the origin and the cars follow toward -z, so it travels toward +z.
Shape train() {
    Shape made;
    const Finish red{rgb(0xb23a2a), 0.4f}, dark{rgb(0x2a2d33)};
    made.add(box({3, 3.6f, 16}, 0.2f).paint(red).move({0, 2.4f, 0}));
    // Only 0.02 wider than the body, so the same box shows as a strip of window on both sides.
    made.add(box({3.02f, 0.9f, 15}).paint(darkGlass).move({0, 3.3f, 0}));
    made.add(box({3.2f, 0.7f, 16.2f}).paint(dark).move({0, 0.45f, 0}));
    for (int i = 1; i <= 3; ++i) {
        // Cars are 17.5 apart, at -17.5, -35 and -52.5. With bodies 16 long, 1.5 stays open
        // between them.
        const float z = -17.5f * float(i);
        made.add(box({3, 3.4f, 16}, 0.15f).paint(Finish{rgb(0x3b6e8f), 0.3f}).move({0, 2.3f, z}));
        made.add(box({3.02f, 0.8f, 14}).paint(windowLit).move({0, 3.1f, z}));
        made.add(box({3.2f, 0.7f, 16.2f}).paint(dark).move({0, 0.45f, z}));
    }
    return made;
}

}  // namespace art
