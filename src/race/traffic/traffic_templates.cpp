/*
 * Hands the template registry a builder for each ordinary vehicle, each rival bike and the
 * controller that holds the traffic catalogue. A vehicle's builder takes its row of a static
 * table, finds or makes the meshes shared by that body, and copies the row's figures and the built
 * parts into an AIController on the root. A rival's builder does the same from the bike catalogue,
 * and seats a rider before it collects the renderers. The mesh cache and the copy counter are
 * shared by all the vehicle builders, so both outlive any single road.
 */
#include "race/traffic/traffic_templates.h"

#include <map>

#include "app/car_data.h"
#include "app/data_controller.h"
#include "art/bikes/bike_models.h"
#include "art/sound/sounds.h"
#include "art/traffic/vehicles.h"
#include "engine/audio/clip.h"
#include "engine/audio/source.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/limb_solver.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"

namespace race {

namespace {

using art::VehicleShape;

/// A body, and how it drives. Speeds are before the traffic's speed factor.
struct VehicleEntry {
    const char* name;
    art::VehiclePlan plan;
    int level = 1;
    float minSpeed = 70, maxSpeed = 110;
    app::AudioType horn = app::AudioType::SMALL_HORN;
    // The cars, the van and the pickup leave these out and take 0.5 and 1; the bus and the lorries
    // give a slower 0.3 and keep the brake rate.
    float accelerationRate = 0.5f, brakeRate = 1;
    float skidAngle = 0;
};

// One count for all bodies together: a saloon, a van and another saloon built in turn get 0, 1 and
// 2.
Static<int> copiesMade;  // so that a road of one body shows several paints
/// Each body's meshes, made for its first copy and shared by the rest.
Static<std::map<std::pair<const VehicleEntry*, bool>, art::VehicleModel>> models;

// Used by the saloon and the hatchback. The table reads it on the first call of vehicles(), which
// must therefore come after this file's globals are set up.
const std::vector<Color> everyday{rgb(0xc8312b), rgb(0x2f6fb5), rgb(0xe8e6df), rgb(0x3b4048),
                                  rgb(0x9aa3ad), rgb(0x2e7a4f), rgb(0xd9a21f), rgb(0x6b2f6f)};

// Built on the first call and constant from then on. The addresses of its rows are the keys of the
// mesh cache, and the templates' lambdas refer to them, so the rows must neither move nor die.
const std::vector<VehicleEntry>& vehicles() {
    using enum app::AudioType;
    // Values are matched by position, so a row can only leave out its last ones. That is why the
    // sport rows spell out the small horn and a brake rate of 1, both defaults, to reach the skid
    // angle.
    static const std::vector<VehicleEntry> table{
        {"saloon", {VehicleShape::Saloon, 4.5f, 1.82f, 1.45f, everyday}, 3, 70, 115},
        {"hatchback", {VehicleShape::Hatchback, 3.9f, 1.74f, 1.5f, everyday}, 3, 65, 105},
        {"estate",
         {VehicleShape::Estate, 4.7f, 1.84f, 1.5f, {rgb(0x7a2222), rgb(0x1f3d63), rgb(0xb9b3a6)}},
         1,
         70,
         110},
        {"van",
         {VehicleShape::Van, 5.0f, 2.0f, 2.3f, {colors::white, rgb(0xd8d2c0), rgb(0x305a9a)}},
         3,
         60,
         95,
         MEDIUM_HORN},
        {"pickup",
         {VehicleShape::Pickup, 5.2f, 1.9f, 1.85f, {rgb(0x8a2b1e), rgb(0x2c3a2e), rgb(0xc9c4b8)}},
         1,
         60,
         100,
         MEDIUM_HORN},
        {"vdl_bus",
         {VehicleShape::Bus, 12.0f, 2.5f, 3.2f, {rgb(0xe8b21a), rgb(0x2c6cc4), rgb(0xd23a2a)}},
         3,
         50,
         80,
         BIG_HORN,
         0.3f},
        {"daf_xf",
         {VehicleShape::Lorry, 13.0f, 2.5f, 3.9f, {rgb(0x2a4f9e), rgb(0xb82a22)}},
         1,
         55,
         85,
         BIG_HORN,
         0.3f},
        {"daf_xf_2",
         {VehicleShape::LongLorry, 16.0f, 2.5f, 4.0f, {rgb(0xe9e9e4), rgb(0x2f7d4a)}},
         1,
         55,
         85,
         BIG_HORN,
         0.3f},
        {"sport_coupe",
         {VehicleShape::Sport, 4.5f, 1.95f, 1.2f, {rgb(0xf2c21b), rgb(0xe33b1f), rgb(0x1a1c20)}},
         3,
         130,
         190,
         SMALL_HORN,
         0.9f,
         1,
         4},
        {"sport_wedge",
         {VehicleShape::Wedge, 4.4f, 2.0f, 1.1f, {rgb(0x29b34a), rgb(0xff6a00), colors::white}},
         3,
         140,
         200,
         SMALL_HORN,
         0.9f,
         1,
         4},
        {"police_1",
         {VehicleShape::Police, 4.6f, 1.84f, 1.45f, {colors::white}, 1},
         1,
         100,
         260,
         MEDIUM_HORN,
         0.7f,
         1,
         5},
        {"police_2",
         {VehicleShape::Police, 4.7f, 1.88f, 1.42f, {rgb(0x1c2230)}, 2},
         2,
         110,
         320,
         MEDIUM_HORN,
         0.8f,
         1.2f,
         6},
        {"police_3",
         {VehicleShape::Police, 4.6f, 1.98f, 1.25f, {rgb(0x10151f)}, 3},
         3,
         120,
         380,
         MEDIUM_HORN,
         1,
         1.4f,
         7},
    };
    return table;
}

/// Fills the vehicle's root: its model, and the driver that knows its parts.
void buildVehicle(Node& root, const VehicleEntry& entry, int copy) {
    // Asked anew for each vehicle, so a change of quality shows on the next one built while those
    // already made keep their meshes.
    const bool detailed = app::DataController::qualityLevel() >= 2;
    // Puts in an empty model only when this pair of row and detail is new, and otherwise finds the
    // one already made. Thirteen rows at two levels of detail make 26 models at most.
    auto [made, isNew] = models->try_emplace({&entry, detailed});
    if (isNew) made->second = art::makeVehicleModel(entry.plan, detailed);
    const art::VehicleParts parts = art::buildVehicle(root, entry.plan, made->second, copy);
    auto& ai = root.add<AIController>();
    ai.level = entry.level;
    ai.minSpeed = entry.minSpeed, ai.maxSpeed = entry.maxSpeed;
    ai.hornType = entry.horn;
    ai.accelerationRate = entry.accelerationRate, ai.brakeRate = entry.brakeRate;
    ai.skidAngle = entry.skidAngle;
    // The controller works in half sizes: a bus of 12 by 2.5 gives 6 and 1.25.
    ai.halfLength = entry.plan.length / 2, ai.halfWidth = entry.plan.width / 2;
    for (auto* each : parts.renderers) ai.renderers.push_back(each);
    ai.blinkerLeft = parts.blinkerLeft, ai.blinkerRight = parts.blinkerRight;
    ai.shadowTransform = parts.shadow;
    ai.bodyObjs = {parts.body};
    ai.stopLights = {parts.lamps};
    ai.farLights = {parts.beams};
    ai.farFlares = {parts.flares};
    for (Node* wheel : parts.wheels) ai.tireTransforms.push_back(wheel);
    if (parts.siren) ai.sirenLights = parts.siren;
    // A siren whose clip is not defined still gets its lights; only the sound is left out.
    if (parts.siren && audio::Clips::isDefined(art::sounds::siren)) {
        auto& siren = parts.siren->add<audio::Source>(art::sounds::siren);
        siren.loop = siren.playOnEnable = true;
        siren.minDistance = 8, siren.maxDistance = 120;
    }
}

/// The rivals' own colours, one each, bold enough to be told apart in a pack.
constexpr std::uint32_t rivalPaints[] = {0xd7261e, 0x1f5fd1, 0xf2b705, 0x1d9a5b, 0xe8e8e8,
                                         0x7b2fbf, 0xf26a1b, 0x17a2b8, 0x222428, 0xc2185b,
                                         0x8bc34a, 0x3949ab, 0xffd54f, 0x6d4c41, 0x00897b,
                                         0xb71c1c, 0x90a4ae, 0x5e35b1, 0xff7043, 0x0d47a1};
// Has to match the number of paints above, because `index % rivalCount` picks one: a larger count
// would read past the end of the table.
constexpr int rivalCount = 20;

/// Seats a rider on a rival's bike, hands and feet held where the player's are.
void seatRider(Node& bikeRoot, const art::BikeNodes& bike, int riderType) {
    Node& rider = bike.body->addChild("rider");
    const art::RiderNodes bones = art::buildRider(rider, art::riderLook(riderType));
    // The marker is optional; without it the pelvis stays where buildRider put it.
    if (Node* pelvis = bike.body->find("pelvisPos"))
        bones.pelvis->localPosition(pelvis->localPosition());
    auto& solver = rider.add<engine::LimbSolver>();
    // Each limb's chain is listed from the trunk outwards, ending at the hand or foot that has to
    // reach the target.
    solver.leftHand.bones = {bones.leftUpperArm, bones.leftForearm, bones.leftHand};
    solver.rightHand.bones = {bones.rightUpperArm, bones.rightForearm, bones.rightHand};
    solver.leftFoot.bones = {bones.leftThigh, bones.leftShin, bones.leftFoot};
    solver.rightFoot.bones = {bones.rightThigh, bones.rightShin, bones.rightFoot};
    solver.spine.bones = {bones.pelvis, bones.spineLow, bones.chest};
    solver.look.head = bones.head;
    solver.look.eyes = {bones.leftEye, bones.rightEye};
    solver.spine.target = bikeRoot.findDescendant("spineIK");
    solver.spine.tolerance = 0.5f;
    // The hand targets are sought under the steering, so that the hands follow the bars as they
    // turn; the feet are held to marks on the body.
    solver.leftHand.target = bike.steering->findDescendant("leftHandIK");
    solver.rightHand.target = bike.steering->findDescendant("rightHandIK");
    solver.leftFoot.target = bike.body->findDescendant("leftFootIK");
    solver.rightFoot.target = bike.body->findDescendant("rightFootIK");
    solver.look.target = bikeRoot.findDescendant("lookIK");
}

/// A rival: a bike of the catalogue in the rival's own paint, with a rider, driven as a racer.
/// The stronger rivals, further down the list, ride the bigger bikes.
void buildRival(Node& root, int index) {
    // Loaded for the first rival and kept for the others. It must hold at least one bike, since
    // the clamp below takes the last index from its size.
    static const std::vector<app::CarData> bikes = app::loadBikeCatalogue();
    // Neighbouring rivals share a model in pairs, and those past the end of the list share the
    // last. With six bikes, index 3 rides bike 1 and indexes 10 to 19 all ride bike 5.
    const app::CarData& model = bikes[std::size_t(std::min(index / 2, int(bikes.size()) - 1))];
    const art::BikeNodes bike = art::buildBike(root, art::proportionsFor(model.style));
    bike.paint->color = rgb(rivalPaints[index % rivalCount]);
    bike.rims->color = rgb(0x2a2c30);
    if (bike.mirrors) bike.mirrors->setActive(false);
    // Wraps to a rider type from 0 to 6: index 9 on a bike whose rider is 2 gives 11 % 7 = 4.
    // Adding the index gives the two rivals of a pair different riders.
    seatRider(root, bike, (index + int(model.rider)) % 7);
    auto& ai = root.add<AIController>();
    ai.level = 3;
    // A rival moves 0.4 units a second for each unit of speed, the player 0.5: the first races
    // are a beginner's on the first bike, the last ones need the fastest.
    ai.minSpeed = 40, ai.maxSpeed = 220;
    ai.hornType = app::AudioType::SMALL_HORN;
    ai.accelerationRate = 1, ai.brakeRate = 1.2f;
    ai.skidAngle = 12;
    const auto size = art::proportionsFor(model.style);
    // Measured from the front of one tyre to the back of the other: a wheelbase of 1.4 and a wheel
    // radius of 0.3 make 2.0, so half is 1.
    ai.halfLength = (size.wheelbase + 2 * size.wheelRadius) / 2, ai.halfWidth = 0.45f;
    // Must come after seatRider, or the rider's meshes would be missing from the list.
    for (auto* each : root.getAllInChildren<render::MeshRenderer>()) ai.renderers.push_back(each);
    ai.shadowTransform = bike.shadow;
    ai.bodyObjs = {bike.body};
    ai.stopLights = {bike.stoplight};
    ai.farLights = {bike.headlight};
    for (Node* wheel : bike.wheels) ai.tireTransforms.push_back(wheel);
    // An engineSoundID of 3 asks for "Sounds/Car/3_on". When no such clip is defined, the rival
    // rides without an engine sound.
    const std::string voice = fmt::format("Sounds/Car/{}_on", model.engineSoundID);
    if (audio::Clips::isDefined(voice)) {
        auto& engine = root.add<audio::Source>(voice);
        engine.loop = engine.playOnEnable = true;
        engine.minDistance = 5, engine.maxDistance = 90;
    }
}

}  // namespace

void defineTrafficTemplates() {
    for (const VehicleEntry& entry : vehicles()) {
        // The row can be captured by reference because the table is static. The counter goes up
        // when a vehicle is built, not when its template is defined.
        Templates::define(std::string{"Traffic/"} + entry.name,
                          [&entry](Node& root) { buildVehicle(root, entry, (*copiesMade)++); });
    }
    for (int i = 0; i < rivalCount; ++i) {
        // Names count from one and are padded to two digits: index 0 is rival_01 and 19 is
        // rival_20. `i` is captured by value, as the loop's variable is gone when the builder
        // runs.
        Templates::define(fmt::format("Traffic/rival_{:02}", i + 1),
                          [i](Node& root) { buildRival(root, i); });
    }
    Templates::define("General/TrafficController", [](Node& root) {
        auto& traffic = root.add<TrafficController>();
        traffic.trafficCars = engine::Assets::catalogue(
            "catalogues/traffic.json", [](const engine::JsonReader& file) {
                return file.get<std::vector<TrafficCar>>("vehicles");
            });
    });
    defineDuelTrafficTemplate();
}

}  // namespace race
