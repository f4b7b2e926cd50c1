#include "art/traffic/vehicles.h"

#include "art/kit/shading.h"
#include "art/kit/shape.h"
#include "art/kit/solids.h"
#include "engine/render/mesh_renderer.h"

namespace art {

namespace {

using render::Blend, render::MeshRenderer, render::Shader;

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
    Shape paint, fixed;  // the first takes the copy's colour
    float wheelRadius = 0.33f, wheelWidth = 0.22f;
    std::vector<Vec3> wheelPlaces;
    float lampHeight = 0.7f, lampSpread = 0.65f;
};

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

void fourWheels(Build& build, const VehiclePlan& plan, float inset) {
    const float x = plan.width / 2 - build.wheelWidth / 2 + 0.02f;
    const float z = plan.length / 2 - inset;
    for (float side : {-1.f, 1.f}) {
        for (float end : {-1.f, 1.f})
            build.wheelPlaces.push_back({side * x, build.wheelRadius, end * z});
    }
}

/// A saloon, a hatchback or the police: a low body under a glass cabin.
Build car(const VehiclePlan& plan) {
    Build build;
    const float l = plan.length / 2, w = plan.width / 2, h = plan.height;
    const bool hatch = plan.shape == VehicleShape::Hatchback;
    build.paint.add(
        hull({section(-l, 0.32f, 0.86f, w * 0.94f), section(-l + 0.35f, 0.28f, 0.95f, w),
              section(l - 0.5f, 0.28f, 0.88f, w), section(l, 0.34f, 0.72f, w * 0.92f)},
             12, 2));
    const float cabinBack = hatch ? -l + 0.15f : -l * 0.62f,
                cabinFront = l * (hatch ? 0.3f : 0.22f);
    build.fixed.add(hull({section(cabinBack, 0.85f, h - 0.05f, w * 0.86f, 5, 0.35f),
                          section(cabinBack + 0.4f, 0.85f, h, w * 0.88f, 5, 0.3f),
                          section(cabinFront - 0.7f, 0.85f, h, w * 0.88f, 5, 0.3f),
                          section(cabinFront, 0.85f, 0.95f, w * 0.9f, 5, 0.2f)},
                         10, 1)
                        .paint(glass));
    build.paint.add(box({plan.width * 0.74f, 0.06f, cabinFront - cabinBack - 1.0f}, 0.02f)
                        .move({0, h + 0.01f, (cabinBack + cabinFront) / 2 - 0.1f}));
    fourWheels(build, plan, 0.85f);
    addLamps(build, plan);
    return build;
}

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
    build.paint.add(box({plan.width * 0.9f, 0.05f, 0.35f}).move({0, 0.98f, -l + 0.2f}));
    build.fixed.addPair(box({0.06f, 0.18f, 0.06f}).paint(trim).move({w * 0.6f, 0.88f, -l + 0.22f}));
    build.wheelRadius = 0.34f, build.wheelWidth = 0.28f;
    build.lampHeight = 0.55f, build.lampSpread = 0.7f;
    fourWheels(build, plan, 0.8f);
    addLamps(build, plan);
    return build;
}

Build van(const VehiclePlan& plan) {
    Build build;
    const float l = plan.length / 2, w = plan.width / 2, h = plan.height;
    const bool pickup = plan.shape == VehicleShape::Pickup;
    const float cabFront = l - 0.9f, cabBack = pickup ? l - 2.4f : -l;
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
        build.fixed.add(box({plan.width * 0.9f, 0.05f, l + cabBack})
                            .paint(trim)
                            .move({0, 0.97f, (cabBack - l) / 2}));
        build.paint.addPair(
            box({0.07f, 0.3f, l + cabBack}).move({w - 0.035f, 1.1f, (cabBack - l) / 2}));
    }
    build.wheelRadius = 0.36f;
    fourWheels(build, plan, 0.8f);
    addLamps(build, plan);
    return build;
}

