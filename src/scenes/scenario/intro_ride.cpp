#include "scenes/scenario/intro_ride.h"

#include <array>

#include "app/application_controller.h"
#include "art/kit/solids.h"
#include "art/sound/sounds.h"
#include "engine/audio/clip.h"
#include "engine/audio/source.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/animator.h"
#include "modes/onboarding/scenario_controller.h"
#include "race/bike/car_controller.h"
#include "race/traffic/ai_controller.h"

namespace scenes {
namespace {

using engine::AnimationClip, engine::Animator;

constexpr const char* bikeModel = "kawasaki_ninja_zx10r";
constexpr float lane[] = {-4.5f, -1.45f, 1.45f, 4.5f};

// The chase: the bike and the police at one pace, the traffic at another. Seconds and units.
constexpr float rideLength = 12, endingLength = 4.6f;
constexpr float bikeStart = 40, bikeSpeed = 75, trafficSpeed = 28;
constexpr float closing = bikeSpeed - trafficSpeed;  // how fast the bike gains on the traffic
constexpr float policeGaps[] = {17, 29};             // behind the bike
constexpr float wheelDegreesPerUnit = 120;

/// A vehicle of the traffic: where it is at the start, and which lane it keeps.
struct Car {
    const char* model;
    float passedAt;  // when the bike draws level with it
    int lane;
};
constexpr Car traffic[] = {
    {"Traffic/saloon", 0.7f, 1},      {"Traffic/hatchback", 1.6f, 3},
    {"Traffic/estate", 2.7f, 2},      {"Traffic/vdl_bus", 4.5f, 1},
    {"Traffic/saloon", 5.3f, 0},      {"Traffic/daf_xf", 6.6f, 2},
    {"Traffic/sport_coupe", 7.4f, 3}, {"Traffic/hatchback", 8.4f, 1},
    {"Traffic/daf_xf_2", 10.8f, 2},   {"Traffic/saloon", 11.5f, 0},
};

float bikeZ(float t) {
    return bikeStart + bikeSpeed * t;
}

/// The bike's weave between the two middle lanes, timed to miss each car it passes.
const Curve& weave() {
    static const Curve curve{{0, lane[2]},    {1.1f, lane[2]}, {1.9f, lane[1]},  {3.4f, lane[1]},
                             {4.0f, lane[2]}, {5.8f, lane[2]}, {6.2f, lane[1]},  {7.5f, lane[1]},
                             {8.0f, lane[2]}, {9.4f, lane[2]}, {10.1f, lane[1]}, {12, lane[1]}};
    return curve;
}

/// The actors and the camera, and where each clip puts them.
class Ride {
public:
    struct Bike {
        Ref<Node> root, body;
        Ref<race::CarController> car;
        float x = 0, z = 0;
    };
    struct Vehicle {
        Ref<Node> root, red, blue;  // the light bar's two flashes, on police cars
        Car plan{};
    };

    Ref<Node> camera;
    Ref<render::Camera> lens;
    Bike bike;
    std::array<Vehicle, 2> police;
    std::vector<Vehicle> cars;

