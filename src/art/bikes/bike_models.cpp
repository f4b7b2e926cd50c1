#include "art/bikes/bike_models.h"

#include <cmath>

#include "art/kit/shading.h"
#include "art/kit/solids.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"

namespace art {

using render::MeshRenderer, render::Shader;

namespace {

const Finish rubber{rgb(0x1b1b1d), 0.05f};
const Finish steel{rgb(0x9aa0a6), 0.7f};
const Finish darkMetal{rgb(0x3a3d42), 0.4f};
const Finish leather{rgb(0x201c1a), 0.15f};
const Finish paint{colors::white, 0.8f, 0, 1};
const Finish chrome{rgb(0xb4bac2), 0.9f};

/// How finely a part is made: near by, or as the far version that stands in for it from
/// `farOff` on, with its big masses alone.
struct Detail {
    int sides, steps;
    bool trim;
};
constexpr Detail nearBy{12, 3, true}, farAway{6, 1, false};
constexpr float farOff = 25;

render::MaterialPtr chassisMaterial() {
    return render::makeMaterial({.name = "chassis", .shader = Shader::Lit, .color = colors::white});
}

Node& meshNode(Node& parent, std::string name, const Shape& shape, render::MaterialPtr material,
               Vec3 at = Vec3{0}) {
    Node& made = parent.addChild(std::move(name), at);
    made.add<MeshRenderer>(shape.mesh(), std::move(material));
    return made;
}

/// With a far version that stands in for it from `farOff` on.
Node& meshNode(Node& parent, std::string name, const Shape& shape, const Shape& far,
               render::MaterialPtr material, Vec3 at = Vec3{0}) {
    Node& made = meshNode(parent, std::move(name), shape, std::move(material), at);
    auto* renderer = made.get<MeshRenderer>();
    renderer->farMesh = far.mesh();
    renderer->farDistance = farOff;
    return made;
}

/// A tyre: a round section swept about the axle, which runs along x.
Shape tyre(const BikeProportions& p) {
    const float r = p.wheelRadius, w = p.tireWidth;
    std::vector<Path> rings;
    for (int k = 0; k <= 14; ++k) {
        const float a = glm::radians(360.f * float(k) / 14);
        Path ring;
        for (int j = 0; j < 6; ++j) {
            const float b = glm::radians(360.f * float(j) / 6);
            const float reach = r - w * 0.5f + std::cos(b) * w * 0.5f;
            ring.push_back({std::sin(b) * w * 0.5f, std::sin(a) * reach, std::cos(a) * reach});
        }
        rings.push_back(ring);
    }
    return loft(rings, Ends::Open).smooth(70).paint(p.knobbly ? Finish{rgb(0x262422), 0} : rubber);
}

/// What the garage's tyre colours: the rim with its flanges and spokes, and a band round each
/// sidewall, so that a new set shows from the front as well as from the side.
Shape rim(const BikeProportions& p) {
    const float r = p.wheelRadius, w = p.tireWidth;
    Shape made;
    // Drawn about y, then turned onto the axle.
    made.add(lathe({{r - w * 0.7f, w * 0.46f},
                    {r - w * 1.02f, w * 0.42f},
                    {r - w * 1.02f, -w * 0.42f},
                    {r - w * 0.7f, -w * 0.46f}},
                   12));
    made.add(lathe({{r - w * 0.36f, w * 0.505f}, {r - w * 0.62f, w * 0.505f}}, 12));
    made.add(lathe({{r - w * 0.62f, -w * 0.505f}, {r - w * 0.36f, -w * 0.505f}}, 12));
    made.turn({0, 0, -90});
    for (int k = 0; k < 5; ++k) {
        const float a = glm::radians(72.f * float(k) + 18);
        const Vec3 out{0, std::sin(a), std::cos(a)};
        made.add(beam(out * 0.05f, out * (r - w * 0.98f), {w * 0.3f, 0.028f}));
    }
    made.paint(paint);
    made.add(cylinder({-w * 0.55f, 0, 0}, {w * 0.55f, 0, 0}, 0.05f, 8).paint(chrome));
    // The brake disc, on the right.
    made.add(cylinder({w * 0.35f, 0, 0}, {w * 0.4f, 0, 0}, r * 0.58f, 12).paint(steel));
    return made;
}

Node& wheel(Node& parent, std::string name, Vec3 at, const BikeProportions& p,
            const render::MaterialPtr& rims, const render::MaterialPtr& chassis) {
    Node& hub = parent.addChild(std::move(name), at);
    const float r = p.wheelRadius, w = p.tireWidth;
    const Vec3 across{w * 0.5f, 0, 0};
    meshNode(hub, "tire", tyre(p), cylinder(-across, across, r, 10).paint(rubber), chassis);
    meshNode(hub, "rim", rim(p),
             cylinder(-across * 1.02f, across * 1.02f, r - w * 0.7f, 8).paint(paint), rims);
    return hub;
}

/// Where the tail ends, behind and above the rear axle: the rear lamp sits there.
Vec3 tailEnd(const BikeProportions& p) {
    if (p.soloSeat) return {0, p.seatHeight - 0.06f, p.seatZ - 0.2f};
    return {0, p.seatHeight + 0.02f + p.tailRise * 0.85f, -0.14f - p.tailRise * 0.5f};
}

/// A tank that swells behind the steering head and tucks in at the knees.
Shape tank(const BikeProportions& p, Detail d) {
    const float front = p.headZ - 0.08f, back = front - p.tankLength;
    const float top = p.seatHeight + p.tankHeight;
    return hull({{back, p.seatHeight - 0.12f, p.seatHeight + 0.04f, 0.12f},
                 {back + p.tankLength * 0.45f, p.seatHeight - 0.16f, top, 0.17f, 2.5f, 0.25f},
                 {front, p.headHeight - 0.2f, top - 0.04f, 0.12f, 2.5f, 0.3f}},
                d.sides, d.steps);
}

/// The unit under and behind the seat, up to the rear lamp; a sports bike's is a slim wedge
/// that climbs to a point.
Shape tailUnit(const BikeProportions& p, Detail d) {
    const Vec3 end = tailEnd(p);
    const float rise = p.tailRise;
    return hull({{p.seatZ - 0.1f, p.seatHeight - 0.24f, p.seatHeight - 0.02f, 0.14f, 3},
                 {lerp(p.seatZ - 0.1f, end.z, 0.55f), p.seatHeight - 0.12f + rise * 0.4f,
                  p.seatHeight + 0.04f + rise * 0.55f, 0.11f - rise * 0.1f, 3, 0.2f},
                 {end.z, end.y - 0.04f, end.y + 0.04f, 0.06f - rise * 0.08f, 3}},
                std::min(d.sides, 10), std::min(d.steps, 2));
}

/// A full fairing: a nose round the lamps, side panels that sweep back and down past the
/// engine with a slanted trailing edge, and a belly pan under it.
Shape fullFairing(const BikeProportions& p, Detail d) {
    Shape cowl;
    const float nose = p.headZ + p.noseLength, w = p.fairingWidth;
    cowl.add(hull({{p.headZ - 0.14f, p.headHeight - 0.34f, p.headHeight + 0.06f, w, 3, 0.3f},
                   {p.headZ + 0.1f, p.headHeight - 0.3f, p.headHeight + 0.08f, w * 0.8f, 3, 0.35f},
                   {nose, p.headHeight - 0.17f, p.headHeight - 0.07f, 0.05f, 2.5f}},
                  d.sides, d.steps));
    // The side panels, seen from the side: down from under the nose to the belly, back under
    // the engine, and up along a slanted edge to the tank.
    const Outline side{{p.headZ + 0.08f, p.headHeight - 0.26f},
                       {p.headZ - 0.02f, 0.3f},
                       {p.headZ - 0.2f, 0.21f},
                       {p.seatZ + 0.28f, 0.19f},
                       {p.seatZ + 0.12f, 0.3f},
                       {p.seatZ + 0.2f, p.seatHeight - 0.16f},
                       {p.headZ - 0.16f, p.headHeight - 0.04f}};
    Shape panels = extrude(d.trim ? rounded(side, 0.06f) : side, w * 2, d.trim ? 0.05f : 0);
    // Narrower at the belly than at the shoulders.
    panels.deform([w](Vec3 at) {
        return Vec3{at.x * (0.72f + 0.28f * clamp01((at.y - 0.2f) / 0.5f)), at.y, at.z};
    });
    cowl.add(panels.flat().smooth(40));
    return cowl;
}

/// What a full fairing carries that keeps its own colour: vents behind the front wheel, a
/// panel line along each side, and the dark mouth under the nose.
Shape fairingTrim(const BikeProportions& p) {
    Shape trim;
    const float x = p.fairingWidth * 0.95f + 0.004f;
    const Finish vent{rgb(0x121316), 0.2f};
    for (int i = 0; i < 3; ++i) {
        const float z = p.headZ - 0.12f - 0.07f * float(i), y = 0.42f + 0.03f * float(i);
        trim.addPair(
            extrude({{z, y}, {z - 0.05f, y + 0.16f}, {z - 0.08f, y + 0.16f}, {z - 0.03f, y}},
                    0.012f)
                .move({x - 0.02f * float(i), 0, 0})
                .paint(vent));
    }
    // A panel line from the nose's lower edge back to the trailing edge.
    trim.addPair(beam({x * 0.9f, p.headHeight - 0.24f, p.headZ + 0.06f},
                      {x * 0.92f, p.seatHeight - 0.22f, p.seatZ + 0.22f}, {0.008f, 0.012f})
                     .paint(vent));
    if (p.bellyPan) {
        // Below the panels, a dark wedge that runs back from under the radiator to the pegs.
        trim.add(extrude(rounded({{p.headZ - 0.04f, 0.34f},
                                  {p.headZ - 0.22f, 0.17f},
                                  {p.seatZ + 0.25f, 0.15f},
                                  {p.seatZ + 0.1f, 0.3f}},
                                 0.04f),
                         p.fairingWidth * 1.5f + 0.02f, 0.03f)
                     .paint({rgb(0x17181b), 0.35f}));
    }
    trim.add(box({0.16f, 0.06f, 0.03f}, 0.01f)
                 .move({0, p.headHeight - 0.28f, p.headZ + p.noseLength * 0.55f})
                 .paint(vent));
    return trim;
}

/// A carrier plate over the tail that a top box stands on.
float carrierHeight(const BikeProportions& p) {
    return tailEnd(p).y + 0.03f;
}

/// The painted shell: tank, side covers, tail and, by style, fairing or apron.
Shape bodywork(const BikeProportions& p, Detail d) {
    Shape shell;
    if (p.legShield <= 0) shell.add(tank(p, d));
    if (!p.soloSeat) shell.add(tailUnit(p, d));
    if (p.fairing <= 0.5f) {
        // A mudguard over the rear tyre: long and deep on the heavy bikes, a stub on the rest.
        const float reach = p.wheelRadius + 0.05f;
        const float from = p.soloSeat ? 10.f : 60.f, to = p.soloSeat ? 150.f : 125.f;
        Path guard;
        for (int i = 0; i <= 8; i += d.trim ? 1 : 2) {
            const float a = glm::radians(from + (to - from) * float(i) / 8);
            guard.push_back({0, p.wheelRadius + reach * std::sin(a), -reach * std::cos(a)});
        }
        shell.add(tube(guard, 0.04f, d.trim ? 8 : 4).scale({p.tireWidth * 14, 1, 1}));
    }
    if (p.winglets && d.trim) {
        shell.addPair(extrude({{0, 0}, {0.16f, 0.02f}, {0.02f, 0.07f}}, 0.02f)
                          .turn({0, 0, 12})
                          .move({p.fairingWidth * 0.9f, p.headHeight - 0.14f, p.headZ + 0.1f}));
    }
    if (p.panniers) {
        shell.addPair(box({0.18f, 0.34f, 0.5f}, d.trim ? 0.05f : 0)
                          .move({0.31f, p.wheelRadius + 0.22f, 0.02f}));
    }
    if (p.fairing > 0.5f) {
        shell.add(fullFairing(p, d));
    } else if (p.fairing > 0) {
        // A small cowl round the lamp.
        const float nose = p.headZ + p.noseLength, low = p.headHeight - 0.25f;
        shell.add(hull({{p.headZ - 0.4f, low + 0.04f, p.headHeight - 0.05f, 0.21f},
                        {p.headZ, low + 0.1f, p.headHeight + 0.05f, 0.22f, 2.5f, 0.2f},
                        {nose, p.headHeight - 0.18f, p.headHeight + 0.08f * p.fairing, 0.09f}},
                       d.sides, d.steps));
    }
    if (p.legShield > 0) {
        shell.add(
            hull({{p.pegZ - 0.1f, 0.28f, 0.4f, 0.18f, 6}, {p.headZ - 0.05f, 0.3f, 0.42f, 0.18f, 6}},
                 std::min(d.sides, 10), 1));
        shell.add(hull({{p.headZ - 0.12f, 0.28f, p.headHeight + 0.05f, 0.2f, 3},
                        {p.headZ + 0.02f, 0.34f, p.headHeight + 0.02f, 0.18f, 3}},
                       std::min(d.sides, 10), 1));
        shell.add(hull({{-0.1f, 0.32f, p.seatHeight - 0.02f, 0.12f},
                        {0.25f, 0.3f, p.seatHeight, 0.2f},
                        {p.pegZ - 0.1f, 0.3f, p.seatHeight - 0.25f, 0.16f}},
                       std::min(d.sides, 10), 2));
    }
    if (p.topBox) {
        const float sits = carrierHeight(p) + 0.02f;
        shell.add(box({0.42f, 0.3f, 0.4f}, d.trim ? 0.06f : 0)
                      .move({0, sits + 0.15f, tailEnd(p).z - 0.02f}));
    }
    // A decal is laid on from the side: across runs from the tail to the nose, up from the
    // shell's bottom to its top, the same on both sides.
    const Vec3 low = shell.low(), high = shell.high();
    shell.mapTexture([low, high](Vec3 at) {
        return Vec2{(at.z - low.z) / (high.z - low.z), (at.y - low.y) / (high.y - low.y)};
    });
    return shell.paint(paint).smooth(55);
}

/// The chassis from far off: engine, swing arm, seat and the exhaust's can.
Shape chassisFar(const BikeProportions& p) {
    Shape frame;
    const float r = p.wheelRadius, ez = p.seatZ + 0.3f;
    frame.addPair(beam({0.09f, r, 0}, {0.09f, r + 0.1f, p.seatZ}, {0.04f, 0.06f}).paint(darkMetal));
    frame.add(box({0.3f, 0.34f, 0.42f}).move({0, r + 0.04f, ez}).paint(darkMetal));
    frame.add(hull({{p.seatZ - 0.3f, p.seatHeight - 0.02f, p.seatHeight + 0.06f, 0.13f, 4},
                    {p.seatZ + 0.22f, p.seatHeight - 0.02f, p.seatHeight + 0.06f, 0.13f, 4}},
                   4, 1)
                  .paint(leather));
    frame.add(
        cylinder({0.18f, r + 0.1f, 0.25f}, {0.18f, r + 0.12f, -0.25f}, 0.06f, 5).paint(steel));
    return frame;
}

/// Frame, engine, swing arm, seat and exhaust: what keeps its colour.
Shape chassis(const BikeProportions& p, Path& outlets) {
    Shape frame;
    const float r = p.wheelRadius;
    const Vec3 head{0, p.headHeight, p.headZ};
    frame.addPair(beam({0.09f, r, 0}, {0.09f, r + 0.1f, p.seatZ}, {0.04f, 0.06f}).paint(darkMetal));
    frame.add(
        beam(head, {0, p.seatHeight - 0.1f, p.seatZ - 0.1f}, {0.08f, 0.08f}).paint(darkMetal));
    frame.add(beam(head, {0, r + 0.02f, p.seatZ + 0.3f}, {0.07f, 0.07f}).paint(darkMetal));
    if (p.legShield <= 0) {
        // The engine: a block with cylinders and a cover on each side.
        const float ez = p.seatZ + 0.3f;
        frame.add(box({0.3f, 0.3f, 0.42f}, 0.04f).move({0, r + 0.02f, ez}).paint(darkMetal));
        frame.add(box({0.26f, 0.22f, 0.16f}, 0.03f)
                      .turn({-25, 0, 0})
                      .move({0, r + 0.24f, ez + 0.12f})
                      .paint(steel));
        frame.addPair(cylinder({0.15f, r, ez}, {0.19f, r, ez}, 0.11f, 12).paint(chrome));
    } else {
        frame.add(box({0.22f, 0.22f, 0.5f}, 0.04f).move({0.05f, r, 0.2f}).paint(darkMetal));
    }
    if (p.fairing > 0.5f) frame.add(fairingTrim(p));
    const float seatBack = p.soloSeat ? p.seatZ - 0.14f : p.seatZ - 0.35f - p.tailRise * 0.3f;
    frame.add(hull({{seatBack, p.seatHeight - 0.02f, p.seatHeight + 0.06f, 0.12f, 4},
                    {p.seatZ + 0.02f, p.seatHeight - 0.04f, p.seatHeight + 0.05f, 0.16f, 4},
                    {p.seatZ + 0.22f, p.seatHeight - 0.02f, p.seatHeight + 0.06f, 0.12f, 4}},
                   10, 2)
                  .paint(leather)
                  .smooth());
    if (p.soloSeat) {
        frame.addPair(cone({0.08f, p.seatHeight - 0.02f, p.seatZ - 0.1f},
                           {0.08f, r + 0.15f, p.seatZ - 0.12f}, 0.025f, 0.02f, 6)
                          .paint(chrome));
    } else {
        // The rear shocks, from the swing arm up to the seat's frame.
        frame.addPair(cylinder({0.1f, r + 0.05f, 0.12f},
                               {0.1f, p.seatHeight - 0.1f, p.seatZ - 0.1f}, 0.025f, 6)
                          .paint(p.fairing > 0.5f ? darkMetal : chrome));
    }
    if (p.rack) {
        // A carrier of tubes over the tail, with its struts down to the frame.
        const float y = p.seatHeight + 0.04f;
        frame.add(tube({{-0.1f, y, p.seatZ - 0.3f},
                        {-0.1f, y, -0.2f},
                        {0.1f, y, -0.2f},
                        {0.1f, y, p.seatZ - 0.3f}},
                       0.012f, 5, Ends::Open)
                      .paint(darkMetal));
        frame.add(beam({0, y, -0.2f}, {0, y, p.seatZ - 0.3f}, {0.012f, 0.012f}).paint(darkMetal));
        frame.addPair(
            beam({0.1f, y, -0.1f}, {0.12f, r + 0.12f, 0.05f}, {0.012f, 0.012f}).paint(darkMetal));
    }
    if (p.topBox) {
        // The carrier that the top box stands on, on two struts from the frame under the seat.
        const float y = carrierHeight(p), z = tailEnd(p).z - 0.02f;
        frame.add(box({0.3f, 0.025f, 0.34f}).move({0, y, z}).paint(darkMetal));
        frame.addPair(beam({0.1f, y - 0.01f, z + 0.1f},
                           {0.1f, p.seatHeight - 0.16f, p.seatZ - 0.2f}, {0.016f, 0.016f})
                          .paint(darkMetal));
    }
    if (p.backrest) {
        // A pillion pad behind the rider, and a tall bar with a backrest behind that.
        const float pillion = p.seatZ - 0.42f;
        frame.add(hull({{pillion - 0.14f, p.seatHeight + 0.02f, p.seatHeight + 0.09f, 0.11f, 4},
                        {pillion + 0.14f, p.seatHeight + 0.0f, p.seatHeight + 0.07f, 0.13f, 4}},
                       10, 1)
                      .paint(leather)
                      .smooth());
        frame.addPair(tube({{0.12f, r + 0.2f, -0.1f},
                            {0.12f, p.seatHeight + 0.1f, pillion - 0.2f},
                            {0.09f, p.seatHeight + 0.45f, pillion - 0.24f}},
                           0.014f, 5, Ends::Open)
                          .paint(chrome));
        frame.add(box({0.22f, 0.14f, 0.05f}, 0.02f)
                      .paint(leather)
                      .move({0, p.seatHeight + 0.38f, pillion - 0.2f}));
    }
    // Pegs and their brackets.
    frame.addPair(cylinder({0.08f, p.pegHeight, p.pegZ}, {0.2f, p.pegHeight, p.pegZ}, 0.018f, 6)
                      .paint(steel));
    frame.addPair(cylinder({0.19f, p.pegHeight - 0.06f, p.pegZ + 0.5f},
                           {0.22f, p.pegHeight - 0.06f, p.pegZ + 0.5f}, 0.02f, 6)
                      .paint(steel));
    const int pipes = p.twinExhaust ? 2 : 1;
    for (int i = 0; i < pipes; ++i) {
        const float side = i == 0 ? 1.f : -1.f;
        const Vec3 start{side * 0.12f, r + 0.05f, p.seatZ + 0.45f};
        if (p.upPipe) {
            // Up past the rider's leg to a short can under the tail.
            const Vec3 outlet{side * 0.17f, p.seatHeight - 0.06f + p.tailRise * 0.5f, -0.05f};
            frame.add(tube({start,
                            {side * 0.17f, r - 0.02f, p.seatZ + 0.15f},
                            {side * 0.18f, r + 0.25f, p.seatZ - 0.2f}},
                           0.035f, 6)
                          .paint(chrome));
            frame.add(cone({side * 0.18f, r + 0.25f, p.seatZ - 0.22f}, outlet, 0.055f, 0.065f, 10)
                          .paint(steel));
            outlets.push_back(outlet);
            continue;
        }
        const Vec3 outlet{side * 0.18f, r + 0.12f, -0.25f};
        frame.add(
            tube(
                {start, {side * 0.16f, r - 0.1f, p.seatZ + 0.1f}, {side * 0.18f, r + 0.06f, 0.25f}},
                0.035f, 6)
                .paint(chrome));
        // A scooter's silencer is a black box; the others' cans are brushed steel.
        const Finish can = p.legShield > 0 ? darkMetal : steel;
        frame.add(cone({outlet.x, outlet.y - 0.06f, 0.25f}, outlet, 0.055f, 0.07f, 10).paint(can));
        outlets.push_back(outlet);
    }
    return frame;
}

/// In the steering's space, over the top of the front tyre.
Shape mudguard(const BikeProportions& p) {
    const Vec3 axle{0, p.wheelRadius - p.headHeight, p.wheelbase - p.headZ};
    // The mudguard follows the tyre over its top.
    Path guard;
    for (int i = 0; i <= 8; ++i) {
        // A dirt bike's guard stands high under the bars, clear of the mud: a short beak.
        const float a = p.highFender ? glm::radians(45.f + 75.f * float(i) / 8)
                                     : glm::radians(25.f + 120.f * float(i) / 8);
        const float reach = p.wheelRadius + (p.highFender ? 0.13f : 0.04f);
        guard.push_back({0, axle.y + reach * std::sin(a), axle.z + reach * std::cos(a)});
    }
    // Its texture coordinates lie in a decal's clear corner.
    return tube(guard, 0.035f, 8)
        .scale({p.tireWidth * 16, 1, 1})
        .paint(paint)
        .smooth()
        .mapTexture([](Vec3) {
            return Vec2{0.005f, 0.005f};
        });
}

Shape forkShape(const BikeProportions& p) {
    // In the steering's space: its origin is the steering head.
    Shape fork;
    const Vec3 axle{0, p.wheelRadius - p.headHeight, p.wheelbase - p.headZ};
    fork.addPair(cylinder({0.08f, 0.05f, 0}, {0.08f, axle.y, axle.z}, 0.025f, 8).paint(chrome));
    fork.add(box({0.22f, 0.04f, 0.08f}).paint(darkMetal));
    const Vec3 grip{p.barHalfWidth, p.barHeight - p.headHeight, p.barZ - p.headZ};
    fork.add(tube({{-grip.x + 0.1f, grip.y, grip.z},
                   {-0.08f, grip.y - 0.05f, grip.z + 0.04f},
                   {0.08f, grip.y - 0.05f, grip.z + 0.04f},
                   {grip.x - 0.1f, grip.y, grip.z}},
                  0.012f, 6)
                 .paint(chrome));
    fork.addPair(
        cylinder({grip.x - 0.11f, grip.y, grip.z}, {grip.x + 0.01f, grip.y, grip.z}, 0.018f, 8)
            .paint(rubber));
    // A lever in front of each grip.
    fork.addPair(beam({grip.x - 0.1f, grip.y + 0.01f, grip.z + 0.02f},
                      {grip.x - 0.01f, grip.y - 0.01f, grip.z + 0.07f}, {0.012f, 0.008f})
                     .paint(steel));
    return fork;
}

/// Where the rider's eyes are: over the seat, and well over high bars, which a rider sits up to.
float eyeHeight(const BikeProportions& p) {
    const bool tucked = p.barHeight < 0.95f;  // low bars: the rider lies on the tank
    return std::max(p.seatHeight + (tucked ? 0.58f : 0.66f), p.barHeight + 0.42f);
}

/// The lamp faces the road; from the saddle only its dark shell shows.
void headlamp(Node& steering, const BikeProportions& p, BikeNodes& made,
              const render::MaterialPtr& metal) {
    const float ahead = 0.16f + 0.12f * p.fairing;
    Node& lamp = steering.addChild("headlight", {0, p.fairing > 0.5f ? -0.1f : -0.1f, ahead});
    Shape shell;
    const Finish lens{rgb(0xfff6d8), 0.5f, 1};
    if (p.fairing > 0.5f) {
        // Two slanted eyes in the nose.
        shell.addPair(box({0.09f, 0.04f, 0.02f}, 0.008f)
                          .turn({0, 18, 8})
                          .move({0.06f, 0, 0.05f})
                          .paint(lens));
    } else {
        const float radius = p.roundLamp ? 0.09f : 0.07f;
        shell.add(cone({0, 0, -0.1f}, {0, 0, 0.02f}, radius * 0.6f, radius, 12)
                      .paint(p.roundLamp ? chrome : darkMetal));
        shell.add(disc(radius * 0.9f, 12).turn({90, 0, 0}).move({0, 0, 0.021f}).paint(lens));
        shell.add(disc(radius * 0.9f, 12).turn({-90, 0, 0}).move({0, 0, 0.021f}).paint(lens));
    }
    meshNode(lamp, "lamp", shell, metal);
    lamp.add<render::SpotLight>();
    made.headlight = &lamp;
}

/// Two round dials in a nacelle behind the steering head, low enough to leave the road clear:
/// speed on the left, revolutions on the right, the gear between them.
void cockpit(Node& steering, const BikeProportions& p, Vec3 grip, BikeNodes& made,
             const render::MaterialPtr& metal) {
    const float dashY = p.fairing > 0.5f ? 0.1f : clamp(grip.y + 0.04f, 0.1f, 0.15f);
    Node& dash = steering.addChild("dashboard", {0, dashY, std::max(grip.z - 0.06f, -0.06f)});
    dash.localEulerAngles({50, 0, 0});
    const float radius = 0.036f, apart = 0.046f;
    Shape shell;
    shell.add(box({0.2f, 0.09f, 0.04f}, 0.015f).move({0, 0, 0.012f}).paint(darkMetal));
    const Finish face{rgb(0x101216), 0.3f}, mark{rgb(0xdfe6ee), 0, 0.9f}, red{rgb(0xff3a22), 0, 1};
    for (const float side : {-1.f, 1.f}) {
        const Vec3 centre{side * apart, 0.004f, -0.01f};
        shell.add(
            cylinder(centre + Vec3{0, 0, 0.004f}, centre + Vec3{0, 0, -0.006f}, radius + 0.006f, 14)
                .paint(chrome));
        shell.add(
            disc(radius, 14).turn({-90, 0, 0}).move(centre + Vec3{0, 0, -0.0065f}).paint(face));
        // Marks round the dial from 135 to -135 degrees, the last ones red.
        for (int k = 0; k <= 8; ++k) {
            const float a = glm::radians(225.f - 270.f * float(k) / 8);
            const Vec3 at =
                centre + Vec3{std::cos(a) * radius * 0.8f, std::sin(a) * radius * 0.8f, -0.007f};
            shell.add(
                box({0.004f, 0.004f, 0.001f}).move(at).paint(side > 0 && k >= 7 ? red : mark));
        }
    }
    // The gear's little window.
    shell.add(
        box({0.026f, 0.02f, 0.002f}).move({0, -0.022f, -0.008f}).paint({rgb(0x0c2630), 0, 0.6f}));
    meshNode(dash, "dash_case", shell, metal);
    const auto needle = [&](const char* name, float side) {
        Node& n = dash.addChild(name, {side * apart, 0.004f, -0.019f});
        meshNode(n, "needle",
                 box({0.003f, radius * 0.85f, 0.0015f})
                     .move({0, radius * 0.36f, 0})
                     .paint({rgb(0xff5a1c), 0, 1}),
                 metal);
        return &n;
    };
    made.speedNeedle = needle("speed_needle", -1);
    made.rpmNeedle = needle("rpm_needle", 1);
    made.gearDigits = &dash.addChild("gear_digits", {0, -0.022f, -0.01f});
    made.dashboard = &dash;
    dash.setActive(false);
}

/// A glass on a stalk at each end of the bars, angled so that the rider sees the road behind.
void rearViewMirrors(Node& steering, Vec3 grip, Vec3 eye, BikeNodes& made,
                     const render::MaterialPtr& metal) {
    Node& mirrors = steering.addChild("mirrors");
    Shape stalks;
    const auto glassMaterial =
        render::makeMaterial({.name = "mirror", .shader = Shader::Mirror, .color = colors::white});
    constexpr float radius = 0.068f, squeeze = 0.66f;
    for (const float side : {-1.f, 1.f}) {
        const Vec3 root{side * (grip.x - 0.08f), grip.y, grip.z};
        const Vec3 head{side * (grip.x + 0.1f), grip.y + 0.32f, grip.z + 0.1f};
        const Quat turn = rearViewTurn(head, eye, side);
        const Vec3 normal = turn * Vec3{0, 1, 0};
        stalks.add(beam(root, head - normal * 0.025f, {0.012f, 0.012f}).paint(darkMetal));
        Node& glass = mirrors.addChild(side > 0 ? "right_mirror" : "left_mirror", head);
        glass.localRotation(turn);
        // The shell and the glass are drawn in the glass's own space, where y is its normal; the
        // shell's back stays below the glass.
        meshNode(glass, "shell",
                 ellipsoid({radius + 0.009f, 0.018f, radius * squeeze + 0.007f}, 10)
                     .move({0, -0.02f, 0})
                     .paint(darkMetal),
                 metal);
        glass.add<MeshRenderer>(disc(radius, 12).scale({1, 1, squeeze}).paint(rgb(0xd8e0e8)).mesh(),
                                glassMaterial);
        made.mirrorGlasses.push_back(&glass);
    }
    meshNode(mirrors, "mirror_stalks", stalks, metal);
    made.mirrors = &mirrors;
}

}  // namespace

Quat rearViewTurn(Vec3 glassAt, Vec3 eye, float side) {
    // The normal halves the angle between the ray from the eye and the road behind, a shade
    // below the horizon and a little in: the glass stands out past the shoulder, both glasses
    // meet on what follows the bike a few lengths back, and each shows sky over road.
    const Vec3 look = glm::normalize(glassAt - eye);
    const Vec3 behind = glm::normalize(Vec3{-side * 0.02f, -0.02f, -1});
    return Quat(Vec3{0, 1, 0}, glm::normalize(behind - look));
}

BikeProportions proportionsFor(std::string_view style) {
    BikeProportions p;
    if (style == "scooter") {
        p.wheelRadius = 0.25f, p.tireWidth = 0.11f, p.wheelbase = 1.3f, p.seatHeight = 0.76f;
        p.seatZ = 0.35f, p.headHeight = 0.92f, p.headZ = 1.08f, p.barHeight = 1.05f;
        p.barZ = 0.98f, p.pegHeight = 0.36f, p.pegZ = 0.65f, p.legShield = 1, p.topBox = true;
    } else if (style == "commuter") {
        p.wheelRadius = 0.29f, p.wheelbase = 1.3f, p.seatHeight = 0.78f, p.tankLength = 0.45f;
        p.barHeight = 1.06f, p.barHalfWidth = 0.36f, p.roundLamp = true, p.tankHeight = 0.2f;
        p.rack = true;
    } else if (style == "dirt") {
        p.wheelRadius = 0.36f, p.tireWidth = 0.1f, p.wheelbase = 1.48f, p.seatHeight = 0.98f;
        p.headHeight = 1.08f, p.barHeight = 1.2f, p.barHalfWidth = 0.42f, p.pegHeight = 0.44f;
        p.knobbly = true, p.tankHeight = 0.14f, p.tankLength = 0.4f, p.highFender = true;
        p.upPipe = true, p.tailRise = 0.08f;
    } else if (style == "cafe") {
        p.seatHeight = 0.8f, p.barHeight = 0.82f, p.barZ = 1.04f, p.barHalfWidth = 0.3f;
        p.pegZ = 0.42f, p.tankLength = 0.7f, p.tankHeight = 0.24f, p.fairing = 0.3f;
        p.roundLamp = true, p.tailRise = 0.1f;
    } else if (style == "bobber") {
        p.wheelRadius = 0.34f, p.tireWidth = 0.2f, p.wheelbase = 1.5f, p.seatHeight = 0.68f;
        p.headHeight = 0.9f, p.headZ = 1.2f, p.barHeight = 1.14f, p.barZ = 0.98f;
        p.barHalfWidth = 0.4f, p.pegZ = 0.75f, p.tankHeight = 0.2f, p.tankLength = 0.45f;
        p.twinExhaust = true, p.soloSeat = true, p.roundLamp = true;
    } else if (style == "cruiser") {
        p.wheelRadius = 0.33f, p.tireWidth = 0.16f, p.wheelbase = 1.75f, p.seatHeight = 0.66f;
        p.seatZ = 0.5f, p.headHeight = 0.95f, p.headZ = 1.42f, p.barHeight = 1.12f, p.barZ = 1.02f;
        p.barHalfWidth = 0.4f, p.pegZ = 1.0f, p.tankLength = 0.7f, p.twinExhaust = true;
        p.roundLamp = true, p.soloSeat = true, p.backrest = true;
    } else if (style == "naked") {
        p.barHeight = 1.0f, p.barHalfWidth = 0.38f, p.tankLength = 0.55f, p.tankHeight = 0.28f;
        p.roundLamp = true, p.tailRise = 0.14f, p.upPipe = true;
    } else if (style == "tourer") {
        p.wheelRadius = 0.31f, p.wheelbase = 1.6f, p.seatHeight = 0.86f, p.headZ = 1.22f;
        p.headHeight = 1.0f, p.barZ = 1.02f, p.fairing = 1, p.topBox = true, p.tankLength = 0.55f;
        p.twinExhaust = true, p.panniers = true, p.screenHeight = 0.32f, p.fairingWidth = 0.27f;
        p.noseLength = 0.22f;
    } else if (style == "sport" || style == "superbike") {
        p.seatHeight = 0.85f, p.seatZ = 0.4f, p.headHeight = 0.92f, p.barHeight = 0.88f;
        p.barZ = 1.02f, p.barHalfWidth = 0.3f, p.pegHeight = 0.42f, p.pegZ = 0.4f;
        p.fairing = 1, p.tankHeight = 0.24f, p.tailRise = 0.12f, p.screenHeight = 0.28f;
        p.barHeight = 0.94f;
        if (style == "superbike") {
            // Lower and longer, with a pointed nose, fins, a short screen and a tail held high.
            p.wheelbase = 1.46f, p.tireWidth = 0.17f, p.tailRise = 0.2f, p.screenHeight = 0.14f;
            p.seatHeight = 0.9f, p.barHeight = 0.84f, p.noseLength = 0.4f, p.winglets = true;
            p.fairingWidth = 0.19f, p.bellyPan = true;
        }
    }
    return p;
}

BikeNodes buildBike(Node& root, const BikeProportions& p) {
    BikeNodes made;
    made.paint = render::makeMaterial(
        {.name = "color", .shader = Shader::Paint, .reflectionGlobal = "_ReflectionTex"});
    made.rims = render::makeMaterial(
        {.name = "tire", .shader = Shader::Paint, .reflectionGlobal = "_ReflectionTex"});
    const auto metal = chassisMaterial();

    Node& shadow = root.addChild("shadow", {0, 0.01f, 0});
    shadow.add<MeshRenderer>(blobShadow({0.7f, p.wheelbase + 0.5f}).mesh(),
                             render::makeMaterial({.name = "shadow",
                                                   .shader = Shader::Unlit,
                                                   .blend = render::Blend::Alpha,
                                                   .depthOffset = 1}));
    made.shadow = &shadow;
    // The body's origin is where the rear tyre meets the road, so a wheelie turns about it.
    Node& body = root.addChild("body", {0, 0, -p.wheelbase * 0.5f});
    made.body = &body;
    Path outlets;
    meshNode(body, "frame", chassis(p, outlets), chassisFar(p), metal);
    meshNode(body, "bodywork", bodywork(p, nearBy), bodywork(p, farAway), made.paint);
    if (p.fairing > 0.5f) {
        const auto tinted = render::makeMaterial({.name = "screen",
                                                  .shader = Shader::Paint,
                                                  .color = colors::white,
                                                  .blend = render::Blend::Alpha,
                                                  .twoSided = true});
        // Clear enough to ride behind: a faint tint and a dim reflection of the sky.
        tinted->set("_Reflection", 0.12f);
        tinted->set("_SpecColor", rgb(0x8090a0));
        Shape screen = hull({{0, 0, 0.01f, 0.15f, 4}, {p.screenHeight, 0, 0.012f, 0.1f, 3}}, 8, 2);
        meshNode(body, "screen",
                 screen.turn({-50, 0, 0})
                     .move({0, p.headHeight + 0.06f, p.headZ + 0.16f})
                     .paint({rgb(0x9fb8cc, 0.34f), 0.9f}),
                 tinted);
    }
    made.wheels.push_back(&wheel(body, "rear_wheel", {0, p.wheelRadius, 0}, p, made.rims, metal));
    for (std::size_t i = 0; i < outlets.size(); ++i) {
        made.outlets.push_back(&body.addChild("outlet_" + std::to_string(i), outlets[i]));
    }

    Node& steering = body.addChild("handlebar", {0, p.headHeight, p.headZ});
    made.steering = &steering;
    meshNode(steering, "fork", forkShape(p), metal);
    meshNode(steering, "mudguard", mudguard(p), made.paint);
    made.wheels.push_back(&wheel(steering, "front_wheel",
                                 {0, p.wheelRadius - p.headHeight, p.wheelbase - p.headZ}, p,
                                 made.rims, metal));
    const Vec3 grip{p.barHalfWidth - 0.05f, p.barHeight - p.headHeight, p.barZ - p.headZ};
    Node& right = steering.addChild("rightHandIK", grip);
    Node& left = steering.addChild("leftHandIK", {-grip.x, grip.y, grip.z});
    // The palms face down and in, fingers forward.
    right.localEulerAngles({10, 0, -15});
    left.localEulerAngles({10, 0, 15});

    headlamp(steering, p, made, metal);
    cockpit(steering, p, grip, made, metal);
    const Vec3 eyeFromHead =
        Vec3{0, eyeHeight(p), p.seatZ + 0.18f} - Vec3{0, p.headHeight, p.headZ};
    rearViewMirrors(steering, grip, eyeFromHead, made, metal);

    // The rear lamp closes the tail, and the stop light over it glows when braking.
    const Vec3 lampAt = tailEnd(p) + Vec3{0, 0, -0.01f};
    Node& stop = body.addChild("stoplight", lampAt + Vec3{0, 0, -0.012f});
    meshNode(stop, "stop_middle", box({0.13f, 0.045f, 0.02f}).paint({rgb(0xff2a1a), 0, 1}), metal);
    stop.setActive(false);
    meshNode(body, "tail_lamp",
             box({0.12f, 0.04f, 0.03f}, 0.008f).move(lampAt).paint({rgb(0xc0201a), 0.4f, 0.8f}),
             metal);

    // Targets for the rider, and the eyes of the two views from the saddle.
    body.addChild("pelvisPos", {0, p.seatHeight + 0.08f, p.seatZ - 0.05f});
    body.addChild("rightFootIK", {0.2f, p.pegHeight + 0.03f, p.pegZ});
    body.addChild("leftFootIK", {-0.2f, p.pegHeight + 0.03f, p.pegZ});
    Node& orbit = body.addChild("pivotOrbit");
    made.pivotOrbit = &orbit;
    // The eye from the saddle sits where the rider's head is, and looks down past the
    // instruments to the road, with the grips in the lower corners.
    const float eye = eyeHeight(p);
    const Vec3 eyeAt{0, eye, p.seatZ + 0.18f};
    const float toBars = glm::degrees(std::atan2(eye - p.barHeight, p.barZ - eyeAt.z));
    made.camPivot = &orbit.addChild("camPivot", eyeAt);
    made.camPivot->localEulerAngles({clamp(toBars - 28, 12, 24), 0, 0});
    // The head of the rider sitting up sees more of the bike: it is higher and further back than
    // that eye, and bows so that the bars, the hands on them and the dials stand in the lower
    // part of the view.
    const Vec3 headEye{0, eye + 0.12f, p.seatZ};
    const float headBow = clamp(
        glm::degrees(std::atan2(headEye.y - p.barHeight, p.barZ - headEye.z)) - 24, 10.f, 26.f);
    made.headPivot = &orbit.addChild("headPivot", headEye);
    made.headPivot->localEulerAngles({headBow, 0, 0});
    const float lean = p.barHeight < 0.95f ? 0.18f : 0.05f;
    root.addChild("spineIK",
                  {0, p.seatHeight + 0.48f, p.seatZ - p.wheelbase * 0.5f + 0.15f + lean});
    root.addChild("lookIK", {0, eye, 10});
    return made;
}

RiderLook riderLook(int riderType) {
    switch (riderType) {
        case 0: return {rgb(0x2b2b30), rgb(0x8b1e1e), rgb(0x1e1e22), rgb(0x20262e)};
        case 1: return {rgb(0x4a3424), rgb(0x1d1a18), rgb(0x5b6048), rgb(0x181818), true};
        case 2: return {rgb(0xe8e8ea), rgb(0x1d4fc4), rgb(0xf2f2f2), rgb(0x101820)};
        case 3: return {rgb(0x1f3a5a), rgb(0xd9d9d9), rgb(0xc93a2e), rgb(0x15202a)};
        case 4: return {rgb(0x3d4a2e), rgb(0xe0a020), rgb(0xe0a020), rgb(0x15202a)};
        case 5: return {rgb(0x39506e), rgb(0x2a2018), rgb(0xeeeeee), rgb(0x30363e), true};
        default: return {rgb(0x111114), rgb(0xcccccc), rgb(0x2a2a2e), rgb(0x1a2430)};
    }
}

RiderNodes buildRider(Node& root, const RiderLook& look) {
    RiderNodes made;
    const auto cloth =
        render::makeMaterial({.name = "suit", .shader = Shader::Lit, .color = colors::white});
    const auto helmet = render::makeMaterial({.name = "helmet",
                                              .shader = Shader::Paint,
                                              .color = colors::white,
                                              .reflectionGlobal = "_ReflectionTex"});
    helmet->set("_Gloss", 0.8f);
    helmet->set("_Reflection", 0.5f);
    const Finish suit{look.suit, 0.1f}, trim{look.trim, 0.15f};
    const Finish glove{rgb(0x34343a), 0.2f}, boot{rgb(0x161616), 0.2f};
    const auto part = [&](Node& bone, std::string name, Shape shape, render::MaterialPtr m) {
        Node& n = meshNode(bone, std::move(name), shape.smooth(), std::move(m));
        made.parts.push_back(&n);
        return &n;
    };
    // Bones point their children along their own axes; the rest pose is seated.
    Node& pelvis = root.addChild("pelvis");
    made.pelvis = &pelvis;
    part(pelvis, "hips", ellipsoid({0.17f, 0.1f, 0.13f}, 10).paint(suit), cloth);
    Node& spine = pelvis.addChild("spine", {0, 0.08f, 0});
    spine.localEulerAngles({40, 0, 0});  // a rider leans toward the bars
    made.spineLow = &spine;
    // Round the torso from its front to its back and up it, the same on both sides.
    const auto roundTheBody = [](Vec3 at) {
        return Vec2{std::abs(std::atan2(at.x, at.z)) / 3.1415927f, clamp01(at.y / 0.4f)};
    };
    made.bodyPart = part(
        spine, "torso",
        tube({{0, -0.04f, 0}, {0, 0.14f, 0.01f}, {0, 0.3f, 0}, {0, 0.4f, -0.01f}},
             {0.14f, 0.15f, 0.18f, 0.13f}, 10)
            .scale({1.2f, 1, 0.8f})
            .paint(suit)
            .mapTexture(roundTheBody),
        render::makeMaterial({.name = "suit_body", .shader = Shader::Lit, .color = colors::white}));
    Node& chest = spine.addChild("chest", {0, 0.3f, 0});
    made.chest = &chest;
    part(chest, "back_hump",
         ellipsoid({0.21f, 0.14f, 0.13f}, 10).move({0, 0.05f, -0.02f}).paint(trim), cloth);
    Node& head = chest.addChild("head", {0, 0.26f, 0.02f});
    head.localEulerAngles({-35, 0, 0});
    made.head = &head;
    part(chest, "neck_helm", cylinder({0, 0.12f, 0}, {0, 0.22f, 0.01f}, 0.05f, 8).paint(suit),
         cloth);
    made.helmetPart = part(head, "rider_helm",
                           ellipsoid({0.13f, 0.14f, 0.15f}, 12)
                               .move({0, 0.07f, 0})
                               .paint({look.helmet, 0.8f, 0, 1})
                               .mapTexture([](Vec3 at) {
                                   return Vec2{at.x / 0.26f + 0.5f, at.z / 0.3f + 0.5f};
                               }),
                           helmet);
    part(head, "visor_helm",
         ellipsoid({0.11f, 0.06f, 0.08f}, 10).move({0, 0.07f, 0.08f}).paint({look.visor, 0.9f}),
         cloth);
    made.leftEye = &head.addChild("left_eye", {-0.035f, 0.07f, 0.13f});
    made.rightEye = &head.addChild("right_eye", {0.035f, 0.07f, 0.13f});
    if (look.openFace) {
        part(head, "streetbiker_head",
             ellipsoid({0.08f, 0.09f, 0.07f}, 8).move({0, 0.02f, 0.07f}).paint(rgb(0xd2a07c)),
             cloth);
    }
    for (const float side : {-1.f, 1.f}) {
        const bool right = side > 0;
        Node& upper =
            chest.addChild(right ? "right_upper_arm" : "left_upper_arm", {side * 0.2f, 0.14f, 0});
        // Seated: arms reach forward with the elbows out, knees bend up toward the tank.
        upper.localEulerAngles({-70, 0, side * 12});
        // A sleeve with a hard shoulder in the trim's colour.
        Shape sleeve = tube({{0, 0, 0}, {0, -0.31f, 0.02f}}, {0.08f, 0.066f}, 8).paint(suit);
        sleeve.add(ellipsoid({0.092f, 0.085f, 0.09f}, 8).move({0, -0.02f, 0}).paint(trim));
        part(upper, right ? "right_sleeve" : "left_sleeve", sleeve, cloth);
        Node& fore = upper.addChild(right ? "right_forearm" : "left_forearm", {0, -0.32f, 0.02f});
        fore.localEulerAngles({-25, 0, 0});
        part(fore, right ? "right_cuff" : "left_cuff",
             tube({{0, 0, 0}, {0, -0.29f, 0}}, {0.066f, 0.054f}, 8).paint(trim), cloth);
        Node& hand = fore.addChild(right ? "right_hand" : "left_hand", {0, -0.3f, 0});
        // A glove with a hard knuckle guard in the suit's trim, the part seen from the saddle.
        Shape gloveShape = box({0.08f, 0.1f, 0.1f}, 0.02f).move({0, -0.03f, 0}).paint(glove);
        gloveShape.add(box({0.06f, 0.05f, 0.02f}, 0.008f).move({0, -0.04f, 0.045f}).paint(trim));
        part(hand, right ? "right_glove" : "left_glove", gloveShape, cloth);
        Node& thigh =
            pelvis.addChild(right ? "right_thigh" : "left_thigh", {side * 0.1f, -0.02f, 0});
        part(thigh, right ? "right_leg" : "left_leg",
             tube({{0, 0, 0}, {0, -0.44f, 0}}, {0.105f, 0.078f}, 8).paint(suit), cloth);
        thigh.localEulerAngles({-80, 0, side * -6});
        Node& shin = thigh.addChild(right ? "right_shin" : "left_shin", {0, -0.45f, 0});
        shin.localEulerAngles({110, 0, 0});
        part(shin, right ? "right_boot_leg" : "left_boot_leg",
             tube({{0, 0, 0}, {0, -0.42f, 0}}, {0.074f, 0.064f}, 8).paint(boot), cloth);
        Node& foot = shin.addChild(right ? "right_foot" : "left_foot", {0, -0.43f, 0});
        part(foot, right ? "right_boot" : "left_boot",
             box({0.09f, 0.08f, 0.24f}, 0.02f).move({0, -0.02f, 0.06f}).paint(boot), cloth);
        (right ? made.rightUpperArm : made.leftUpperArm) = &upper;
        (right ? made.rightForearm : made.leftForearm) = &fore;
        (right ? made.rightHand : made.leftHand) = &hand;
        (right ? made.rightThigh : made.leftThigh) = &thigh;
        (right ? made.rightShin : made.leftShin) = &shin;
        (right ? made.rightFoot : made.leftFoot) = &foot;
    }
    return made;
}

namespace {

/// A 64 × 64 pattern: white where the colour stays, darker where `shade(u, v)` says.
render::Bitmap pattern(const std::function<float(float, float)>& shade) {
    constexpr int size = 64;
    render::Bitmap made{size, size};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (float(x) + 0.5f) / size, v = 1 - (float(y) + 0.5f) / size;
            made.set(x, y, colors::white.shaded(shade(u, v)));
        }
    }
    return made;
}