/// A bus, or a lorry's cab with its box behind.
Build big(const VehiclePlan& plan) {
    Build build;
    const float l = plan.length / 2, w = plan.width / 2, h = plan.height;
    build.wheelRadius = 0.5f, build.wheelWidth = 0.34f;
    build.lampHeight = 0.75f, build.lampSpread = 0.75f;
    if (plan.shape == VehicleShape::Bus) {
        build.paint.add(
            box({plan.width, h - 0.35f, plan.length}, 0.18f).move({0, (h + 0.35f) / 2, 0}));
        build.fixed.addPair(box({0.04f, 0.85f, plan.length - 2.4f})
                                .paint(glass)
                                .move({w + 0.01f, h - 0.95f, -0.3f}));
        build.fixed.add(
            box({plan.width * 0.9f, 1.4f, 0.05f}).paint(glass).move({0, h - 1.15f, l + 0.02f}));
        build.fixed.add(
            box({plan.width * 0.7f, 0.3f, 0.05f}).paint(amberLamp).move({0, h - 0.25f, l + 0.03f}));
        build.fixed.add(box({plan.width * 1.01f, 0.12f, plan.length * 1.001f})
                            .paint(trim)
                            .move({0, h - 0.25f, 0}));
        for (float end : {-1.f, 1.f}) {
            for (float side : {-1.f, 1.f})
                build.wheelPlaces.push_back({side * (w - 0.15f), 0.5f, end * (l - 1.6f)});
        }
    } else {
        const float cabLength = 2.2f, cabBack = l - cabLength;
        build.paint.add(boxBetween({-w, 0.55f, cabBack}, {w, 3.0f, l}, 0.15f));
        build.fixed.add(
            box({plan.width * 0.88f, 0.9f, 0.06f}).paint(glass).move({0, 2.25f, l + 0.02f}));
        build.fixed.add(
            box({plan.width * 0.6f, 0.5f, 0.06f}).paint(chrome).move({0, 1.1f, l + 0.03f}));
        build.fixed.add(
            boxBetween({-w * 0.95f, 3.0f, cabBack + 0.2f}, {w * 0.95f, 3.5f, l - 0.4f}, 0.2f)
                .paint(trim));
        const Finish boxSide{.color = rgb(0xe8e8e4), .gloss = 0.2f};
        build.fixed.add(boxBetween({-w, 0.95f, -l}, {w, h, cabBack - 0.25f}, 0.05f).paint(boxSide));
        build.paint.addPair(box({0.02f, 0.5f, cabBack + l - 0.6f})
                                .move({w + 0.01f, h - 0.6f, (cabBack - 0.25f - l) / 2}));
        build.fixed.add(
            box({plan.width * 0.8f, 0.2f, plan.length - 1}).paint(trim).move({0, 0.7f, -0.3f}));
        for (float side : {-1.f, 1.f}) {
            build.wheelPlaces.push_back({side * (w - 0.2f), 0.5f, l - 1.2f});
            for (float z : {-l + 1.0f, -l + 2.2f})
                build.wheelPlaces.push_back({side * (w - 0.2f), 0.5f, z});
        }
    }
    addLamps(build, plan);
    return build;
}

Build shapeOf(const VehiclePlan& plan) {
    switch (plan.shape) {
        case VehicleShape::Sport: return sport(plan);
        case VehicleShape::Van:
        case VehicleShape::Pickup: return van(plan);
        case VehicleShape::Bus:
        case VehicleShape::Lorry:
        case VehicleShape::LongLorry: return big(plan);
        default: return car(plan);
    }
}

Shape wheel(float radius, float width) {
    Shape made = cylinder({-width / 2, 0, 0}, {width / 2, 0, 0}, radius, 12).paint(rubber);
    made.addPair(
        cylinder({width / 2, 0, 0}, {width / 2 + 0.01f, 0, 0}, radius * 0.6f, 8).paint(chrome));
    return made;
}

/// Doors, bonnet and boot in black and white, and a word on the side.
void policeLivery(Build& build, const VehiclePlan& plan) {
    const float w = plan.width / 2;
    const Finish band{.color = plan.policeRank >= 3 ? rgb(0x1d3a8a) : rgb(0x10141c), .gloss = 0.5f};
    build.fixed.addPair(
        box({0.02f, 0.34f, plan.length * 0.45f}).paint(band).move({w + 0.01f, 0.62f, 0}));
}

MeshRenderer& addMesh(Node& node, const Shape& shape, render::MaterialPtr material) {
    return node.add<MeshRenderer>(shape.mesh(), std::move(material));
}

render::MaterialPtr glowMaterial(Color color) {
    return render::makeMaterial({.shader = Shader::Unlit,
                                 .color = color,
                                 .texture = render::softDot(),
                                 .blend = Blend::Additive,
                                 .renderQueue = render::queues::transparent});
}

Node& lampGlows(Node& root, const VehiclePlan& plan, const Build& build, std::string name,
                bool front, Color color, float size) {
    Node& node = root.addChild(std::move(name));
    Shape glows;
    const float x = build.lampSpread * plan.width / 2;
    const float z = front ? plan.length / 2 + 0.08f : -plan.length / 2 - 0.08f;
    for (float side : {-1.f, 1.f}) {
        glows.add(Shape{}.add(box({size, size, 0.001f})).move({side * x, build.lampHeight, z}));
    }
    auto& renderer = addMesh(node, glows, glowMaterial(color));
    renderer.facesCamera = false;
    return node;
}

}  // namespace