    void pose(float t);
    void poseEnding(float t);

private:
    void placeBike(float x, float z, float lean);
    void placePolice(std::size_t i, Vec3 at, float yaw, bool flashing, float t);
    void aim(Vec3 from, Vec3 at, float fov);
};

void Ride::placeBike(float x, float z, float lean) {
    if (!bike.root) return;
    const float moved = std::abs(z - bike.z);
    bike.root->position({x, 0.02f, z});
    if (bike.body) bike.body->localRotation(euler({0, 0, lean}));
    if (bike.car) {
        bike.car->steeringAngle = clamp(-lean / 30, -1.f, 1.f);
        for (const Ref<Node>& wheel : bike.car->tires) {
            if (wheel) wheel->rotate({moved * wheelDegreesPerUnit, 0, 0});
        }
    }
    bike.x = x, bike.z = z;
}

void Ride::placePolice(std::size_t i, Vec3 at, float yaw, bool flashing, float t) {
    Vehicle& car = police[i];
    if (!car.root) return;
    car.root->position(at);
    car.root->localEulerAngles({0, yaw, 0});
    // The light bars flash red and blue in turn, four times a second.
    const bool redTurn = int(t * 8 + float(i)) % 2 == 0;
    if (car.red) car.red->setActive(flashing && redTurn);
    if (car.blue) car.blue->setActive(flashing && !redTurn);
}

void Ride::aim(Vec3 from, Vec3 at, float fov) {
    if (!camera) return;
    camera->position(from);
    camera->lookAt(at);
    if (lens) lens->fieldOfView = fov;
}

void Ride::pose(float t) {
    const float x = weave().evaluate(t);
    const float slope = (weave().evaluate(t + 0.05f) - weave().evaluate(t - 0.05f)) / 0.1f;
    placeBike(x, bikeZ(t), -slope * 9);
    for (std::size_t i = 0; i < police.size(); ++i) {
        // Each car keeps to the bike's own track through the traffic, so it misses what it missed.
        const float behind = policeGaps[i] / closing;
        placePolice(i, {weave().evaluate(t - behind), 0, bikeZ(t) - policeGaps[i]}, 0, true, t);
    }
    for (Vehicle& car : cars) {
        const float z = bikeZ(car.plan.passedAt) + trafficSpeed * (t - car.plan.passedAt);
        if (car.root) car.root->position({lane[car.plan.lane], 0, z});
    }
    const Vec3 rider{bike.x, 0.9f, bike.z};
    if (t < 3.6f) {
        // Low beside its lane, so that it goes by close.
        aim({-3.3f, 0.45f, bikeZ(3.0f)}, rider, lerp(26.f, 62.f, clamp01((t - 2.3f) / 0.7f)));
    } else if (t < 6.5f) {
        // Over the first police car's shoulder.
        const Vec3 car = police[0].root ? police[0].root->position() : rider;
        aim(car + Vec3{2.4f, 2.4f, -7.5f}, rider + Vec3{0, 0, 6}, 48);
    } else if (t < 9.5f) {
        // Ahead of the bike, looking back at the rider, the chase behind.
        const float drift = (t - 6.5f) * 0.5f;
        aim(rider + Vec3{-2.2f + drift, 0.35f, 6.5f}, rider + Vec3{0, 0, -3}, 50);
    } else {
        // From high up, the whole chase in the traffic.
        aim(rider + Vec3{7, 9.5f - (t - 9.5f), 12}, rider + Vec3{0, -0.9f, -8}, 55);
    }
}

// The ending: a bus and a lorry side by side ahead, with a gap between them that only a bike goes
// through. The first police car brakes and spins out, the second stops behind it, and the bike's
// tail light goes off into the night.
constexpr float wallZ = 505, wallSpeed = 8, endBikeStart = 360;

/// Where a car that brakes from the chase's pace at `from` has got to, `t` seconds in.
float braking(float z, float t, float from, float stoppingTime) {
    const float tau = clamp(t - from, 0.f, stoppingTime);
    return z + bikeSpeed * std::min(t, from) + bikeSpeed * (tau - tau * tau / (2 * stoppingTime));
}

void Ride::poseEnding(float t) {
    const float z = endBikeStart + bikeSpeed * t;
    const float x = lerp(lane[2], 0.f, eased(Ease::InOutSine, clamp01((t - 0.1f) / 1.0f)));
    placeBike(x, z, t < 1.1f ? -10 * std::sin(t * engine::pi / 1.1f) : 0);
    const float spin = eased(Ease::OutCubic, clamp01((t - 1.5f) / 1.6f));
    const float leadZ = braking(endBikeStart - 17, t, 1.5f, 1.6f);
    placePolice(0, {lerp(lane[2], 0.6f, spin), 0, leadZ}, 70 * spin, true, t);
    const float nextSpin = clamp01((t - 1.3f) / 1.8f);
    placePolice(1, {lane[2] + 1.2f * nextSpin, 0, braking(endBikeStart - 29, t, 1.3f, 1.8f)},
                -18 * nextSpin, true, t);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (!cars[i].root) continue;
        // The bus and the lorry stand abreast; the rest of the traffic is out of the picture.
        const bool bus = i == 3, lorry = i == 8;
        const float along = bus ? wallZ : lorry ? wallZ + 2 : -300;
        cars[i].root->position({bus ? -3.0f : 3.0f, 0, along + wallSpeed * t});
    }
    // Above the police, and staying with them as they stop.
    aim({1.6f, 5.2f, leadZ - 13}, {0, 0.4f, leadZ + 30}, 52);
}

Ride::Bike makeBike(Node& root) {
    Ride::Bike made;
    const std::string path = std::string{"Cars/"} + bikeModel;
    if (!Templates::isDefined(path)) return made;
    Node& bike = Templates::instantiate(path, &root);
    made.root = bike;
    if (auto* car = bike.get<race::CarController>()) {
        car->enabled(false);  // the clip rides it
        car->SetMirrors(false);
        car->SetRider();
        car->SetLights(true);
        car->currentSpeed = bikeSpeed * 2;
        made.car = *car;
        made.body = car->bodyTransform;
    }
    return made;
}

/// A soft light over one end of a police car's light bar, seen from anywhere.
Node& flash(Node& lightBar, float side, Color color) {
    Node& light = lightBar.addChild(side < 0 ? "flashRed" : "flashBlue");
    auto material = render::makeMaterial({.shader = render::Shader::Unlit,
                                          .color = colors::white,
                                          .texture = render::softDot(),
                                          .blend = render::Blend::Additive,
                                          .renderQueue = render::queues::transparent});
    constexpr float size = 2.6f;
    auto quad = art::plane({size, size}).turn({-90, 0, 0}).mapTexture([](Vec3 p) {
        return Vec2{p.x / size + 0.5f, p.y / size + 0.5f};
    });
    auto& glow = light.add<render::MeshRenderer>(
        quad.paint(art::Finish{color}).move({side, 1.55f, 0}).mesh(), material);
    glow.facesCamera = true;
    return light;
}

/// A vehicle that the clips move: its own driving is off, its lamps are lit for the night.
Ride::Vehicle makeVehicle(Node& root, const std::string& path) {
    Ride::Vehicle made;
    if (!Templates::isDefined(path)) return made;
    Node& vehicle = Templates::instantiate(path, &root);
    made.root = vehicle;
    if (auto* ai = vehicle.get<race::AIController>()) {
        ai->enabled(false);
        for (const auto& lamps : ai->stopLights) {
            if (lamps) lamps->setActive(true);
        }
        for (const auto& beams : ai->farLights) {
            if (beams) beams->setActive(true);
        }
        if (ai->sirenLights) {
            ai->sirenLights->setActive(true);
            if (Node* glow = ai->sirenLights->find("glow")) glow->setActive(false);
            made.red = flash(*ai->sirenLights, -0.45f, rgb(0xff2a2a));
            made.blue = flash(*ai->sirenLights, 0.45f, rgb(0x3a6aff));
            // The ride's own sound carries the siren.
            if (auto* siren = ai->sirenLights->get<audio::Source>()) siren->enabled(false);
        }
    }
    for (auto* voice : vehicle.getAllInChildren<audio::Source>()) voice->enabled(false);
    return made;
}

AnimationClip clipOver(float length, std::function<void(float)> apply) {
    AnimationClip clip;
    clip.length = length;
    clip.tracks.push_back({Curve::linear({{0, 0}, {length, length}}), std::move(apply)});
    return clip;
}

}  // namespace