bool within(float value, float low, float high) {
    return value >= low && value <= high;
}

}  // namespace

render::Bitmap suitPattern(int index) {
    switch (index % suitCount) {
        case 1:  // a dark stripe down the spine and the chest
            return pattern([](float u, float) {
                return within(u, 0, 0.1f) || within(u, 0.88f, 1) ? 0.35f : 1.f;
            });
        case 2:  // dark flanks, light back and front
            return pattern([](float u, float) { return within(u, 0.3f, 0.7f) ? 0.4f : 1.f; });
        case 3:  // chevrons across the back, pointing up
            return pattern([](float u, float v) {
                const float band = std::fmod(v * 3 + std::abs(u - 1) * 2, 1.f);
                return u > 0.55f && band < 0.35f ? 0.4f : 1.f;
            });
        default: return pattern([](float, float) { return 1.f; });
    }
}

render::Bitmap decalPicture(std::string_view folder) {
    constexpr int width = 128, height = 64;
    render::Bitmap made{width, height, colors::clear};
    const auto fill = [&](const std::function<float(float, float)>& cover) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // u from the tail to the nose, v from the bottom up; a clear border all round.
                const float u = (float(x) + 0.5f) / width, v = 1 - (float(y) + 0.5f) / height;
                if (u < 0.03f || u > 0.97f || v < 0.04f || v > 0.96f) continue;
                const float a = clamp01(cover(u, v));
                if (a > 0) made.set(x, y, colors::white.withAlpha(a));
            }
        }
    };
    // Edges a pixel soft, so that the decal does not shimmer.
    const auto band = [](float value, float low, float high) {
        return clamp01((value - low) * 40) * clamp01((high - value) * 40);
    };
    if (folder == "stripes") {
        fill([&](float, float v) { return band(v, 0.52f, 0.6f) + band(v, 0.64f, 0.68f); });
    } else if (folder == "chevrons") {
        fill([&](float u, float v) {
            const float at = std::fmod(u * 5 + std::abs(v - 0.55f) * 2.5f, 1.f);
            return band(at, 0.1f, 0.35f) * band(v, 0.3f, 0.8f);
        });
    } else if (folder == "flames") {
        // Tongues that lick back from the nose, each wavering as it goes.
        fill([&](float u, float v) {
            const float tongue = 0.5f + 0.16f * std::sin(v * 26) * (1 - u);
            return band(u, tongue, 1) * band(v, 0.25f, 0.85f);
        });
    } else if (folder == "number") {
        // A round plate with a bold 1 on it, by the middle of the body.
        fill([&](float u, float v) {
            const float dx = (u - 0.55f) * 2, dy = v - 0.58f;
            const float plate = clamp01((0.2f - std::sqrt(dx * dx + dy * dy)) * 60);
            const bool digit = std::abs(dx) < 0.035f && std::abs(dy) < 0.13f;
            return digit ? 0.f : plate;
        });
    } else if (folder == "splash") {
        // Drops of a fixed scatter, bigger towards the nose.
        engine::RandomGenerator scatter(90210);
        std::vector<Vec3> drops;
        for (int i = 0; i < 26; ++i) {
            const float u = scatter.range(0.1f, 0.95f);
            drops.push_back({u, scatter.range(0.25f, 0.85f), 0.02f + 0.07f * u});
        }
        fill([&](float u, float v) {
            float cover = 0;
            for (const Vec3& d : drops) {
                const float dx = (u - d.x) * 2, dy = v - d.y;
                cover = std::max(cover, clamp01((d.z - std::sqrt(dx * dx + dy * dy)) * 80));
            }
            return cover;
        });
    }
    return made;
}

render::Bitmap helmetPattern(int index) {
    switch (index % suitCount) {
        case 1:  // a stripe over the crown, front to back
            return pattern([](float u, float) { return within(u, 0.42f, 0.58f) ? 0.3f : 1.f; });
        case 2:  // twin stripes
            return pattern([](float u, float) {
                return within(u, 0.32f, 0.4f) || within(u, 0.6f, 0.68f) ? 0.3f : 1.f;
            });
        case 3:  // a dark back half
            return pattern([](float, float v) { return v < 0.45f ? 0.45f : 1.f; });
        default: return pattern([](float, float) { return 1.f; });
    }
}

}  // namespace art
