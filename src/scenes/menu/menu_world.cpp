#include "art/kit/shading.h"
#include "art/kit/solids.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "menus/exit/billboard_controller.h"
#include "menus/garage/garage_camera_controller.h"
#include "menus/garage/garage_controller.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/road_camera_controller.h"
#include "menus/showcase/multi_player_render_camera.h"
#include "scenes/menu/menu_screens.h"

namespace scenes {
namespace {

// The showroom stands well away from the road, closed in by its own walls.
constexpr Vec3 showroomAt{600, 0, 0};
constexpr float floorRadius = 9, wallRadius = 11, wallHeight = 7;

const Color floorTone = rgb(0x222a3a), wallTone = rgb(0x56617a), amberTone = rgb(0xffb21f),
            lampTone = rgb(0xfff3dc);

void buildRoad(Node& root) {
    if (Templates::isDefined("Theme/Village")) Templates::instantiate("Theme/Village", &root);
}

void buildShowcase(Node& root, menus::MenuController& menu) {
    Node& stage = root.addChild("showcase");
    auto& showcase = stage.add<menus::RoadCameraController>();
    Node& rig = stage.addChild("roadCam", menus::RoadCameraController::rigStart);
    Node& orbit = rig.addChild("orbit");
    Node& lens = orbit.addChild("camera", {2.2f, 0.55f, 2.6f});
    // From beside the road a little ahead of the bike, looking back along it, with the bike in
    // the left half of the picture where no button covers it.
    lens.localEulerAngles({9, 238, 0});
    auto& camera = lens.add<render::Camera>();
    camera.fieldOfView = 44;
    camera.depth = 0;
    showcase.roadCameraContainer = rig;
    showcase.roadCameraOrbit = orbit;
    menu.roadCam = rig;
    menu.roadCameraController = showcase;
}

/// A thin lit hoop lying on the floor.
art::Shape ring(float radius, float thickness) {
    art::Path round;
    for (int i = 0; i <= 64; ++i) {
        const float angle = float(i) / 64.f * 2 * engine::pi;
        round.push_back({std::cos(angle) * radius, 0.02f, std::sin(angle) * radius});
    }
    return art::tube(round, thickness, 4, art::Ends::Open);
}

art::Shape showroomShell() {
    art::Shape room;
    room.add(art::disc(floorRadius, 48).paint(floorTone, 0.5f));
    room.add(art::disc(2.4f, 40).paint(rgb(0x2a3245), 0.7f).move({0, 0.01f, 0}));
    // An amber ring round the turntable, and a fainter one at the floor's rim.
    room.add(ring(2.5f, 0.018f).paint(amberTone, 0, 0.2f));
    room.add(ring(floorRadius - 0.6f, 0.015f).paint(amberTone, 0, 0.15f));
    auto wall = art::cylinder({0, 0, 0}, {0, wallHeight, 0}, wallRadius, 64, art::Ends::Open);
    wall.twoSided().paint(wallTone);
    wall.shadeUpward(colors::white, rgb(0x30343c));
    room.add(std::move(wall));
    // Short slanted lamps high along the wall, as in the game's panels.
    for (int i = 0; i < 18; ++i) {
        const float angle = float(i) * 20.f;
        room.add(art::box({0.06f, 0.9f, 0.04f})
                     .paint(lampTone, 0, 0.7f)
                     .turn({0, 0, 12})
                     .move({0, 3.4f, wallRadius - 0.2f})
                     .turn({0, angle, 0}));
    }
    room.add(
        art::disc(wallRadius, 48).turn({180, 0, 0}).paint(rgb(0x0d1118)).move({0, wallHeight, 0}));
    room.add(art::disc(3.2f, 40)
                 .turn({180, 0, 0})
                 .paint(lampTone, 0, 1)
                 .move({0, wallHeight - 0.02f, 0}));
    art::bakeOcclusion(room);
    return room;
}

render::Environment showroomLight() {
    render::Environment light;
    // The paint mirrors the room: its lamps above a dark floor.
    light.reflection = {rgb(0xfff3dc), rgb(0x3a4458), rgb(0x0b0e14)};
    light.toSun = {0.3f, 1, -0.4f};
    light.sunColor = {0.95f, 0.9f, 0.82f};
    light.ambientSky = {0.72f, 0.74f, 0.82f};
    light.ambientGround = {0.42f, 0.4f, 0.4f};
    light.fog = false;
    return light;
}

/// A board on the wall behind the turntable that shows another app of ours, when there is one.
menus::BillboardController& buildBillboard(Node& room) {
    Node& holder = room.addChild("billboardHolder");
    auto& controller = holder.add<menus::BillboardController>();
    Node& board = holder.addChild("billboard", {0, 3.1f, -(wallRadius - 0.3f)});
    const Vec2 face = controller.faceSize;
    art::Shape frame = art::box({face.x + 0.24f, face.y + 0.24f, 0.08f}, 0.03f).paint(wallTone);
    frame.add(art::box({face.x + 0.3f, 0.06f, 0.1f})
                  .paint(amberTone, 0, 1)
                  .move({0, -face.y / 2 - 0.15f, 0}));
    board.addChild("frame", {0, 0, -0.05f})
        .add<render::MeshRenderer>(frame.mesh(), render::makeMaterial());
    auto picture = render::makeMaterial(
        {.shader = render::Shader::Unlit, .color = colors::white, .twoSided = true});
    board.addChild("face").add<render::MeshRenderer>(
        art::plane(face)
            .turn({-90, 0, 0})
            .mapTexture([face](Vec3 p) {
                return Vec2{p.x / face.x + 0.5f, p.y / face.y + 0.5f};
            })
            .mesh(),
        picture);
    auto& name = board.addChild("name", {0, -face.y / 2 - 0.45f, 0.02f}).add<render::TextMesh>();
    name.size = 0.28f;
    name.color = colors::white;
    controller.billboard = board;
    controller.picture = picture;
    controller.textMesh = name;
    board.setActive(false);
    return controller;
}

void buildShowroom(Node& root, menus::GarageController& garage) {
    Node& room = root.addChild("showroom", showroomAt);
    room.add<render::MeshRenderer>(showroomShell().mesh(), render::makeMaterial());
    Node& turntable = room.addChild("turntable");
    garage.carContainer = turntable;

    auto& board = buildBillboard(room);

    Node& rig = root.addChild("showroomCamera");
    rig.localEulerAngles({14, 215, 0});
    auto& camera = rig.add<render::Camera>();
    camera.fieldOfView = 40;
    camera.depth = 1;
    camera.farClipPlane = 4 * wallRadius;  // no further than the room
    camera.backgroundColor = rgb(0x0b0e14);
    camera.environment = showroomLight();
    auto& orbit = rig.add<menus::GarageCameraController>();
    orbit.target = turntable;
    orbit.cameraRig = rig;
    orbit.lens = camera;
    orbit.leftCover = 50 * 8;  // the stats panel and its margin
    garage.showroomCamera = rig;
    board.viewer = camera;
    rig.setActive(false);
}

/// Where the stills of bikes are taken: far below everything, seen by its own camera alone.
void buildSnapshotSpot(Node& root) {
    Node& stage = root.addChild("bikeSnapshot", {0, -300, 0});
    auto& snapshots = stage.add<menus::MultiPlayerRenderCamera>();
    Node& spot = stage.addChild("spot");
    Node& lens = stage.addChild("camera", {3.4f, 1.3f, 2.6f});
    lens.lookAt(stage.position() + Vec3{0, 0.55f, 0});
    auto& camera = lens.add<render::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 0.95f;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 12;
    camera.cullingMask = render::layerBit(menus::MultiPlayerRenderCamera::snapshotLayer);
    camera.environment = showroomLight();
    camera.enabled(false);  // it draws only when asked for a still
    snapshots.carPosTransform = spot;
    snapshots.camOrtho = camera;
}

}  // namespace

void buildMenuWorld(Node& root, menus::MenuController& menu, menus::GarageController& garage) {
    buildRoad(root);
    buildShowcase(root, menu);
    buildShowroom(root, garage);
    buildSnapshotSpot(root);
}

}  // namespace scenes
