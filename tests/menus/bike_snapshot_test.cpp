/*
 * Checks the still pictures that the multiplayer render camera takes of bikes and rivals'
 * machines. Each test asks the camera for a texture, lays it over a magenta page on a canvas, and
 * samples the resulting picture on a coarse grid. A sample that is still magenta counts as clear
 * ground and the rest as machine, so coverage and mean colour can be judged without a stored
 * reference picture. Unknown names must give null.
 */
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
    // The same values as for the card above, so a difference between the two results cannot come
    // from the input.
    const auto again =
        camera.getCarTexture(modes::MultiPlayerCarData{model, 0, 1, 0, 99, 0, 0, 0, 0, 0});
    ASSERT_TRUE(card && again);
    // Compares the handles, not the pixels: two requests with equal data must not share one
    // texture.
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
    // Pure magenta is red 1, green 0, blue 1; the 0.1 margins absorb small rounding in the
    // drawing.
    const auto isPage = [](Color c) { return c.r > 0.9f && c.g < 0.1f && c.b > 0.9f; };
    EXPECT_TRUE(isPage(shown.at(2, 2)));
    int bike = 0, samples = 0;
    for (int y = 0; y < shown.height; y += 40) {
        // The sample count goes up with x, whatever the colour, so it is the grid's full size when
        // the loops end.
        for (int x = 0; x < shown.width; x += 40, ++samples) bike += !isPage(shown.at(x, y));
    }
    EXPECT_GT(bike, samples / 4) << "the bike fills a good part of the still";
}

TEST_F(BikeSnapshotTest, EachRivalsMachineIsTakenInItsOwnPaint) {
    auto& camera = *MultiPlayerRenderCamera::instance();
    EXPECT_EQ(camera.getVehicleTexture("no_such_vehicle"), nullptr);
    auto& canvas = ui::Canvas::create(Scene::create("check"), "check", 5000);
    auto& page = ui::add<ui::Image>(canvas.node(), "page", ui::Sprite{}, rgb(0xff00ff));
    page.rect().stretch();
    auto& still = ui::add<ui::RawImage>(canvas.node(), "still");
    still.rect().stretch();
    const auto isPage = [](Color c) { return c.r > 0.9f && c.g < 0.1f && c.b > 0.9f; };
    // The first rival rides red, the second blue: the mean of what is not the page tells them.
    std::vector<Color> means;
    for (const char* rival : {"rival_01", "rival_02"}) {
        const auto taken = camera.getVehicleTexture(rival);
        ASSERT_TRUE(taken) << rival;
        EXPECT_EQ(taken->width(), 360);
        // One image node serves both rivals; the picture has to be taken after the texture is
        // swapped.
        still.texture(taken);
        const render::Bitmap shown = picture();
        Color sum{0, 0, 0, 0};
        int machine = 0, samples = 0;
        for (int y = 0; y < shown.height; y += 16) {
            for (int x = 0; x < shown.width; x += 16, ++samples) {
                const Color c = shown.at(x, y);
                if (isPage(c)) continue;
                ++machine;
                sum.r += c.r, sum.g += c.g, sum.b += c.b;
            }
        }
        EXPECT_TRUE(isPage(shown.at(2, 2))) << rival << ": the ground is clear";
        EXPECT_GT(machine, samples / 6) << rival << ": the machine fills the still";
        means.push_back(
            {sum.r / float(machine), sum.g / float(machine), sum.b / float(machine), 1});
    }
    // Red minus blue is compared between the two means, not against fixed values, so lighting
    // common to both stills matters less.
    EXPECT_GT(means[0].r - means[0].b, means[1].r - means[1].b) << "red against blue";
}

}  // namespace
