#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "menus/menu_fixture.h"
#include "menus/showcase/multi_player_render_camera.h"
#include "modes/multiplayer/match_records.h"

namespace {

using menus::MultiPlayerRenderCamera;

class BikeSnapshotTest : public MenuTest {};

TEST_F(BikeSnapshotTest, ABikeIsDrawnOnAClearGroundAndEachStillIsItsOwn) {
    auto& camera = *MultiPlayerRenderCamera::instance();
    const std::string model = firstBike().model;
    const auto small = camera.getCarTexture(model);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width(), 360);
    EXPECT_EQ(small->height(), 340);
    const auto card =
        camera.getCarTexture(modes::MultiPlayerCarData{model, 0, 1, 0, 99, 0, 0, 0, 0, 0});
    const auto again =
        camera.getCarTexture(modes::MultiPlayerCarData{model, 0, 1, 0, 99, 0, 0, 0, 0, 0});
    ASSERT_TRUE(card && again);
    EXPECT_NE(card, again);
    EXPECT_EQ(card->width(), 600);
    EXPECT_EQ(camera.getCarTexture("no_such_bike"), nullptr);

    // Over a magenta page the still's corner shows the page, and the bike covers much of it.
    auto& canvas = ui::Canvas::create(Scene::create("check"), "check", 5000);
    auto& page = ui::add<ui::Image>(canvas.node(), "page", ui::Sprite{}, rgb(0xff00ff));
    page.rect().stretch();
    auto& still = ui::add<ui::RawImage>(canvas.node(), "still", small);
    still.rect().stretch();
    const render::Bitmap shown = picture();
    const auto isPage = [](Color c) { return c.r > 0.9f && c.g < 0.1f && c.b > 0.9f; };
    EXPECT_TRUE(isPage(shown.at(2, 2)));
    int bike = 0, samples = 0;
    for (int y = 0; y < shown.height; y += 40) {
        for (int x = 0; x < shown.width; x += 40, ++samples) bike += !isPage(shown.at(x, y));
    }
    EXPECT_GT(bike, samples / 4) << "the bike fills a good part of the still";
}

}  // namespace
