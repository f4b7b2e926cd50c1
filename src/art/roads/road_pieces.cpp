#include "art/roads/road_pieces.h"

#include <cmath>

#include "art/kit/shading.h"
#include "art/kit/solids.h"

namespace art {

namespace {

constexpr float L = tileLength;

/// The colours of a landscape.
struct Palette {
    Color asphalt, shoulder, ground, groundFar, accent;
};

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
    return disc(radius, 12).paint(rgb(0xffc978, 0.6f)).mapTexture([radius](Vec3 at) {
        return Vec2{at.x, at.z} / (2 * radius) + 0.5f;
    });
}

/// Scatter that is the same on every machine and every run.
class Scatter {
public:
    explicit Scatter(int seed) : generator(std::uint64_t(seed) * 7919u + 17u) {}
    float between(float low, float high) { return generator.range(low, high); }
    float side() { return generator.value() < 0.5f ? -1.f : 1.f; }

private:
    engine::RandomGenerator generator;
};

Shape road(const Palette& palette) {
    Shape made = plane({2 * roadHalfWidth, L}, 1, 4).paint(palette.asphalt).move({0, 0, L / 2});
    for (float side : {-1.f, 1.f}) {
        made.add(plane({1.6f, L}, 1, 4)
                     .paint(palette.shoulder)
                     .move({side * (roadHalfWidth + 0.8f), 0.005f, L / 2}));
        made.add(plane({0.18f, L}).paint(whiteMark).move({side * 6.15f, 0.012f, L / 2}));
    }
    for (float x : {-2.975f, 0.f, 2.975f}) {
        for (float z = 1.5f; z < L; z += 10)
            made.add(plane({0.14f, 3.5f}).paint(whiteMark).move({x, 0.012f, z + 1.75f}));
    }
    return made;
}

Shape ground(const Palette& palette, Landscape landscape) {
    Shape made;
    for (float side : {-1.f, 1.f}) {
        Shape strip =
            plane({140, L}, 6, 3).move({side * (roadHalfWidth + 1.6f + 70), -0.02f, L / 2});
        strip.paint(palette.ground).shade([&](Vec3 at) {
            const float away = clamp01((std::abs(at.x) - 10) / 120);
            return lerp(colors::white, Color{0.82f, 0.85f, 0.82f}, away);
        });
        made.add(strip);
    }
    if (landscape == Landscape::City) {
        for (float side : {-1.f, 1.f}) {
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
        if (landscape == Landscape::City) {
            made.add(box({0.35f, 0.8f, L}, 0.05f).paint(concrete).move({side * x, 0.4f, L / 2}));
            continue;
        }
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
    Shape made = cylinder({0, 0, 0}, {0, h * 0.5f, 0}, 0.18f, 5).paint(rgb(0x5a3d26));
    made.add(ellipsoid({h * 0.28f, h * 0.33f, h * 0.28f}, 7).paint(leaves).move({0, h * 0.65f, 0}));
    // A second, darker crown low on one side, so that the outline is not a ball on a stick.
    made.add(ellipsoid({h * 0.2f, h * 0.22f, h * 0.2f}, 6)
                 .paint(leaves * Color{0.8f, 0.85f, 0.8f})
                 .move({h * 0.14f, h * 0.5f, h * 0.08f}));
    return made;
}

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
    for (int i = 0; i < count; ++i) {
        const float side = scatter.side(), z = scatter.between(0, L);
        const float r = scatter.between(0.5f, 1.1f) * height;
        tile.scenery.add(ellipsoid({r * 1.3f, r, r * 1.2f}, 5)
                             .paint(leaves * Color{scatter.between(0.85f, 1.1f)})
                             .move({side * scatter.between(9.4f, 13), r * 0.4f, z}));
    }
}

Shape house(Vec3 size, Color wall, Color roof) {
    Shape made = box(size, 0.05f).paint(wall).move({0, size.y / 2, 0});
    made.add(extrude({{-size.z / 2 - 0.3f, 0}, {0, size.y * 0.55f}, {size.z / 2 + 0.3f, 0}},
                     size.x + 0.4f)
                 .turn({0, 90, 0})
                 .paint(roof)
                 .move({0, size.y, 0}));
    for (float side : {-1.f, 1.f}) {
        made.add(box({0.05f, 0.9f, 0.8f})
                     .paint(windowLit)
                     .move({side * (size.x / 2 + 0.01f), size.y * 0.55f, 0}));
    }
    return made;
}

Shape streetLamp(float side, Shape& lamplight) {
    const float x = side * (roadHalfWidth + 2.4f);
    Shape made = cylinder({x, 0, 0}, {x, 7.5f, 0}, 0.1f, 6).paint(rgb(0x3c4046));
    made.add(beam({x, 7.4f, 0}, {x - side * 2.2f, 7.6f, 0}, {0.12f, 0.12f}).paint(rgb(0x3c4046)));
    made.add(box({0.5f, 0.16f, 0.3f}).paint(lampHead).move({x - side * 2.3f, 7.5f, 0}));
    lamplight.add(pool(5).move({x - side * 2.3f, 0.03f, 0}));
    return made;
}

/// A flat panel on a wall that faces `outward`: two triangles where a box would take twelve.
Shape panel(Vec3 size, Vec3 outward) {
    return box(size).removeFaces(
        [outward](Vec3, Vec3 normal) { return glm::dot(normal, outward) < 0.5f; });
}

Shape tower(Scatter& scatter, Vec3 size) {
    const Color wall = lerp(rgb(0x5d6470), rgb(0xa3a8ae), scatter.between(0, 1));
    Shape made = box(size, 0.1f).paint(wall).move({0, size.y / 2, 0});
    for (float y = 4; y < size.y - 2; y += 3.5f) {
        const bool lit = scatter.between(0, 1) > 0.35f;
        for (float side : {-1.f, 1.f}) {
            made.add(panel({0.05f, 1.6f, size.z * 0.84f}, {side, 0, 0})
                         .paint(lit ? windowLit : darkGlass)
                         .move({side * (size.x / 2 + 0.01f), y, 0}));
        }
        made.add(panel({size.x * 0.84f, 1.6f, 0.05f}, {0, 0, -1})
                     .paint(lit ? windowLit : darkGlass)
                     .move({0, y, -size.z / 2 - 0.01f}));
    }
    made.add(box({size.x * 0.5f, 1.5f, size.z * 0.5f})
                 .paint(rgb(0x4a4f57))
                 .move({0, size.y + 0.75f, 0}));
    return made;
}

void villageTile(TilePieces& tile, int kind, Scatter& scatter) {
    const Color greens[] = {rgb(0x3f7a2c), rgb(0x4e8c34), rgb(0x2f6a2a)};
    if (kind == 0 || kind == 3) {
        for (float side : {-1.f, 1.f}) {
            for (int i = 0; i < 4; ++i) {
                const Color crop = i % 2 ? rgb(0xd9b44a) : rgb(0x7fae45);
                tile.scenery.add(plane({12, L - 2})
                                     .paint(crop)
                                     .move({side * (16 + 13 * float(i)), 0.01f, L / 2}));
                tile.far.add(plane({12, L - 2})
                                 .paint(crop)
                                 .move({side * (16 + 13 * float(i)), 0.01f, L / 2}));
            }
        }
    }
    for (int i = 0; i < 7; ++i) {
        const float side = scatter.side(), z = scatter.between(2, L - 2);
        const float h = scatter.between(4, 7.5f);
        const Vec3 at{side * scatter.between(11, 16), 0, z};
        tile.scenery.add(tree(h, greens[i % 3]).move(at));
        tile.far.add(tree(h, greens[i % 3], true).move(at));
    }
    // Hedges between the road and the fields, with gaps for the gates.
    for (float side : {-1.f, 1.f}) {
        for (float z = 4; z < L; z += 20) {
            const float length = scatter.between(11, 15);
            tile.scenery.add(box({1.1f, 1.2f, length}, 0.3f)
                                 .paint(rgb(0x2f5a26))
                                 .move({side * 10.2f, 0.6f, z + length / 2}));
        }
    }
    telegraphLine(tile, -9.6f, rgb(0x5b4633));
    verge(tile, scatter, rgb(0x4c7f33), 6, 0.7f);
    if (kind == 0) {
        // Round bales drying on the stubble.
        for (int i = 0; i < 5; ++i) {
            const Vec3 at{scatter.side() * scatter.between(20, 50), 0.8f,
                          scatter.between(4, L - 4)};
            tile.scenery.add(cylinder({-0.8f, 0, 0}, {0.8f, 0, 0}, 0.8f, 8)
                                 .paint(rgb(0xd8b65a))
                                 .turn({0, scatter.between(0, 180), 0})
                                 .move(at));
        }
    }
    if (kind == 1) {
        tile.scenery.add(house({10, 7, 14}, rgb(0xa8322a), rgb(0x4a3a33)).move({-32, 0, 30}));
        tile.scenery.add(cylinder({-22, 0, 44}, {-22, 14, 44}, 2.6f, 10).paint(rgb(0xc9cdd2)));
        tile.scenery.add(lathe({{2.6f, 0}, {0, 2}}, 10).paint(rgb(0x8a8f96)).move({-22, 14, 44}));
        tile.scenery.add(house({8, 5, 9}, rgb(0xe8dfcc), rgb(0x7a2e24)).move({30, 0, 20}));
        tile.far.add(box({10, 9, 14}).paint(rgb(0xa8322a)).move({-32, 4.5f, 30}));
    } else if (kind == 2) {
        for (float x : {25.3f, 26.7f})
            tile.scenery.add(beam({x, 0.25f, 0}, {x, 0.25f, L}, {0.1f, 0.15f}).paint(metal));
        for (float z = 0.5f; z < L; z += 1.5f)
            tile.scenery.add(box({2.6f, 0.15f, 0.3f}).paint(rgb(0x5a4532)).move({26, 0.1f, z}));
        tile.scenery.add(box({5, 0.3f, L}).paint(rgb(0x8a8272)).move({26, 0, L / 2}));
        // A power line crosses high over the road on two lattice masts.
        const Finish steelGrey{rgb(0x8d949c), 0.3f};
        for (float side : {-1.f, 1.f}) {
            const float x = side * 18;
            tile.scenery.add(cone({x, 0, 40}, {x, 22, 40}, 1.6f, 0.3f, 4).paint(steelGrey));
            tile.scenery.add(box({7, 0.3f, 0.3f}).paint(steelGrey).move({x, 19, 40}));
            tile.far.add(cone({x, 0, 40}, {x, 22, 40}, 1.6f, 0.3f, 4).paint(steelGrey));
        }
        for (float dz : {-2.8f, 2.8f}) {
            tile.scenery.add(tube({{-18 + dz, 18.6f, 40}, {0, 15.5f, 40}, {18 + dz, 18.6f, 40}},
                                  0.04f, 3, Ends::Open)
                                 .paint(rgb(0x30343a)));
        }
    } else if (kind == 3) {
        for (int i = 0; i < 3; ++i) {
            const float side = i % 2 ? 1.f : -1.f;
            tile.scenery.add(house({7, 5.5f, 8}, rgb(0xe9e2d0), rgb(0x8c3b2b))
                                 .move({side * 17, 0, 8 + 20 * float(i)}));
        }
        tile.scenery.add(streetLamp(1, tile.lamplight).move({0, 0, 15}));
        tile.scenery.add(streetLamp(-1, tile.lamplight).move({0, 0, 45}));
    }
}

void desertTile(TilePieces& tile, int kind, Scatter& scatter, const Palette& palette) {
    telegraphLine(tile, 9.8f, rgb(0x6a5138));
    verge(tile, scatter, rgb(0x8f8a52), 7, 0.45f);
    // Red boulders, split and weathered, close to the road.
    for (int i = 0; i < 3; ++i) {
        const Vec3 at{scatter.side() * scatter.between(10.5f, 16), 0, scatter.between(2, L - 2)};
        const float r = scatter.between(0.8f, 1.8f);
        Shape rock = ellipsoid({r * 1.3f, r, r * 1.1f}, 5).paint(rgb(0xa45a36)).flat();
        rock.add(ellipsoid({r * 0.7f, r * 0.6f, r * 0.8f}, 5)
                     .paint(rgb(0x8e4c2e))
                     .flat()
                     .move({r * 0.9f, -r * 0.2f, r * 0.5f}));
        tile.scenery.add(
            rock.turn({0, scatter.between(0, 360), 0}).move(at + Vec3{0, r * 0.35f, 0}));
        tile.far.add(box(Vec3{r * 2}).paint(rgb(0xa45a36)).move(at + Vec3{0, r * 0.5f, 0}));
    }
    if (kind == 0) {
        // A sign by the road: the next fuel, some way off.
        tile.scenery.add(box({0.12f, 2.6f, 0.12f}).paint(metal).move({9.2f, 1.3f, 40}));
        tile.scenery.add(
            box({1.8f, 1.1f, 0.08f}).paint(Finish{rgb(0x1f6a3a), 0.3f}).move({9.2f, 2.5f, 40}));
        tile.scenery.add(box({1.4f, 0.12f, 0.02f}).paint(whiteMark).move({9.2f, 2.7f, 39.95f}));
        tile.scenery.add(box({0.9f, 0.12f, 0.02f}).paint(whiteMark).move({9.0f, 2.35f, 39.95f}));
    }
    for (int i = 0; i < 4; ++i) {
        const float side = scatter.side();
        tile.scenery.add(
            ellipsoid({scatter.between(6, 12), scatter.between(1.5f, 3), scatter.between(8, 14)}, 8)
                .paint(palette.ground)
                .move({side * scatter.between(18, 40), -0.5f, scatter.between(0, L)}));
    }
    if (kind == 1) {
        for (float side : {-1.f, 1.f}) {
            const float x = side * scatter.between(45, 60);
            Shape mesa = hull({{10, 0, 28, 14, 8, 0.35f}, {50, 0, 34, 16, 8, 0.3f}}, 8)
                             .paint(palette.accent);
            mesa.add(box({22, 1.2f, 36}).paint(rgb(0xc26a40)).move({0, 30, 30}));
            tile.scenery.add(mesa.move({x, 0, 0}));
            tile.far.add(box({26, 30, 40}).paint(palette.accent).move({x, 15, 30}));
        }
    } else if (kind == 2 || kind == 0) {
        for (int i = 0; i < (kind == 2 ? 7 : 3); ++i) {
            const float h = scatter.between(2.5f, 4.5f);
            Shape cactus = cylinder({0, 0, 0}, {0, h, 0}, 0.28f, 6).paint(rgb(0x4f7a3a));
            cactus.add(tube({{0, h * 0.45f, 0}, {0.8f, h * 0.5f, 0}, {0.8f, h * 0.8f, 0}}, 0.18f, 5)
                           .paint(rgb(0x4f7a3a)));
            const Vec3 at{scatter.side() * scatter.between(10, 22), 0, scatter.between(2, L - 2)};
            tile.scenery.add(cactus.turn({0, scatter.between(0, 360), 0}).move(at));
            tile.far.add(cylinder({0, 0, 0}, {0, h, 0}, 0.3f, 4).paint(rgb(0x4f7a3a)).move(at));
        }
        for (int i = 0; i < 4; ++i) {
            tile.scenery.add(
                ellipsoid(Vec3{scatter.between(0.6f, 1.6f)}, 5)
                    .paint(rgb(0x8a6a4a))
                    .move({scatter.side() * scatter.between(10, 30), 0.2f, scatter.between(0, L)}));
        }
    } else {
        const float x = -(roadHalfWidth + 14);
        tile.scenery.add(box({10, 0.5f, 16}).paint(rgb(0xd8d4cc)).move({x, 5.5f, 30}));
        tile.scenery.add(
            box({10.2f, 0.6f, 16.2f}).paint(Finish{rgb(0xd13a2a), 0, 0.4f}).move({x, 5.1f, 30}));
        for (float dx : {-3.f, 3.f}) {
            for (float dz : {24.f, 36.f})
                tile.scenery.add(box({0.35f, 5, 0.35f}).paint(concrete).move({x + dx, 2.5f, dz}));
            tile.scenery.add(box({0.8f, 1.6f, 0.6f}).paint(rgb(0xd13a2a)).move({x + dx, 0.8f, 30}));
        }
        tile.scenery.add(house({9, 4, 12}, rgb(0xe6d8bf), rgb(0x9a5b3a)).move({x - 12, 0, 32}));
        tile.scenery.add(cylinder({x + 7, 0, 14}, {x + 7, 9, 14}, 0.2f, 6).paint(metal));
        tile.scenery.add(
            box({3.5f, 2.2f, 0.3f}).paint(Finish{rgb(0xffcc33), 0.3f, 0.6f}).move({x + 7, 9, 14}));
        tile.scenery.add(streetLamp(-1, tile.lamplight).move({0, 0, 30}));
        tile.far.add(box({10, 6, 16}).paint(rgb(0xd8d4cc)).move({x, 3, 30}));
    }
}

void winterTile(TilePieces& tile, int kind, Scatter& scatter) {
    for (float side : {-1.f, 1.f}) {
        tile.scenery.add(hull({{0, -0.3f, 1.1f, 1.6f, 2}, {L, -0.3f, 1.1f, 1.6f, 2}}, 8)
                             .paint(rgb(0xf4f8fc))
                             .move({side * (roadHalfWidth + 3.5f), 0, 0}));
    }
    if (kind == 2) {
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
        const Outline ridge{{-half, 7}, {half, 7}, {half, 13}, {24, 19},   {11, 27},
                            {2, 24},    {-9, 31},  {-22, 21},  {-half, 14}};
        tile.scenery.add(extrude(ridge, 4).turn({0, 90, 0}).paint(rock).flat().move({0, 0, 2}));
        const Outline snow{{-13, 27.5f}, {-5, 27.5f}, {2, 24.6f}, {11, 27.6f}, {-9, 31.6f}};
        tile.scenery.add(
            extrude(snow, 4.4f).turn({0, 90, 0}).paint(rgb(0xf4f8fc)).flat().move({0, 0, 2}));
        tile.scenery.add(
            box({2 * roadHalfWidth + 6, 1.4f, 0.8f}).paint(concrete).move({0, 8.4f, -0.2f}));
        for (float side : {-1.f, 1.f}) {
            tile.scenery.add(box({1.2f, 8.4f, 0.8f})
                                 .paint(concrete)
                                 .move({side * (roadHalfWidth + 2.4f), 4.2f, -0.2f}));
        }
        for (float z = 5; z < L; z += 10) {
            tile.scenery.add(
                box({1.2f, 0.2f, 0.4f}).paint(lampHead).move({-(roadHalfWidth + 1.5f), 6.8f, z}));
            tile.lamplight.add(pool(4.5f).move({-(roadHalfWidth - 1), 0.03f, z}));
        }
        tile.far.add(box({2 * roadHalfWidth + 60, 22, L}).paint(rock).move({0, 11, L / 2}));
        return;
    }
    verge(tile, scatter, rgb(0xe4ebf2), 6, 0.8f);
    if (kind == 0) {
        // A slatted fence that holds the drifts off the road.
        for (float z = 1; z < L; z += 1.2f)
            tile.scenery.add(box({0.08f, 1.4f, 0.5f}).paint(rgb(0x6e4e34)).move({14, 0.7f, z}));
        tile.scenery.add(beam({14, 1.1f, 0}, {14, 1.1f, L}, {0.1f, 0.12f}).paint(rgb(0x5a3e2a)));
        tile.far.add(box({0.1f, 1.4f, L}).paint(rgb(0x6e4e34)).move({14, 0.7f, L / 2}));
    }
    const int pines = kind == 3 ? 6 : 10;
    for (int i = 0; i < pines; ++i) {
        const float side = kind == 3 ? 1.f : scatter.side();
        const float h = scatter.between(6, 11);
        const Vec3 at{side * scatter.between(11, 30), 0, scatter.between(0, L)};
        tile.scenery.add(pine(h, true).move(at));
        tile.far.add(pine(h, true, true).move(at));
    }
    if (kind == 1) {
        tile.scenery.add(house({7, 4, 9}, rgb(0x6b4630), rgb(0xf4f8fc)).move({-20, 0, 20}));
        tile.scenery.add(house({6, 3.5f, 7}, rgb(0x7a5236), rgb(0xf4f8fc)).move({22, 0, 44}));
        tile.scenery.add(streetLamp(-1, tile.lamplight).move({0, 0, 20}));
    } else if (kind == 3) {
        tile.scenery.add(disc(40, 16)
                             .paint(Finish{rgb(0xbfd9ec), 0.8f})
                             .scale({1, 1, 1.2f})
                             .move({-55, 0.02f, L / 2}));
    }
}

void cityTile(TilePieces& tile, int kind, Scatter& scatter) {
    for (float side : {-1.f, 1.f}) {
        for (float z = 8; z < L; z += 22) {
            const Vec3 size{scatter.between(12, 18),
                            scatter.between(kind == 3 ? 10.f : 22.f, kind == 3 ? 18.f : 60.f),
                            scatter.between(14, 18)};
            const float x = side * (roadHalfWidth + 8 + size.x / 2 + scatter.between(0, 4));
            tile.scenery.add(tower(scatter, size).move({x, 0, z}));
            tile.far.add(box(size).paint(rgb(0x7d838b)).move({x, size.y / 2, z}));
        }
        tile.scenery.add(streetLamp(side, tile.lamplight).move({0, 0, side < 0 ? 10.f : 40.f}));
    }
    if (kind == 1) {
        const Finish deck{rgb(0x9c9d9a)};
        tile.scenery.add(
            box({2 * roadHalfWidth + 40, 1.4f, 12}, 0.1f).paint(deck).move({0, 7.6f, 30}));
        tile.scenery.add(box({2 * roadHalfWidth + 40, 1, 0.3f}).paint(metal).move({0, 8.8f, 24}));
        for (float side : {-1.f, 1.f}) {
            tile.scenery.add(box({1.4f, 7, 1.4f})
                                 .paint(concrete)
                                 .move({side * (roadHalfWidth + 2.6f), 3.5f, 30}));
        }
        tile.far.add(box({2 * roadHalfWidth + 40, 1.4f, 12}).paint(deck).move({0, 7.6f, 30}));
    } else if (kind == 2) {
        const Finish sign{rgb(0x1f7a46), 0.3f, 0.3f};
        tile.scenery.add(
            beam({-(roadHalfWidth + 2), 6.5f, 30}, {roadHalfWidth + 2, 6.5f, 30}, {0.3f, 0.4f})
                .paint(metal));
        for (float side : {-1.f, 1.f}) {
            tile.scenery.add(
                box({0.4f, 6.5f, 0.4f}).paint(metal).move({side * (roadHalfWidth + 2), 3.25f, 30}));
            tile.scenery.add(box({4.2f, 2, 0.15f}).paint(sign).move({side * 3, 5.3f, 29.8f}));
            tile.scenery.add(
                box({3.2f, 0.25f, 0.05f}).paint(whiteMark).move({side * 3, 5.6f, 29.7f}));
            tile.scenery.add(
                box({2.2f, 0.25f, 0.05f}).paint(whiteMark).move({side * 3 - 0.5f, 5, 29.7f}));
        }
    } else if (kind == 3) {
        for (int i = 0; i < 4; ++i) {
            tile.scenery.add(
                tree(scatter.between(4, 7), rgb(0x3f7a2c))
                    .move({scatter.side() * (roadHalfWidth + 4.2f), 0.25f, 5 + 15 * float(i)}));
        }
    }
}

}  // namespace

TilePieces roadTile(Landscape landscape, int kind) {
    TilePieces tile;
    const Palette palette = paletteOf(landscape);
    Scatter scatter(int(landscape) * 10 + kind);
    tile.road = road(palette);
    tile.scenery.add(edges(landscape));
    switch (landscape) {
        case Landscape::Village: villageTile(tile, kind, scatter); break;
        case Landscape::Desert: desertTile(tile, kind, scatter, palette); break;
        case Landscape::Winter: winterTile(tile, kind, scatter); break;
        case Landscape::City: cityTile(tile, kind, scatter); break;
    }
    // The ground goes last, so that what stands on it hides it before it is drawn.
    tile.scenery.add(ground(palette, landscape));
    tile.far.add(ground(palette, landscape));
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
    const auto heightAt = [&](float a, int i) {
        switch (landscape) {
            case Landscape::Desert:
                return std::sin(a * 3) > 0.2f ? 55.f + 10 * std::sin(a * 11) : 12.f;
            case Landscape::Winter:
                return 90 + 70 * std::abs(std::sin(a * 5)) + 30 * std::sin(a * 13);
            case Landscape::City: return 40.f + float((i * 37) % 9) * 16;
            default: return 30 + 18 * std::sin(a * 4) + 10 * std::sin(a * 9 + 1);
        }
    };
    Shape ring;
    for (int i = 0; i < segments; ++i) {
        const float a0 = float(i) / segments * 6.2831853f,
                    a1 = float(i + 1) / segments * 6.2831853f;
        const float h0 = heightAt(a0, i),
                    h1 = landscape == Landscape::City ? h0 : heightAt(a1, i + 1);
        const Vec3 p0{std::sin(a0) * radius, -10, std::cos(a0) * radius};
        const Vec3 p1{std::sin(a1) * radius, -10, std::cos(a1) * radius};
        Shape quad = polygon({p0, {p0.x, h0, p0.z}, {p1.x, h1, p1.z}, p1});
        // Mostly the fog's colour, so that it darkens with the time of day.
        quad.paint(colour.withAlpha(0.55f)).shade([&](Vec3 at) {
            return colors::white.withAlpha(at.y < 0 ? 0.2f : 1.f);
        });
        ring.add(quad);
    }
    return ring.twoSided();
}

Shape train() {
    Shape made;
    const Finish red{rgb(0xb23a2a), 0.4f}, dark{rgb(0x2a2d33)};
    made.add(box({3, 3.6f, 16}, 0.2f).paint(red).move({0, 2.4f, 0}));
    made.add(box({3.02f, 0.9f, 15}).paint(darkGlass).move({0, 3.3f, 0}));
    made.add(box({3.2f, 0.7f, 16.2f}).paint(dark).move({0, 0.45f, 0}));
    for (int i = 1; i <= 3; ++i) {
        const float z = -17.5f * float(i);
        made.add(box({3, 3.4f, 16}, 0.15f).paint(Finish{rgb(0x3b6e8f), 0.3f}).move({0, 2.3f, z}));
        made.add(box({3.02f, 0.8f, 14}).paint(windowLit).move({0, 3.1f, z}));
        made.add(box({3.2f, 0.7f, 16.2f}).paint(dark).move({0, 0.45f, z}));
    }
    return made;
}

}  // namespace art
