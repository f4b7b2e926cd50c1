/*
 * Builds traffic vehicles from a plan's measures and hangs them in the scene as nodes.
 * makeVehicleModel has shapeOf choose a body builder, which fills a Build with painted parts,
 * fixed parts and wheel places; livery and arches are added, and the whole is merged, shaded and
 * turned into meshes. buildVehicle then makes the nodes, renderers and materials of one copy, so
 * one model can serve copies in different paints. Throughout, x runs across with the left side
 * negative, y rises from the road at 0, and z runs forward from the middle, which puts the nose at
 * half the length.
 */
#include "art/traffic/vehicles.h"

#include "art/kit/shading.h"
#include "art/kit/shape.h"
#include "art/kit/solids.h"
#include "engine/render/mesh_renderer.h"

namespace art {

namespace {

using render::Blend, render::MeshRenderer, render::Shader;

// White with full tint, unlike the named finishes below, which carry colours of their own. It is
// laid over all the painted parts at once in makeVehicleModel, and the copy's colour comes later,
// from the material in buildVehicle.
const Finish paintFinish{.color = colors::white, .gloss = 0.55f, .tint = 1};
const Finish glass{.color = rgb(0x1c2838), .gloss = 0.9f};
const Finish trim{.color = rgb(0x23262b), .gloss = 0.1f};
const Finish chrome{.color = rgb(0xb9c0c8), .gloss = 0.8f};
const Finish rubber{.color = rgb(0x16171a)};
const Finish headlamp{.color = rgb(0xfff4d8), .gloss = 0.9f, .glow = 0.9f};
const Finish taillamp{.color = rgb(0xd0141e), .gloss = 0.6f, .glow = 0.8f};
const Finish amberLamp{.color = rgb(0xffa21a), .glow = 1};

/// What a body is made of, before it becomes meshes.
struct Build {
    // Parts put in paint get their finish at the very end, so the builders add them bare. Parts
    // put in fixed must be painted before they are added.
    Shape paint, fixed;  // the first takes the copy's colour
    // Metres, sized for a car. A builder that wants other wheels or lamps has to set these before
    // it calls fourWheels, addLamps or addFace, because those read the values at the moment of the
    // call.
    float wheelRadius = 0.33f, wheelWidth = 0.22f;
    // Wheel centres, not contact points. The arches, the baked wheels and the turning wheels are
    // all placed from this one list.
    std::vector<Vec3> wheelPlaces;
    // The spread is a share of half the width, not a distance: 0.65 on a body 1.8 wide puts the
    // lamps 0.585 either side of the middle.
    float lampHeight = 0.7f, lampSpread = 0.65f;
};

// One cross-section of a hull, standing at z and reaching from bottom to top. The builders list
// their sections from tail to nose with z rising, and new ones should keep to that order.
Section section(float z, float bottom, float top, float halfWidth, float squareness = 6,
                float taper = 0) {
    return {z, bottom, top, halfWidth, squareness, taper};
}

void addLamps(Build& build, const VehiclePlan& plan) {
    const float front = plan.length / 2, rear = -plan.length / 2, y = build.lampHeight;
    const float x = build.lampSpread * plan.width / 2;
    build.fixed.addPair(box({0.32f, 0.14f, 0.06f}).paint(headlamp).move({x, y, front}));
    build.fixed.addPair(box({0.3f, 0.16f, 0.06f}).paint(taillamp).move({x, y + 0.05f, rear}));
    build.fixed.add(
        box({plan.width * 0.96f, 0.18f, 0.16f}, 0.04f).paint(trim).move({0, 0.42f, front - 0.02f}));
    build.fixed.add(
        box({plan.width * 0.96f, 0.18f, 0.16f}, 0.04f).paint(trim).move({0, 0.42f, rear + 0.02f}));
}

// Two axles, each `inset` from its end of the body. The centres are one radius up, so the tyres
// just touch the road.
void fourWheels(Build& build, const VehiclePlan& plan, float inset) {
    // Taking off half the tyre's width lines its outer face up with the body side, and the 0.02
    // then pushes it 2 cm proud, so the tyre is not buried in the paint.
    const float x = plan.width / 2 - build.wheelWidth / 2 + 0.02f;
    const float z = plan.length / 2 - inset;
    for (float side : {-1.f, 1.f}) {
        for (float end : {-1.f, 1.f})
            build.wheelPlaces.push_back({side * x, build.wheelRadius, end * z});
    }
}

/// A grille between the head lamps and a plate under it, and a plate at the back.
void addFace(Build& build, const VehiclePlan& plan, float grilleWidth) {
    const float front = plan.length / 2, rear = -plan.length / 2, y = build.lampHeight;
    const Finish plate{.color = rgb(0xe9e6d8), .gloss = 0.3f};
    build.fixed.add(box({grilleWidth, 0.18f, 0.05f}).paint(trim).move({0, y - 0.04f, front}));
    // The bumper's face is 0.06 ahead of the nose. A plate 0.03 thick centred at 0.07 ends at
    // 0.085, so it stands 2.5 cm clear of the bumper instead of sinking into it.
    build.fixed.add(box({0.5f, 0.12f, 0.03f}).paint(plate).move({0, 0.42f, front + 0.07f}));
    build.fixed.add(box({0.5f, 0.12f, 0.03f}).paint(plate).move({0, y - 0.12f, rear - 0.01f}));
}

/// A saloon, a hatchback, an estate or the police: a low body under a glass cabin, and a pillar
/// of the paint between the windows.
Build car(const VehiclePlan& plan) {
    Build build;
    const float l = plan.length / 2, w = plan.width / 2, h = plan.height;
    const bool hatch = plan.shape == VehicleShape::Hatchback;
    // Police of rank 2 drive the estate. Lower ranks get the saloon, and shapeOf sends rank 3 and
    // above to sport before this is reached.
    const bool estate = plan.shape == VehicleShape::Estate ||
                        (plan.shape == VehicleShape::Police && plan.policeRank == 2);
    build.paint.add(
        hull({section(-l, 0.32f, 0.86f, w * 0.94f), section(-l + 0.35f, 0.28f, 0.95f, w),
              section(l - 0.5f, 0.28f, 0.88f, w), section(l, 0.34f, 0.72f, w * 0.92f)},
             12, 2));
    // The cabin is measured from the tail for a hatchback or an estate, but as a share of the
    // length for a saloon, which leaves room for the boot. On a saloon 4.4 long it runs from
    // -1.364 to 0.484.
    const float cabinBack = hatch ? -l + 0.15f : estate ? -l + 0.2f : -l * 0.62f;
    const float cabinFront = l * (hatch ? 0.3f : 0.22f);
    // A saloon's rear screen slopes down to its boot; an estate and a hatchback end square.
    const float backSlope = hatch || estate ? 0.15f : 0.7f;
    // The two middle sections carry the full height and bound the flat of the roof. They must not
    // cross: a saloon gives up 0.7 at each end for its screens, so it needs a length above about
    // 3.33.
    build.fixed.add(hull({section(cabinBack, 0.85f, h - 0.05f, w * 0.86f, 5, 0.35f),
                          section(cabinBack + backSlope, 0.85f, h, w * 0.88f, 5, 0.3f),
                          section(cabinFront - 0.7f, 0.85f, h, w * 0.88f, 5, 0.3f),
                          section(cabinFront, 0.85f, 0.95f, w * 0.9f, 5, 0.2f)},
                         10, 1)
                        .paint(glass));
    // The painted roof is centred on the flat between the two screens and 0.3 longer than it, so
    // it overhangs by 0.15 at each end. On the saloon 4.4 long the flat is 0.448 and the roof
    // panel 0.748.
    build.paint.add(
        box({plan.width * 0.74f, 0.06f, cabinFront - cabinBack - 0.4f - backSlope}, 0.02f)
            .move({0, h + 0.01f,
                   cabinBack + backSlope + (cabinFront - 0.7f - cabinBack - backSlope) / 2}));
    // The pillar stands a little behind the middle of the cabin. It runs from 0.875, inside the
    // lower body, to 0.025 below the cabin's top, so no gap shows at either end.
    const float pillarZ = (cabinBack + cabinFront) / 2 - 0.1f;
    build.paint.addPair(box({0.04f, h - 0.9f, 0.14f}).move({w * 0.87f, (h + 0.85f) / 2, pillarZ}));
    if (estate) {
        build.fixed.add(beam({-w * 0.6f, h + 0.08f, cabinBack + 0.3f},
                             {-w * 0.6f, h + 0.08f, cabinFront - 0.9f}, {0.05f, 0.05f})
                            .paint(trim));
        build.fixed.add(beam({w * 0.6f, h + 0.08f, cabinBack + 0.3f},
                             {w * 0.6f, h + 0.08f, cabinFront - 0.9f}, {0.05f, 0.05f})
                            .paint(trim));
    }
    fourWheels(build, plan, hatch ? 0.7f : 0.85f);
    addLamps(build, plan);
    addFace(build, plan, plan.width * 0.4f);
    return build;
}

/// A rounded coupé with a fastback, or (for the police) a low interceptor on the same lines.
Build sport(const VehiclePlan& plan) {
    Build build;
    const float l = plan.length / 2, w = plan.width / 2, h = plan.height;
    build.paint.add(
        hull({section(-l, 0.3f, 0.8f, w * 0.9f, 7), section(-l + 0.5f, 0.22f, 0.86f, w, 7),
              section(0, 0.22f, 0.78f, w * 0.97f, 7), section(l - 0.6f, 0.22f, 0.6f, w, 7),
              section(l, 0.28f, 0.45f, w * 0.85f, 7)},
             12, 2));
    build.fixed.add(hull({section(-l * 0.55f, 0.75f, h - 0.05f, w * 0.7f, 4, 0.45f),
                          section(-l * 0.2f, 0.75f, h, w * 0.76f, 4, 0.4f),
                          section(l * 0.25f, 0.7f, 0.8f, w * 0.8f, 4, 0.2f)},
                         10, 2)
                        .paint(glass));
    // The spoiler's underside is at 0.955 and the struts below end at 0.97, so they reach into it.
    // Moving one means moving the other.
    build.paint.add(box({plan.width * 0.9f, 0.05f, 0.35f}).move({0, 0.98f, -l + 0.2f}));
    build.fixed.addPair(box({0.06f, 0.18f, 0.06f}).paint(trim).move({w * 0.6f, 0.88f, -l + 0.22f}));
    // Intakes behind the doors, and twin pipes under the tail.
    build.fixed.addPair(box({0.03f, 0.2f, 0.6f}).paint(trim).move({w + 0.005f, 0.55f, -l * 0.35f}));
    build.fixed.addPair(
        cylinder({w * 0.35f, 0.3f, -l - 0.05f}, {w * 0.35f, 0.3f, -l + 0.1f}, 0.06f, 6)
            .paint(chrome));
    // These four have to come before the three calls below, which place wheels, lamps, grille and
    // plates from them.
    build.wheelRadius = 0.34f, build.wheelWidth = 0.28f;
    build.lampHeight = 0.55f, build.lampSpread = 0.7f;
    fourWheels(build, plan, 0.8f);
    addLamps(build, plan);
    addFace(build, plan, plan.width * 0.5f);
    return build;
}

/// A flat, sharp-edged sports car: a wedge from a blade of a nose to a square tail, a canopy far
/// forward and a wing on two struts.
Build wedge(const VehiclePlan& plan) {
    Build build;
    const float l = plan.length / 2, w = plan.width / 2, h = plan.height;
    build.paint.add(
        hull({section(-l, 0.3f, 0.86f, w * 0.96f, 12), section(-l + 0.8f, 0.22f, 0.9f, w, 12),
              section(l - 1.2f, 0.22f, 0.62f, w, 12), section(l, 0.26f, 0.36f, w * 0.9f, 12)},
             8, 1)
            .flat());
    build.fixed.add(hull({section(-l * 0.45f, 0.8f, h - 0.05f, w * 0.66f, 3, 0.5f),
                          section(-l * 0.1f, 0.8f, h, w * 0.72f, 3, 0.45f),
                          section(l * 0.35f, 0.62f, 0.7f, w * 0.8f, 3, 0.2f)},
                         8, 1)
                        .paint(glass)
                        .flat());
    // The wing spans 1.17 to 1.23 and its struts 0.86 to 1.18, so the struts end inside the wing
    // and must be moved along with it.
    build.paint.add(box({plan.width * 0.96f, 0.06f, 0.4f}).move({0, 1.2f, -l + 0.25f}));
    build.fixed.addPair(box({0.06f, 0.32f, 0.1f}).paint(trim).move({w * 0.55f, 1.02f, -l + 0.3f}));
    build.fixed.addPair(box({0.03f, 0.28f, 0.9f}).paint(trim).move({w + 0.005f, 0.6f, -l * 0.3f}));
    build.wheelRadius = 0.35f, build.wheelWidth = 0.3f;
    build.lampHeight = 0.5f, build.lampSpread = 0.74f;
    fourWheels(build, plan, 0.78f);
    addLamps(build, plan);
    return build;
}

// A van or a pickup, on one lower body and one sloping front. They differ in where the cab ends:
// at the tail for a van, which makes the cab the whole load space, or 1.5 behind the screen for a
// pickup, which leaves an open bed.
Build van(const VehiclePlan& plan) {
    Build build;
    const float l = plan.length / 2, w = plan.width / 2, h = plan.height;
    const bool pickup = plan.shape == VehicleShape::Pickup;
    const float cabFront = l - 0.9f, cabBack = pickup ? l - 2.4f : -l;
    // The lower body reaches up to 0.96 and the cab starts at 0.9, so the two overlap and no seam
    // opens between them.
    build.paint.add(box({plan.width, 0.62f, plan.length}, 0.08f).move({0, 0.65f, 0}));
    build.paint.add(boxBetween({-w, 0.9f, cabBack}, {w, h, cabFront}, 0.1f));
    build.paint.add(hull({section(cabFront - 0.05f, 0.35f, h - 0.05f, w * 0.98f, 7),
                          section(l, 0.35f, 1.0f, w * 0.95f, 7)},
                         10, 1));
    build.fixed.add(box({plan.width * 0.86f, h - 1.15f, 0.06f})
                        .paint(glass)
                        .turn({-14, 0, 0})
                        .move({0, (h + 1.05f) / 2, cabFront + 0.06f}));
    build.fixed.addPair(
        box({0.04f, 0.42f, 0.8f}).paint(glass).move({w + 0.005f, h - 0.35f, cabFront - 0.5f}));
    if (pickup) {
        // The bed fills what lies between the tail and the cab. At a length of 5, l is 2.5 and
        // cabBack 0.1, so the floor is 2.6 long, centred at -1.2. Its top is at 0.995, just above
        // the lower body, which it covers.
        build.fixed.add(box({plan.width * 0.9f, 0.05f, l + cabBack})
                            .paint(trim)
                            .move({0, 0.97f, (cabBack - l) / 2}));
        // Set in by half their thickness, so the outer faces of the bed's sides are flush with the
        // body.
        build.paint.addPair(
            box({0.07f, 0.3f, l + cabBack}).move({w - 0.035f, 1.1f, (cabBack - l) / 2}));
        build.fixed.add(box({plan.width * 0.8f, 0.3f, 0.04f})
                            .paint(glass)
                            .move({0, h - 0.3f, cabBack - 0.01f}));
    } else {
        // The sliding door's rail and the two rear doors' split.
        build.fixed.addPair(
            box({0.02f, 0.05f, 2.2f}).paint(trim).move({w + 0.01f, h - 0.55f, -0.4f}));
        build.fixed.add(
            box({0.03f, h - 0.9f, 0.02f}).paint(trim).move({0, (h + 0.9f) / 2, -l - 0.01f}));
        build.fixed.add(
            box({plan.width * 0.7f, 0.4f, 0.02f}).paint(glass).move({0, h - 0.5f, -l - 0.01f}));
    }
    build.wheelRadius = 0.36f;
    fourWheels(build, plan, 0.8f);
    addLamps(build, plan);
    addFace(build, plan, plan.width * 0.5f);
    return build;
}

/// A bus: a long box on rounded edges, a band of windows, doors and a sign over the screen.
Build bus(const VehiclePlan& plan) {
    Build build;
    const float l = plan.length / 2, w = plan.width / 2, h = plan.height;
    // Subtracting 0.35 from the height and adding it to the centre leaves the underside 0.35 above
    // the road and the roof at exactly h. With h at 3 the box is 2.65 tall, centred at 1.675.
    build.paint.add(box({plan.width, h - 0.35f, plan.length}, 0.18f).move({0, (h + 0.35f) / 2, 0}));
    // The band stops short of the front door. On a bus 12 long it runs from -5.1 to 3.5, while
    // that door begins at 4.45.
    build.fixed.addPair(
        box({0.04f, 0.85f, plan.length - 3.4f}).paint(glass).move({w + 0.01f, h - 0.95f, -0.8f}));
    // The front door on the kerb side, and the middle one.
    for (float z : {l - 1.0f, -0.5f}) {
        // Added on the positive x side alone. The glass stands 2 mm further out than the window
        // band, so the middle door, which overlaps the band, does not share a surface with it and
        // flicker.
        build.fixed.add(
            box({0.04f, h - 0.75f, 1.1f}).paint(glass).move({w + 0.012f, (h + 0.25f) / 2, z}));
    }
    build.fixed.add(
        box({plan.width * 0.9f, 1.4f, 0.05f}).paint(glass).move({0, h - 1.15f, l + 0.02f}));
    build.fixed.add(
        box({plan.width * 0.8f, 0.7f, 0.05f}).paint(glass).move({0, h - 0.95f, -l - 0.02f}));
    build.fixed.add(
        box({plan.width * 0.7f, 0.3f, 0.05f}).paint(amberLamp).move({0, h - 0.25f, l + 0.03f}));
    // Slightly larger than the body in width and length, so this band and the one below show as
    // thin strips round all four sides, while their middles stay hidden inside the box.
    build.fixed.add(
        box({plan.width * 1.01f, 0.12f, plan.length * 1.001f}).paint(trim).move({0, h - 0.25f, 0}));
    build.fixed.add(
        box({plan.width * 1.01f, 0.3f, plan.length * 1.001f}).paint(trim).move({0, 0.5f, 0}));
    build.fixed.add(box({plan.width * 0.5f, 0.2f, 2.5f})
                        .paint(Finish{rgb(0xb9c0c8), 0.3f})
                        .move({0, h + 0.1f, -l + 2}));
    for (float end : {-1.f, 1.f}) {
        for (float side : {-1.f, 1.f})
            build.wheelPlaces.push_back({side * (w - 0.15f), 0.5f, end > 0 ? l - 2.4f : -l + 2.8f});
    }
    addLamps(build, plan);
    return build;
}

/// A lorry's cab: tall and square, its screen high, a chrome grille and steps.
void cab(Build& build, const VehiclePlan& plan, float cabBack) {
    const float l = plan.length / 2, w = plan.width / 2;
    // The cab's roof is at 3.0 whatever the plan's height. The fairing and the deflector in lorry
    // start from that same figure.
    build.paint.add(boxBetween({-w, 0.55f, cabBack}, {w, 3.0f, l}, 0.15f));
    build.fixed.add(
        box({plan.width * 0.88f, 0.9f, 0.06f}).paint(glass).move({0, 2.25f, l + 0.02f}));
    build.fixed.addPair(box({0.04f, 0.7f, 0.9f}).paint(glass).move({w + 0.01f, 2.3f, l - 0.6f}));
    build.fixed.add(box({plan.width * 0.6f, 0.5f, 0.06f}).paint(chrome).move({0, 1.1f, l + 0.03f}));
    build.fixed.addPair(box({0.3f, 0.08f, 0.5f}).paint(trim).move({w - 0.2f, 0.45f, l - 0.9f}));
    build.fixed.addPair(box({0.06f, 0.35f, 0.2f}).paint(trim).move({w + 0.05f, 2.2f, l - 0.15f}));
}

/// A rigid lorry with its box on its own chassis, or a tractor with a roof fairing that draws a
/// trailer on three axles.
Build lorry(const VehiclePlan& plan) {
    Build build;
    const float l = plan.length / 2, w = plan.width / 2, h = plan.height;
    const bool articulated = plan.shape == VehicleShape::LongLorry;
    // The wheel centres below are written as 0.5 high to match this radius. Change them together,
    // or the tyres will sink or float.
    build.wheelRadius = 0.5f, build.wheelWidth = 0.34f;
    build.lampHeight = 0.75f, build.lampSpread = 0.75f;
    const float cabLength = 2.2f, cabBack = l - cabLength;
    cab(build, plan, cabBack);
    const Finish boxSide{.color = rgb(0xe8e8e4), .gloss = 0.2f};
    if (articulated) {
        // Rises from 3.3 at the front to just under the trailer's roof at the back, so the plan's
        // height has to be well above 3.1 for it to slope the right way.
        build.paint.add(hull({section(cabBack + 0.1f, 3.0f, h - 0.1f, w * 0.9f, 6, 0.1f),
                              section(l - 0.5f, 3.0f, 3.3f, w * 0.92f, 6)},
                             8, 1));
        // Leaves a gap of 0.9 between the cab and the trailer; a rigid lorry's box leaves 0.25.
        const float front = cabBack - 0.9f;
        build.fixed.add(boxBetween({-w, 1.2f, -l}, {w, h, front}, 0.05f).paint(boxSide));
        // The stripe stops 0.3 short of each end of the trailer. At a length of 16 the trailer
        // runs from -8 to 4.9 and the stripe from -7.7 to 4.6.
        build.paint.addPair(
            box({0.02f, 0.5f, l + front - 0.6f}).move({w + 0.01f, h - 0.6f, (front - l) / 2}));
        build.fixed.add(box({plan.width * 0.7f, 0.25f, plan.length - 1.4f})
                            .paint(trim)
                            .move({0, 0.95f, -0.3f}));
        // Skirts between the trailer's axles and the tractor. They begin 0.3 behind no tyre: the
        // foremost trailer tyre ends at -l + 3.9 and the skirt starts at -l + 4.2. The two ends
        // meet at a length of 9.3, so the plan must be longer than that.
        build.fixed.addPair(
            boxBetween({w - 0.12f, 0.5f, -l + 4.2f}, {w, 1.2f, front - 2}).paint(trim));
        for (float side : {-1.f, 1.f}) {
            build.wheelPlaces.push_back({side * (w - 0.2f), 0.5f, l - 1.2f});
            build.wheelPlaces.push_back({side * (w - 0.2f), 0.5f, cabBack - 0.5f});
            for (float z : {-l + 1.0f, -l + 2.2f, -l + 3.4f})
                build.wheelPlaces.push_back({side * (w - 0.2f), 0.5f, z});
        }
    } else {
        build.fixed.add(
            boxBetween({-w * 0.95f, 3.0f, cabBack + 0.2f}, {w * 0.95f, 3.5f, l - 0.4f}, 0.2f)
                .paint(trim));
        const float front = cabBack - 0.25f;
        build.fixed.add(boxBetween({-w, 0.95f, -l}, {w, h, front}, 0.05f).paint(boxSide));
        build.paint.addPair(
            box({0.02f, 0.5f, front + l - 0.6f}).move({w + 0.01f, h - 0.6f, (front - l) / 2}));
        build.fixed.add(
            box({plan.width * 0.8f, 0.2f, plan.length - 1}).paint(trim).move({0, 0.7f, -0.3f}));
        build.fixed.add(box({plan.width, 0.15f, 0.1f}).paint(trim).move({0, 0.6f, -l + 0.05f}));
        for (float side : {-1.f, 1.f}) {
            build.wheelPlaces.push_back({side * (w - 0.2f), 0.5f, l - 1.2f});
            build.wheelPlaces.push_back({side * (w - 0.2f), 0.5f, -l + 2.2f});
        }
    }
    addLamps(build, plan);
    return build;
}

// Shapes not named here, among them the saloon, the hatchback and the estate, fall through to car,
// so a new shape without a case of its own is drawn as a car.
Build shapeOf(const VehiclePlan& plan) {
    switch (plan.shape) {
        case VehicleShape::Sport: return sport(plan);
        case VehicleShape::Wedge: return wedge(plan);
        case VehicleShape::Van:
        case VehicleShape::Pickup: return van(plan);
        case VehicleShape::Bus: return bus(plan);
        case VehicleShape::Lorry:
        case VehicleShape::LongLorry: return lorry(plan);
        case VehicleShape::Police: return plan.policeRank >= 3 ? sport(plan) : car(plan);
        default: return car(plan);
    }
}

// Lies along x, centred on the origin, so that moving it to a wheel place sets it on its axle.
// Hubs are added as a pair, and one mesh then serves both sides of the vehicle.
Shape wheel(float radius, float width) {
    Shape made = cylinder({-width / 2, 0, 0}, {width / 2, 0, 0}, radius, 12).paint(rubber);
    made.addPair(
        cylinder({width / 2, 0, 0}, {width / 2 + 0.01f, 0, 0}, radius * 0.6f, 8).paint(chrome));
    return made;
}

/// Doors, bonnet and boot in black and white, and a word on the side.
void policeLivery(Build& build, const VehiclePlan& plan) {
    const float w = plan.width / 2;
    // Ranks of 3 and above, the ones with the sport body, get a blue band and the others a nearly
    // black one.
    const Finish band{.color = plan.policeRank >= 3 ? rgb(0x1d3a8a) : rgb(0x10141c), .gloss = 0.5f};
    build.fixed.addPair(
        box({0.02f, 0.34f, plan.length * 0.45f}).paint(band).move({w + 0.01f, 0.62f, 0}));
}

// Unlit and additive: the glow brightens whatever is behind it and does not dim when the scene's
// light does.
render::MaterialPtr glowMaterial(Color color) {
    return render::makeMaterial({.shader = Shader::Unlit,
                                 .color = color,
                                 .texture = render::softDot(),
                                 .blend = Blend::Additive,
                                 .renderQueue = render::queues::transparent});
}

// Two thin squares, one over each lamp at one end, joined in a single mesh. They stand 0.08 beyond
// the body, clear of the lamps, whose faces end at 0.03.
render::MeshPtr lampGlows(const VehiclePlan& plan, const Build& build, bool front, float size) {
    Shape glows;
    const float x = build.lampSpread * plan.width / 2;
    const float z = front ? plan.length / 2 + 0.08f : -plan.length / 2 - 0.08f;
    for (float side : {-1.f, 1.f}) {
        glows.add(Shape{}.add(box({size, size, 0.001f})).move({side * x, build.lampHeight, z}));
    }
    return glows.mesh();
}

/// An arch over each wheel: a lip in the paint round a dark well, so that the wheel sits in the
/// body rather than beside it.
void wheelArches(Build& build, const VehiclePlan& plan) {
    // The wheel places and the radius must be final by now, and the painted shape not yet merged,
    // as the lips are added to it.
    for (Vec3 at : build.wheelPlaces) {
        const float side = at.x < 0 ? -1.f : 1.f, reach = build.wheelRadius + 0.07f;
        Path well, lip;
        for (int i = 0; i <= 6; ++i) {
            // Seven points in steps of 30 degrees, from the front of the wheel over the top to the
            // back, starting and ending at axle height. For a radius of 0.33 the reach is 0.4, so
            // the well's top is at 0.73 and the lip's at 0.81.
            const float a = glm::radians(180.f * float(i) / 6);
            const float x = side * (plan.width / 2 + 0.01f);
            well.push_back({x, at.y + reach * std::sin(a), at.z + reach * std::cos(a)});
            lip.push_back({x + side * 0.02f, at.y + (reach + 0.08f) * std::sin(a),
                           at.z + (reach + 0.08f) * std::cos(a)});
        }
        build.fixed.add(tube(well, 0.05f, 3, Ends::Open).paint(rgb(0x1c1e22)));
        build.paint.add(tube(lip, 0.045f, 3, Ends::Open));
    }
}

// The front and rear indicators of one side in one shape, with side -1 for the left and 1 for the
// right. Each side becomes a mesh of its own, so it can be switched without the other.
Shape blinkerLamps(const VehiclePlan& plan, const Build& build, float side) {
    const float x = side * (plan.width / 2 + 0.01f);
    Shape lamp = box({0.1f, 0.1f, 0.1f})
                     .paint(amberLamp)
                     .move({x, build.lampHeight, plan.length / 2 - 0.15f});
    lamp.add(box({0.1f, 0.1f, 0.1f})
                 .paint(amberLamp)
                 .move({x, build.lampHeight + 0.05f, -plan.length / 2 + 0.15f}));
    return lamp;
}

void sirenMeshes(VehicleModel& model, const VehiclePlan& plan) {
    Shape bar = box({plan.width * 0.6f, 0.12f, 0.28f}, 0.03f)
                    .paint(trim)
                    .move({0, plan.height + 0.06f, -0.1f});
    // The red lamp on the left and the blue one on the right are sunk 1 cm into the bar. Their
    // inner edges leave a gap of 3% of the vehicle's width between them.
    bar.add(box({plan.width * 0.27f, 0.1f, 0.24f})
                .paint(Finish{rgb(0xff2020), 0.6f, 1})
                .move({-plan.width * 0.15f, plan.height + 0.16f, -0.1f}));
    bar.add(box({plan.width * 0.27f, 0.1f, 0.24f})
                .paint(Finish{rgb(0x2a5cff), 0.6f, 1})
                .move({plan.width * 0.15f, plan.height + 0.16f, -0.1f}));
    model.siren = bar.mesh();
    model.sirenGlow =
        box({plan.width * 1.6f, 0.8f, 0.001f}).move({0, plan.height + 0.2f, -0.1f}).mesh();
}

}  // namespace

// Makes the meshes that copies share. With separateWheels the wheels stay out of the body so that
// they can turn; without it they are baked in at their places, which saves nodes but fixes them.
VehicleModel makeVehicleModel(const VehiclePlan& plan, bool separateWheels) {
    VehicleModel model;
    model.separateWheels = separateWheels;
    Build build = shapeOf(plan);
    if (plan.shape == VehicleShape::Police) policeLivery(build, plan);
    wheelArches(build, plan);
    // The last point at which painted and fixed parts can be told apart. After the merge below, a
    // part's finish is all that marks it.
    Shape whole = build.paint.paint(paintFinish);
    whole.add(build.fixed);
    if (!separateWheels) {
        for (Vec3 at : build.wheelPlaces)
            whole.add(wheel(build.wheelRadius, build.wheelWidth).move(at));
    }
    // Runs after any baked wheels have joined and before the mesh is made, so the shading takes
    // them into account. The reach grows with the vehicle: 0.36 for a width of 1.8.
    bakeOcclusion(whole, {.reach = plan.width * 0.2f, .strength = 0.5f});
    model.body = whole.mesh();
    // Beyond 70 m the masses alone will do: the body, and the cabin or box over it.
    model.far = box({plan.width, plan.height * 0.9f, plan.length}, 0.1f)
                    .paint(paintFinish)
                    .move({0, plan.height * 0.5f, 0})
                    .mesh();
    // Filled in even when the wheels are baked into the body; buildVehicle looks at
    // separateWheels, not at these, to decide whether to add wheel nodes.
    model.wheel = wheel(build.wheelRadius, build.wheelWidth).mesh();
    model.wheelPlaces = build.wheelPlaces;
    model.shadow = blobShadow({plan.width * 1.25f, plan.length * 1.1f}).mesh();
    model.blinkerLeft = blinkerLamps(plan, build, -1).mesh();
    model.blinkerRight = blinkerLamps(plan, build, 1).mesh();
    model.tailGlows = lampGlows(plan, build, false, 0.7f);
    model.headGlows = lampGlows(plan, build, true, 1.2f);
    // A patch 14 long lying 0.03 above the road, from 0.5 to 14.5 ahead of the nose.
    model.beams = plane({plan.width * 1.6f, 14}).move({0, 0.03f, plan.length / 2 + 7.5f}).mesh();
    if (plan.shape == VehicleShape::Police) sirenMeshes(model, plan);
    return model;
}

// Hangs one copy of a model under root and returns pointers to the pieces that are driven later.
// The plan should be the one the model was made from, since its paints and police rank are read
// again here. Blinkers, lamps, flares and siren hang under the body and move with it; wheels,
// shadow and beams hang under root and stay level with the road if the body tilts.
VehicleParts buildVehicle(Node& root, const VehiclePlan& plan, const VehicleModel& model,
                          int paintIndex) {
    VehicleParts parts;
    // Any index is wrapped into the list: 7 with three paints gives paint 1. A negative one turns
    // into a large unsigned number first, so it stays in range too. The empty case is taken first
    // because a remainder by zero is undefined.
    const Color paint = plan.paints.empty()
                            ? colors::white
                            : plan.paints[std::size_t(paintIndex) % plan.paints.size()];

    Node& body = root.addChild("body");
    parts.body = &body;
    auto material = render::makeMaterial({.color = paint,
                                          .glowGlobal = "_TrafficLights",
                                          .reflectionGlobal = "_TrafficReflectionTex"});
    auto& renderer = body.add<MeshRenderer>(model.body, material);
    renderer.farMesh = model.far;
    renderer.farDistance = 70;
    renderer.drawDistance = 420;
    // The body's renderer always comes first in this list, followed by those of any separate
    // wheels. Shadow, lamps, beams and siren are not in it.
    parts.renderers.push_back(&renderer);

    if (model.separateWheels) {
        auto wheelMaterial = render::makeMaterial({});
        for (Vec3 at : model.wheelPlaces) {
            Node& tyre = root.addChild("wheel", at);
            auto& spun = tyre.add<MeshRenderer>(model.wheel, wheelMaterial);
            // A little past the 70 at which the body changes to its far mesh, which has no wheels
            // of its own.
            spun.drawDistance = 80;
            parts.renderers.push_back(&spun);
            parts.wheels.push_back(&tyre);
        }
    }

    Node& shadow = root.addChild("shadow");
    shadow.add<MeshRenderer>(model.shadow,
                             render::makeMaterial({.shader = Shader::Unlit,
                                                   .blend = Blend::Alpha,
                                                   .depthOffset = 1,
                                                   .renderQueue = render::queues::groundMarks}));
    parts.shadow = &shadow;

    for (float side : {-1.f, 1.f}) {
        Node& blinker = body.addChild(side < 0 ? "blinkerLeft" : "blinkerRight");
        auto& lit = blinker.add<MeshRenderer>(side < 0 ? model.blinkerLeft : model.blinkerRight,
                                              render::makeMaterial({.shader = Shader::Unlit}));
        (side < 0 ? parts.blinkerLeft : parts.blinkerRight) = &lit;
    }

    Node& lamps = body.addChild("lamps");
    // Both lamps' squares are in this one mesh at their places across the tail, so it keeps the
    // body's direction instead of turning to the camera. The flares below do the same.
    lamps.add<MeshRenderer>(model.tailGlows, glowMaterial(rgb(0xff2a2a, 0.8f))).facesCamera = false;
    parts.lamps = &lamps;
    Node& flares = body.addChild("flares");
    flares.add<MeshRenderer>(model.headGlows, glowMaterial(rgb(0xfff2d0, 0.9f))).facesCamera =
        false;
    parts.flares = &flares;

    Node& beams = root.addChild("beams");
    beams.add<MeshRenderer>(model.beams,
                            render::makeMaterial({.shader = Shader::Unlit,
                                                  .color = rgb(0xfff0c0, 0.35f),
                                                  .texture = render::softDot(),
                                                  .blend = Blend::Additive,
                                                  .depthOffset = 2,
                                                  .renderQueue = render::queues::groundMarks}));
    parts.beams = &beams;
    // Dark until the driver knows the time of day.
    beams.setActive(false);
    // The tail lamps' node is left active; only the beams and the flares start switched off.
    parts.flares->setActive(false);

    // Depends on the model having a siren mesh, which makeVehicleModel gives to police plans
    // alone. For others parts.siren is not assigned here, so check it before use.
    if (model.siren) {
        Node& siren = body.addChild("siren");
        siren.add<MeshRenderer>(model.siren, render::makeMaterial({.shader = Shader::Unlit}));
        Node& glow = siren.addChild("glow");
        // The glow is a child of the siren, so switching the siren's node off hides both. It is
        // blue from rank 2 up and red below.
        glow.add<MeshRenderer>(
                model.sirenGlow,
                glowMaterial(plan.policeRank >= 2 ? rgb(0x4060ff, 0.6f) : rgb(0xff3030, 0.6f)))
            .facesCamera = true;
        parts.siren = &siren;
    }
    return parts;
}

}  // namespace art
