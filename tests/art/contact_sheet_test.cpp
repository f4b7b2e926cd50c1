#include <fstream>

#include "app/application_controller.h"
#include "app/car_data.h"
#include "art/kit/solids.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "race/bike/bike_templates.h"
#include "race/bike/car_controller.h"
#include "support/engine_test.h"

// Setting VELOCREST_PICTURES to a folder draws the bikes for the contact sheet: each in its factory
// paint and a decal, from the side, the front and behind, at race distance behind and further
// off, from the saddle, and as a black outline on white, by which the ten must be told apart.
// "bike_triangles.txt" there lists what each costs from near by and from far off.

namespace {

using race::CarController;

class ContactSheet : public EngineTest {
protected:
    void save(const std::string& name, const render::Bitmap& picture) {
        std::ofstream(fmt::format("{}/{}.png", folder, name), std::ios::binary)
            << picture.encodePng();
    }
    const char* folder = std::getenv("VELOCREST_PICTURES");
};

TEST_F(ContactSheet, Bikes) {
    if (!folder) GTEST_SKIP();
    options.width = 480, options.height = 360;
    const auto bikes = app::loadBikeCatalogue();
    std::ofstream costs(fmt::format("{}/bike_triangles.txt", folder));
    for (std::size_t i = 0; i < bikes.size(); ++i) {
        const app::CarData& data = bikes[i];
        restart();
        render::Quality::level(2);
        Scene::create("application").add<app::ApplicationController>().cars = bikes;
        race::defineBikeTemplates();
        auto& made = CarController::InstantiatePlayer(data.model);
        made.setColor(data.availableColors.front());  // as it leaves the factory
        made.setDecal(data.availableDecals[(i + 1) % data.availableDecals.size()]);
        made.enabled(false);  // it stands still to be drawn
        Node& road = Scene::create("road");
        road.add<render::MeshRenderer>(art::plane({12, 40}).paint(rgb(0x55585c)).mesh(),
                                       render::makeMaterial());
        auto& sky = Scene::create("sky").add<render::MeshRenderer>(
            nullptr, render::makeMaterial({.shader = render::Shader::Sky}));
        Node& eye = Scene::create("camera");
        auto& lens = eye.add<render::Camera>();
        lens.nearClipPlane = 0.05f, lens.fieldOfView = 38;
        const struct {
            const char* name;
            Vec3 at;
            float fieldOfView;
        } views[] = {{"side", {4.4f, 0.9f, 0}, 38},
                     {"front", {2, 1.3f, 3.6f}, 38},
                     {"back", {-1.8f, 1.6f, -3.8f}, 38},
                     {"distance", {1.2f, 2.2f, -14}, 60},
                     {"far", {1.5f, 2.4f, -40}, 60}};
        frames(3);
        const Vec3 middle =
            (made.tires[0]->position() + made.tires[1]->position()) * 0.5f + Vec3{0, 0.45f, 0};
        // What the bike and rider cost near by and far off.
        int near = 0, far = 0;
        for (auto* part : made.node().getAllInChildren<render::MeshRenderer>()) {
            if (!part->mesh || !part->node().activeInHierarchy()) continue;
            near += part->mesh->triangleCount();
            far += (part->farMesh ? part->farMesh : part->mesh)->triangleCount();
        }
        costs << data.model << " near " << near << " far " << far << " drawn";
        for (const auto& view : views) {
            eye.position(middle + view.at - Vec3{0, 0.75f, 0});
            eye.lookAt(middle);
            lens.fieldOfView = view.fieldOfView;
            frames(1);
            engine->draw();
            save(fmt::format("bike_{}_{}", i, view.name), render::readScreen());
            costs << ' ' << view.name << ' ' << render::frameStats().triangles;
        }
        costs << '\n';
        lens.fieldOfView = 38;
        // The outline: the bike and rider in black on white, from the side.
        sky.node().setActive(false);
        road.setActive(false);
        made.shadowGameTransform->setActive(false);
        lens.backgroundColor = colors::white;
        eye.position(middle + Vec3{4.4f, 0.15f, 0});
        eye.lookAt(middle);
        frames(1);
        engine->draw();
        render::Bitmap outline = render::readScreen();
        for (int y = 0; y < outline.height; ++y) {
            for (int x = 0; x < outline.width; ++x) {
                const Color c = outline.at(x, y);
                outline.set(x, y, c.r + c.g + c.b > 2.95f ? colors::white : colors::black);
            }
        }
        save(fmt::format("bike_{}_outline", i), outline);
        made.hideRider(true);
        eye.setParent(made.camPivot.get(), false);
        eye.localPosition(Vec3{0});
        eye.localRotation(noRotation);
        sky.node().setActive(true);
        road.setActive(true);
        lens.fieldOfView = 70;
        frames(1);
        engine->draw();
        save(fmt::format("bike_{}_cockpit", i), render::readScreen());
    }
}

}  // namespace