Animator& buildIntroRide(Node& root, modes::ScenarioController& scenario) {
    auto ride = std::make_shared<Ride>();
    Node& actors = root.addChild("actors");
    ride->bike = makeBike(actors);
    ride->police = {makeVehicle(actors, "Traffic/police_1"),
                    makeVehicle(actors, "Traffic/police_2")};
    for (const Car& plan : traffic) {
        Ride::Vehicle car = makeVehicle(actors, plan.model);
        car.plan = plan;
        ride->cars.push_back(car);
    }

    Node& camera = root.addChild("camera");
    auto& lens = camera.add<render::Camera>();
    lens.farClipPlane = 900;
    ride->camera = camera;
    ride->lens = lens;

    auto& animator = root.add<Animator>();
    const Ref<modes::ScenarioController> owner{scenario};
    AnimationClip ridePart = clipOver(rideLength, [ride](float t) { ride->pose(t); });
    ridePart.events = {{0,
                        [owner] {
                            if (!owner || !owner->carAudio) return;
                            owner->carAudio->stop();
                            owner->carAudio->play();
                        }},
                       {rideLength, [owner] {
                            if (owner) owner->endScenario();
                        }}};
    animator.clips["scenario_1"] = std::move(ridePart);
    AnimationClip ending = clipOver(endingLength, [ride](float t) { ride->poseEnding(t); });
    ending.events = {{3.2f,
                      [owner] {
                          if (owner) owner->hideScreen(1.2f);
                      }},
                     {endingLength, [owner] {
                          if (owner) owner->goToMenu();
                      }}};
    animator.clips["scenario_2"] = std::move(ending);
    return animator;
}

}  // namespace scenes
