/*
 * Buys, tries on and browses in the garage through its own buttons, then checks ownership, coins
 * and what the screen shows. The garage fixture opens the screen from home, and its list of bikes
 * is the application's own, so a test can hand out a bike or a level by writing to the data and
 * see the garage answer. Decals, padlocks and tyres are judged on rendered frames, either under a
 * tile or between two pictures of the same view. The mirror check draws twice with a change
 * between, and serves both the garage and the bike shown on the road.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "app/localization_terms.h"
#include "art/bikes/bike_models.h"
#include "engine/platform/localization.h"
#include "engine/render/camera.h"
#include "engine/render/cube_map.h"
#include "engine/render/named_textures.h"
#include "engine/ui/ui.h"
#include "menus/garage/garage_controller.h"
#include "menus/menu_fixture.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/popup_controller.h"
#include "menus/navigation/road_camera_controller.h"
#include "race/bike/car_controller.h"

namespace {

using app::DataController;
using menus::GarageController, menus::PopupController;

class GarageTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        press("MenuController.buttonGarageClicked");
    }

    static GarageController& garage() { return *GarageController::instance(); }
    static std::vector<app::CarData>& bikes() {
        return app::ApplicationController::instance()->cars;
    }
    static int shown() { return garage().currentCarIndex; }
};

TEST_F(GarageTest, BrowsingWrapsAndChoosesOnlyOwnedBikes) {
    ASSERT_EQ(shown(), 0);
    const int last = int(bikes().size()) - 1;
    // With ten bikes, one step back from index 0 shows index 9, and one step on from there shows 0
    // again.
    press("GarageController.buttonPreviousCarClicked");
    EXPECT_EQ(shown(), last);
    press("GarageController.buttonNextCarClicked");
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(DataController::lastSelectedCarModel(), "") << "a bike not owned is not chosen";

    // Owning the third bike: browsing onto it chooses it, and cancel comes back to it.
    bikes()[2].isPurchased(true);
    press("GarageController.buttonNextCarClicked");
    press("GarageController.buttonNextCarClicked");
    EXPECT_EQ(DataController::lastSelectedCarModel(), bikes()[2].model);
    // The fourth bike is not owned, so the choice stays on the third, and cancel returns to index
    // 2.
    press("GarageController.buttonNextCarClicked");
    EXPECT_EQ(DataController::lastSelectedCarModel(), bikes()[2].model);
    garage().buttonCancelClicked();
    EXPECT_EQ(shown(), 2);
}

TEST_F(GarageTest, ABikeCostsItsPriceExactlyAndAShortageChangesNothing) {
    const app::CarData& first = bikes()[0];
    // Leaves exactly the price: with 5000 coins and a bike of 2000, 3000 are taken, so a purchase
    // that wanted one coin more than the price would fail.
    DataController::removeCoins(DataController::coins() - first.price,
                                app::CoinTransactionType::QUEST);
    press("GarageController.buttonBuyClicked");
    EXPECT_TRUE(first.isPurchased());
    EXPECT_EQ(DataController::coins(), 0);

    press("GarageController.buttonNextCarClicked");
    press("GarageController.buttonBuyClicked");
    frames();
    EXPECT_FALSE(bikes()[1].isPurchased());
    EXPECT_EQ(DataController::coins(), 0);
    ASSERT_TRUE(PopupController::isOpen());
    EXPECT_EQ(PopupController::instance()->messageLabel->text(), term("notenoughcoinsforitem"));
}

TEST_F(GarageTest, AVideoWatchedForAShortagePaysAndBuysNothing) {
    DataController::removeCoins(DataController::coins(), app::CoinTransactionType::QUEST);
    press("GarageController.buttonBuyClicked");
    frames();
    const auto& buttons = PopupController::instance()->activeButtons;
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1].buttonLabel->text(), "");
    // The popup's buttons share one handler name, so the node's name tells which of them to press.
    press("PopupController.button", buttons[1].gameObject->name);
    step(6);  // the whole video
    EXPECT_EQ(DataController::coins(),
              app::ApplicationController::instance()->syncedData.watchAndEarnReward);
    EXPECT_FALSE(bikes()[0].isPurchased()) << "the player presses buy again";
}

TEST_F(GarageTest, BuyWithNothingOnOfferDoesNothing) {
    press("GarageController.buttonBuyClicked");
    const int coins = DataController::coins();
    // The first press bought the bike on show. The handler is now called directly, past the
    // button, so its own answer to having no offer is tested.
    garage().buttonBuyClicked();
    frames();
    EXPECT_EQ(DataController::coins(), coins);
    EXPECT_FALSE(PopupController::isOpen());
}

TEST_F(GarageTest, AnItemBoughtForOneBikeIsNotOwnedOnAnother) {
    bikes()[1].isPurchased(true);
    press("GarageController.buttonBuyClicked");
    press("GarageController.tabClicked", "paintTab");
    const app::CarColor& paint = bikes()[0].availableColors.at(1);
    press("GarageController.itemClicked", formatThousands(paint.price) + "©");
    press("GarageController.buttonBuyClicked");
    // Ownership is asked by model and item together: the paint at index 1 is bought for the first
    // bike, while the one at the same index on the second stays unowned.
    EXPECT_TRUE(DataController::isGarageItemPurchased(bikes()[0].model, paint));
    EXPECT_FALSE(
        DataController::isGarageItemPurchased(bikes()[1].model, bikes()[1].availableColors.at(1)));

    // The open list follows the bike; a paint only tried on is put back when the player leaves.
    press("GarageController.buttonNextCarClicked");
    // Selected but not bought, so cancel must bring back index 0 and clear the current item.
    const app::CarColor& tried = bikes()[1].availableColors.at(2);
    press("GarageController.itemClicked", formatThousands(tried.price) + "©");
    garage().buttonCancelClicked();
    EXPECT_EQ(bikes()[1].lastSelectedColor().index, 0);
    EXPECT_EQ(garage().currentGarageItem, nullptr);
}

/// The pixels of the frame that a node's rectangle covers, top row first.
std::vector<Color> pixelsUnder(const render::Bitmap& frame, Node& node) {
    // The outermost pixels on each side are left out: a span from 10 to 20 gives 11 to 18. Rows of
    // the rectangle and of the bitmap run in opposite directions, so in a frame 720 high, y = 0
    // reads row 719. The rectangle must lie within the frame, since nothing is clipped here.
    const ui::Rect area = ui::rectOf(node).screenRect();
    std::vector<Color> covered;
    for (int y = int(area.min.y) + 1; y < int(area.max.y) - 1; ++y) {
        for (int x = int(area.min.x) + 1; x < int(area.max.x) - 1; ++x)
            covered.push_back(frame.at(x, frame.height - 1 - y));
    }
    return covered;
}

// Weighs the channels by how bright they look to the eye. The weights add up to 1, so white gives
// 1, black 0 and pure green 0.59.
float lightness(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

TEST_F(GarageTest, EachDecalTileShowsItsOwnDecalInItsColour) {
    press("GarageController.buttonBuyClicked");
    press("GarageController.tabClicked", "decalsTab");
    // A set of pointers keeps one entry per texture, so two tiles sharing a picture would bring
    // the count below five.
    std::set<render::Texture*> pictures;
    for (const app::CarDecal& decal : bikes()[0].availableDecals) {
        const auto& shown = decal.tile->at("image/decal").require<ui::RawImage>();
        if (decal.folder == "0") {
            EXPECT_EQ(shown.texture(), nullptr) << "no decal, no picture";
            continue;
        }
        EXPECT_EQ(shown.texture(), render::NamedTextures::find("Decals/" + decal.folder + "/icon"));
        EXPECT_EQ(shown.color(), decal.color) << decal.folder;
        pictures.insert(shown.texture().get());
    }
    EXPECT_EQ(pictures.size(), 5u);
    // A tile without a texture could still match a lookup that found none, so null is ruled out
    // separately.
    EXPECT_EQ(pictures.count(nullptr), 0u);

    // Stripes and chevrons, both pale, are told apart on the screen.
    const auto& decals = bikes()[0].availableDecals;
    // The pixels below are taken by index, so the folders at those indices are pinned first.
    ASSERT_EQ(decals[1].folder, "stripes");
    ASSERT_EQ(decals[4].folder, "chevrons");
    const render::Bitmap frame = picture();
    const auto stripes = pixelsUnder(frame, decals[1].tile->at("image"));
    const auto chevrons = pixelsUnder(frame, decals[4].tile->at("image"));
    ASSERT_EQ(stripes.size(), chevrons.size());
    int differ = 0;
    for (std::size_t i = 0; i < stripes.size(); ++i)
        differ += std::abs(lightness(stripes[i]) - lightness(chevrons[i])) > 0.3f;
    // More than one pixel in twenty must differ: over 200 for a tile of 4000.
    EXPECT_GT(differ, int(stripes.size()) / 20);
}

TEST_F(GarageTest, ThePadlockOfAPaintNotOwnedReadsOnThePalestPaint) {
    press("GarageController.buttonBuyClicked");
    press("GarageController.tabClicked", "paintTab");
    const app::CarColor& white = bikes()[0].availableColors.at(1);
    ASSERT_GT(lightness(white.mainColor), 0.9f);
    const render::Bitmap frame = picture();
    // The bounds start crossed, so with no pixels at all the difference is -1 and the check fails.
    float darkest = 1, lightest = 0;
    for (Color c : pixelsUnder(frame, white.tile->at("purchase"))) {
        darkest = std::min(darkest, lightness(c));
        lightest = std::max(lightest, lightness(c));
    }
    EXPECT_GT(lightest - darkest, 0.5f) << "the padlock stands out from what lies behind it";
}

TEST_F(GarageTest, AnUpgradeAtItsTopLevelCannotBeBought) {
    press("GarageController.buttonBuyClicked");
    const app::CarData& bike = bikes()[0];
    while (bike.nitroUpgradeLevel() < bike.nitroMaxUpgrades) bike.increaseNitroUpgradeLevel();
    // The levels were raised in the data and not through the screen, so the bike is displayed
    // again before its upgrades are opened.
    garage().displayCarModel(bike.model);
    press("GarageController.tabClicked", "upgradesTab");
    const int coins = DataController::coins();
    press("GarageController.buttonUpgradeClicked", "nitro");
    EXPECT_EQ(DataController::coins(), coins);
    EXPECT_EQ(bike.nitroUpgradeLevel(), bike.nitroMaxUpgrades);
    EXPECT_FALSE(PopupController::isOpen());
    EXPECT_EQ(garage().upgradeCoinLabels[4]->text(), term("done"));
    engine::Localization::currentLanguage("Chinese");
    // term() is asked again after the switch, so the label is held to the new language's word.
    EXPECT_EQ(garage().upgradeCoinLabels[4]->text(), term("done")) << "in the new language at once";
}

TEST_F(GarageTest, TheTenBikesLeaveTheFactoryInColoursOfTheirOwn) {
    // Each bike as the turntable shows it in its factory paint; paints further apart than this
    // (in red, green and blue from 0 to 1) tell apart at a glance.
    std::vector<Color> shownPaints;
    for (std::size_t i = 0; i < bikes().size(); ++i) {
        ASSERT_TRUE(garage().currentCar);
        shownPaints.push_back(garage().currentCar->bodyColorMat->color);
        press("GarageController.buttonNextCarClicked");
    }
    const auto apart = [](Color a, Color b) {
        // The straight-line distance between two colours: (0.8, 0.1, 0.1) and (0.6, 0.1, 0.1) are
        // 0.2 apart and count as alike.
        return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b) > 0.3f;
    };
    std::vector<Color> distinct;
    for (std::size_t i = 0; i < shownPaints.size(); ++i) {
        const Color paint = shownPaints[i];
        // A paint is kept only if it is apart from those kept before it; the first passes, as
        // all_of holds for an empty list.
        if (std::ranges::all_of(distinct, [&](Color seen) { return apart(paint, seen); })) {
            distinct.push_back(paint);
        }
        // The remainder pairs the last bike with the first, because browsing wraps round.
        EXPECT_TRUE(apart(paint, shownPaints[(i + 1) % shownPaints.size()]))
            << "bikes " << i << " and " << i + 1 << " stand side by side on the turntable";
    }
    EXPECT_GE(distinct.size(), 5u);
}

TEST_F(GarageTest, ABoughtTyreShowsFromTheFirstView) {
    // Tried on from the tyre list, the gold set must change a good patch of the front wheel as
    // the garage first shows the bike: a rim's edge seen from the front is not enough.
    for (auto& bike : bikes()) bike.isPurchased(true);
    // Going on and back shows the first bike afresh, now that the data says it is owned.
    press("GarageController.buttonNextCarClicked");
    press("GarageController.buttonPreviousCarClicked");
    press("GarageController.tabClicked", "tiresTab");
    const auto& lens = *garage().showroomCamera->get<render::Camera>();
    for (std::size_t i = 0; i < bikes().size(); ++i) {
        const app::CarTire& gold = bikes()[i].availableTires.at(2);
        ASSERT_EQ(gold.mainColor, rgb(0xd4a017)) << bikes()[i].model;
        frames(2);
        const render::Bitmap before = picture();
        press("GarageController.itemClicked", formatThousands(gold.price) + "©");
        frames(2);
        const render::Bitmap after = picture();
        // Within the square round the front wheel on the screen, where no panel of the garage
        // lies; the rear one stands mostly behind the bike from there.
        for (const auto& wheel : garage().currentCar->tires) {
            if (wheel->name != "front_wheel") continue;
            const float radius = art::proportionsFor(bikes()[i].style).wheelRadius;
            const Vec3 centre = lens.worldToScreenPoint(wheel->position());
            // The wheel's radius on the screen, measured from its centre to a point one radius
            // above it. With a reach of 40 the square holds 80 by 80, or 6400, pixels, and more
            // than 800 of them must change.
            const float reach =
                glm::distance(Vec2{lens.worldToScreenPoint(wheel->position() + Vec3{0, radius, 0})},
                              Vec2{centre});
            int changed = 0, pixels = 0;
            for (int y = int(centre.y - reach); y < int(centre.y + reach); ++y) {
                for (int x = int(centre.x - reach); x < int(centre.x + reach); ++x, ++pixels) {
                    const Color p = before.at(x, before.height - 1 - y);
                    const Color q = after.at(x, after.height - 1 - y);
                    // The comparison yields 0 or 1, so this counts the pixels whose three channels
                    // together moved by more than 0.2.
                    changed +=
                        std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.2f;
                }
            }
            EXPECT_GT(changed, pixels / 8) << bikes()[i].model;
        }
        press("GarageController.buttonNextCarClicked");
    }
}

/// How many pixels of the two pictures differ clearly.
int pixelsChanged(const render::Bitmap& before, const render::Bitmap& after) {
    // Both pictures must have the same size, as the bounds come from the first alone.
    int changed = 0;
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            const Color p = before.at(x, y), q = after.at(x, y);
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f;
        }
    }
    return changed;
}

/// Swaps what the paint mirrors for black, and gives the pixels that this changes in the same
/// frame.
int pixelsThatMirror(const std::function<render::Bitmap()>& drawn) {
    // The first picture has to be taken before the swap. The black map stays set afterwards, so a
    // test asks about the reflection itself before calling this.
    const render::Bitmap mirrored = drawn();
    render::Globals::setTexture(
        "_ReflectionTex", std::make_shared<render::CubeMap>(4, [](Vec3) { return colors::black; }));
    return pixelsChanged(mirrored, drawn());
}

TEST_F(GarageTest, ThePaintMirrorsTheShowroom) {
    ASSERT_TRUE(garage().showroomReflection);
    EXPECT_EQ(render::Globals::texture("_ReflectionTex"), garage().showroomReflection);
    // The lamps of the room above, and its dark floor below.
    const auto top = std::static_pointer_cast<render::CubeMap>(garage().showroomReflection)
                         ->readFace(render::CubeMap::PlusY);
    float brightest = 0;
    for (int x = 0; x < top.width; ++x)
        brightest = std::max(brightest, top.at(x, top.height / 2).r);
    EXPECT_GT(brightest, 0.9f);
    EXPECT_GT(pixelsThatMirror([&] {
                  frames(2);
                  return picture();
              }),
              1000);
}

class ShowcaseTest : public MenuTest {
protected:
    static std::vector<app::CarData>& bikes() {
        return app::ApplicationController::instance()->cars;
    }
};

TEST_F(ShowcaseTest, TheBikeOnTheRoadMirrorsTheRoad) {
    auto& showcase = *menus::MenuController::instance()->roadCameraController;
    ASSERT_TRUE(showcase.roadReflection);
    showcase.ChangeCar(bikes().front().model);
    showcase.ShowMoto();
    step(2);
    EXPECT_EQ(render::Globals::texture("_ReflectionTex"), showcase.roadReflection);
    EXPECT_GT(pixelsThatMirror([&] {
                  frames(2);
                  return picture();
              }),
              1000);
}

// Ties go to the even neighbour: 55.5 becomes 56 but 54.5 becomes 54, and 180.5 becomes 180, where
// rounding halves up would give 55 and 181.
TEST(GarageFigures, PercentagesRoundHalfToEven) {
    EXPECT_EQ(menus::percentText(55.5f, 100), "%56");
    EXPECT_EQ(menus::percentText(54.5f, 100), "%54");
    EXPECT_EQ(menus::speedText(180.5f), "180");
    EXPECT_EQ(menus::upgradePriceText(2, 10, 1200), "©1,200");
}

}  // namespace