VehicleParts buildVehicle(Node& root, const VehiclePlan& plan, int paintIndex,
                          bool separateWheels) {
    VehicleParts parts;
    Build build = shapeOf(plan);
    if (plan.shape == VehicleShape::Police) policeLivery(build, plan);
    const Color paint = plan.paints.empty()
                            ? colors::white
                            : plan.paints[std::size_t(paintIndex) % plan.paints.size()];

    Node& body = root.addChild("body");
    parts.body = &body;
    Shape whole = build.paint.paint(paintFinish);
    whole.add(build.fixed);
    Shape wheels;
    for (Vec3 at : build.wheelPlaces)
        wheels.add(wheel(build.wheelRadius, build.wheelWidth).move(at));
    if (!separateWheels) whole.add(wheels);
    // A dark arch over each wheel, on the body's side, so that the wheel sits in the body.
    for (Vec3 at : build.wheelPlaces) {
        const float side = at.x < 0 ? -1.f : 1.f, reach = build.wheelRadius + 0.07f;
        Path arch;
        for (int i = 0; i <= 6; ++i) {
            const float a = glm::radians(180.f * float(i) / 6);
            arch.push_back({side * (plan.width / 2 + 0.01f), at.y + reach * std::sin(a),
                            at.z + reach * std::cos(a)});
        }
        whole.add(tube(arch, 0.045f, 3, Ends::Open).paint(rgb(0x1c1e22)));
    }
    bakeOcclusion(whole, {.reach = plan.width * 0.2f, .strength = 0.5f});
    auto material = render::makeMaterial({.color = paint, .glowGlobal = "_TrafficLights"});
    auto& renderer = addMesh(body, whole, material);
    // Beyond 70 m a box in the same paint will do.
    Shape far = box({plan.width, plan.height * 0.9f, plan.length}, 0.1f)
                    .paint(paintFinish)
                    .move({0, plan.height * 0.5f, 0});
    renderer.farMesh = far.mesh();
    renderer.farDistance = 70;
    renderer.drawDistance = 420;
    parts.renderers.push_back(&renderer);

    if (separateWheels) {
        const Shape one = wheel(build.wheelRadius, build.wheelWidth);
        auto wheelMaterial = render::makeMaterial({});
        for (Vec3 at : build.wheelPlaces) {
            Node& tyre = root.addChild("wheel", at);
            auto& spun = addMesh(tyre, one, wheelMaterial);
            spun.drawDistance = 80;
            parts.renderers.push_back(&spun);
            parts.wheels.push_back(&tyre);
        }
    }

    Node& shadow = root.addChild("shadow");
    addMesh(shadow, blobShadow({plan.width * 1.25f, plan.length * 1.1f}),
            render::makeMaterial({.shader = Shader::Unlit,
                                  .blend = Blend::Alpha,
                                  .depthOffset = 1,
                                  .renderQueue = render::queues::groundMarks}));
    parts.shadow = &shadow;

    for (float side : {-1.f, 1.f}) {
        Node& blinker = body.addChild(side < 0 ? "blinkerLeft" : "blinkerRight");
        Shape lamp =
            box({0.1f, 0.1f, 0.1f})
                .paint(amberLamp)
                .move({side * (plan.width / 2 + 0.01f), build.lampHeight, plan.length / 2 - 0.15f});
        lamp.add(box({0.1f, 0.1f, 0.1f})
                     .paint(amberLamp)
                     .move({side * (plan.width / 2 + 0.01f), build.lampHeight + 0.05f,
                            -plan.length / 2 + 0.15f}));
        auto& lit = addMesh(blinker, lamp, render::makeMaterial({.shader = Shader::Unlit}));
        (side < 0 ? parts.blinkerLeft : parts.blinkerRight) = &lit;
    }

    parts.lamps = &lampGlows(body, plan, build, "lamps", false, rgb(0xff2a2a, 0.8f), 0.7f);
    parts.flares = &lampGlows(body, plan, build, "flares", true, rgb(0xfff2d0, 0.9f), 1.2f);

    Node& beams = root.addChild("beams");
    addMesh(beams, plane({plan.width * 1.6f, 14}).move({0, 0.03f, plan.length / 2 + 7.5f}),
            render::makeMaterial({.shader = Shader::Unlit,
                                  .color = rgb(0xfff0c0, 0.35f),
                                  .texture = render::softDot(),
                                  .blend = Blend::Additive,
                                  .depthOffset = 2,
                                  .renderQueue = render::queues::groundMarks}));
    parts.beams = &beams;
    // Dark until the driver knows the time of day.
    beams.setActive(false);
    parts.flares->setActive(false);

    if (plan.shape == VehicleShape::Police) {
        Node& siren = body.addChild("siren");
        Shape bar = box({plan.width * 0.6f, 0.12f, 0.28f}, 0.03f)
                        .paint(trim)
                        .move({0, plan.height + 0.06f, -0.1f});
        bar.add(box({plan.width * 0.27f, 0.1f, 0.24f})
                    .paint(Finish{rgb(0xff2020), 0.6f, 1})
                    .move({-plan.width * 0.15f, plan.height + 0.16f, -0.1f}));
        bar.add(box({plan.width * 0.27f, 0.1f, 0.24f})
                    .paint(Finish{rgb(0x2a5cff), 0.6f, 1})
                    .move({plan.width * 0.15f, plan.height + 0.16f, -0.1f}));
        addMesh(siren, bar, render::makeMaterial({.shader = Shader::Unlit}));
        Node& glow = siren.addChild("glow");
        addMesh(glow, box({plan.width * 1.6f, 0.8f, 0.001f}).move({0, plan.height + 0.2f, -0.1f}),
                glowMaterial(plan.policeRank >= 2 ? rgb(0x4060ff, 0.6f) : rgb(0xff3030, 0.6f)))
            .facesCamera = true;
        parts.siren = &siren;
    }
    return parts;
}

}  // namespace art
