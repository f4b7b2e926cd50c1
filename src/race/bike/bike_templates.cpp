/*
 * Registers the named builders for bikes, riders and exhaust effects, together with the pictures
 * for suits, helmets and decals. The art functions make the nodes, and the builders here add the
 * components to them and point those components at the nodes they drive. CarController later asks
 * for the results by name, "Cars/" plus the model for the bike itself and the two "Effects/"
 * templates for each exhaust outlet. So defineBikeTemplates() has to run before the first bike is
 * instantiated, and a name changed here must be changed there too.
 */
#include "race/bike/bike_templates.h"

#include "app/car_data.h"
#include "art/bikes/bike_models.h"
#include "engine/render/named_textures.h"
#include "engine/render/particles.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/limb_solver.h"
#include "race/bike/car_controller.h"
#include "race/bike/dashboard.h"
#include "race/bike/exhaust_controller.h"
#include "race/bike/rider_controller.h"
#include "race/road/mirrors.h"

namespace race {

namespace {

// Wires up a bike but does not make it ready to ride: size, colours, gear table and lane come
// later from SetCarProperties() and prepareForGame(). The needles and the gear digits are
// dereferenced unchecked, so buildBike() must supply them for every style.
void buildCar(Node& root, const app::CarData& data) {
    const art::BikeNodes nodes = art::buildBike(root, art::proportionsFor(data.style));
    auto& bike = root.add<CarController>();
    // carData() finds the catalogue entry again by this text, so it must match the entry's model
    // exactly.
    bike.model = data.model;
    bike.bodyColorMat = nodes.paint;
    bike.tireColorMat = nodes.rims;
    bike.headlight = nodes.headlight;
    bike.stoplight = nodes.stoplight;
    bike.mirrors = nodes.mirrors;
    bike.pivotOrbit = nodes.pivotOrbit;
    bike.camPivot = nodes.camPivot;
    bike.headPivot = nodes.headPivot;
    for (Node* each : nodes.outlets) bike.muzzleContainers.emplace_back(each);
    for (Node* each : nodes.wheels) bike.tires.emplace_back(each);
    bike.carTransform = root;
    bike.bodyTransform = nodes.body;
    bike.steeringTransform = nodes.steering;
    bike.dashboardTransform = nodes.dashboard;
    bike.shadowGameTransform = nodes.shadow;
    // Each glass shows the rider's own view turned about its plane: the road behind. The glasses
    // stand on the layer that no reflection draws, so neither shows the other, and they leave out
    // the rider sitting behind them.
    for (Node* glass : nodes.mirrorGlasses) {
        glass->layer = MirrorReflection::hiddenLayer;
        glass->add<MirrorReflection>().m_ReflectLayers =
            render::allLayers & ~render::layerBit(MirrorReflection::ownRiderLayer);
    }
    // setDrivingDinamics() divides by this radius to turn the wheels, so it must not be zero. It
    // comes from the same proportions that the nodes were built with.
    bike.originalTireHeight = art::proportionsFor(data.style).wheelRadius;

    auto& speed = nodes.speedNeedle->add<Dashboard>();
    speed.analog = nodes.speedNeedle;
    speed.reading = {DashboardType::Speed, 135, -135, 240};
    auto& rpm = nodes.rpmNeedle->add<Dashboard>();
    rpm.analog = nodes.rpmNeedle;
    rpm.reading = {DashboardType::Rpm, 135, -135, 3500};
    auto& gear = nodes.gearDigits->add<Dashboard>();
    gear.indicatorType = IndicatorType::Digital;
    auto& digits = nodes.gearDigits->add<render::TextMesh>("1");
    digits.size = 0.018f;
    digits.color = rgb(0x7fe0ff);
    gear.digital = digits;
    gear.reading.dashboardType = DashboardType::Gear;
}

// `type` is the rider's index in the RiderType names, and it selects the look.
void buildRider(Node& root, int type) {
    const art::RiderNodes bones = art::buildRider(root, art::riderLook(type));
    auto& rider = root.add<RiderController>();
    rider.riderPelvis = bones.pelvis;
    rider.leftHand = bones.leftHand;
    rider.rightHand = bones.rightHand;
    rider.headPivot = bones.head;
    for (Node* each : bones.parts) rider.renderers.emplace_back(each);
    rider.bodyMaterial = bones.bodyPart;
    rider.helmetMaterial = bones.helmetPart;
    auto& solver = root.add<engine::LimbSolver>();
    // Each limb's bones run from the body outwards, with the hand or foot last; the spine runs
    // from the pelvis up to the chest.
    solver.leftHand.bones = {bones.leftUpperArm, bones.leftForearm, bones.leftHand};
    solver.rightHand.bones = {bones.rightUpperArm, bones.rightForearm, bones.rightHand};
    solver.leftFoot.bones = {bones.leftThigh, bones.leftShin, bones.leftFoot};
    solver.rightFoot.bones = {bones.rightThigh, bones.rightShin, bones.rightFoot};
    solver.spine.bones = {bones.pelvis, bones.spineLow, bones.chest};
    solver.look.head = bones.head;
    solver.look.eyes = {bones.leftEye, bones.rightEye};
}

// A single burst for playMuzzle(), with no emission rate set. At speed 3 for 0.12 s a spark
// travels about 0.36 units before it dies.
render::ParticleStyle flash() {
    return {.burst = 6,
            .lifetime = 0.12f,
            .startSpeed = -3,
            .scatter = {0.4f, 0.4f, 0.4f},
            .startSize = 0.08f,
            .endSize = 0.02f,
            .startColor = rgb(0xffc24a)};
}

/// The nitro's flame: a long blue tongue out of the pipe...
render::ParticleStyle flame() {
    // Speed 9 for 0.16 s makes a tongue about 1.4 units long, with about 150 * 0.16 = 24 particles
    // alive at once.
    return {.emissionRate = 150,
            .lifetime = 0.16f,
            .startSpeed = -9,
            .scatter = {0.25f, 0.25f, 0.6f},
            .startSize = 0.22f,
            .endSize = 0.07f,
            .stretch = 0.02f,
            .startColor = rgb(0x5ac8ff),
            .endColor = rgb(0x2040ff, 0)};
}

/// ...round a short white-hot core.
render::ParticleStyle flameCore() {
    // Speed 7 for 0.07 s reaches about 0.5 units, so the core stays within the first third of the
    // blue flame.
    return {.emissionRate = 110,
            .lifetime = 0.07f,
            .startSpeed = -7,
            .scatter = {0.1f, 0.1f, 0.3f},
            .startSize = 0.14f,
            .endSize = 0.08f,
            .startColor = rgb(0xf4fbff),
            .endColor = rgb(0x9fe0ff, 0)};
}

}  // namespace

void defineBikeTemplates() {
    for (const app::CarData& data : app::loadBikeCatalogue()) {
        // The builder holds its own copy of the data, so it does not depend on the loop's
        // reference staying valid.
        Templates::define("Cars/" + data.model, [data](Node& root) { buildCar(root, data); });
    }
    const auto& riders = engine::enumNames<app::RiderType>();
    for (std::size_t i = 0; i < riders.size(); ++i) {
        // The position in the name list doubles as the rider type, so the names and the looks must
        // keep the same order.
        Templates::define("Driver/" + riders[i],
                          [type = int(i)](Node& root) { buildRider(root, type); });
    }
    for (int n = 0; n < art::suitCount; ++n) {
        render::NamedTextures::define(fmt::format("Driver/Textures/body_v{}", n), 64, 64,
                                      [n] { return art::suitPattern(n); });
        render::NamedTextures::define(fmt::format("Driver/Textures/helmet_v{}", n), 64, 64,
                                      [n] { return art::helmetPattern(n); });
    }
    for (const char* folder : art::decalFolders) {
        render::NamedTextures::define(fmt::format("Decals/{}/decal", folder), 128, 64,
                                      [folder] { return art::decalPicture(folder); });
    }
    // Captured by value in the builders below, because this local is gone once the function
    // returns. Each call makes a material for one particle system.
    const auto glow = [] {
        return render::makeMaterial({.shader = render::Shader::Unlit,
                                     .texture = render::softDot(),
                                     .blend = render::Blend::Additive});
    };
    Templates::define("Effects/muzzle", [glow](Node& root) {
        root.add<render::ParticleSystem>(flash(), glow()).playOnAwake = false;
    });
    // The outer flame and its core are two systems, the core on a child node. Neither plays by
    // itself; the ExhaustController on the root is given the outer one as its fire.
    Templates::define("Effects/exhaust", [glow](Node& root) {
        auto& fire = root.add<render::ParticleSystem>(flame(), glow());
        fire.playOnAwake = false;
        root.addChild("core").add<render::ParticleSystem>(flameCore(), glow()).playOnAwake = false;
        root.add<ExhaustController>().fire = fire;
    });
}

}  // namespace race
