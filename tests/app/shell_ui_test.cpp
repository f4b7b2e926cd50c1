/*
 * Builds a small panel in a scene and checks the helpers that look children up by name, switch
 * images between grey and colour, and spin a node. The fixture's constructor makes the tree and
 * keeps a pointer to the panel, from which the lookups start. Failed lookups return null and leave
 * an error in the log, which the tests read back.
 */
#include "app/utilities.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace {

using app::GetChild;
using testing::ElementsAre;
using testing::IsEmpty;

class ShellUiTest : public EngineTest {
protected:
    // The tree is canvas, Panel, header, title, with badge beside header, so title is a grandchild
    // of the owner.
    ShellUiTest() {
        auto& canvas = ui::Canvas::create(Scene::root(), "canvas");
        auto& panel = ui::addRect(canvas.node(), "Panel");
        ui::add<ui::Text>(ui::addRect(panel.node(), "header").node(), "title", "Hello");
        ui::add<ui::Image>(panel.node(), "badge");
        owner = &panel.node();
    }
    Node* owner = nullptr;
};

TEST_F(ShellUiTest, ALookUpFindsTheChildOrSaysWhatIsMissingUnderWhom) {
    EXPECT_EQ(GetChild::Text(*owner, "header", "title")->text(), "Hello");
    EXPECT_NE(GetChild::Image(*owner, "badge"), nullptr);
    EXPECT_EQ(GetChild::Object(*owner, "header")->name, "header");
    EXPECT_THAT(takeLog(engine::LogLevel::error), IsEmpty());

    // Names are steps from parent to child, so title is not found straight under Panel. Each
    // failure's message names the owner and the first step.
    EXPECT_EQ(GetChild::Text(*owner, "title"), nullptr);
    EXPECT_EQ(GetChild::RectTransform(*owner, "footer"), nullptr);
    EXPECT_EQ(GetChild::Image(*owner, "header", "icon"), nullptr);
    EXPECT_EQ(GetChild::RawImage(*owner, "badge", "photo"), nullptr);
    EXPECT_EQ(GetChild::Object(*owner, "header", "title")->name, "title");
    EXPECT_THAT(takeLog(engine::LogLevel::error),
                ElementsAre("'Panel' altında 'title' <Text> bulunamadı !",
                            "'Panel' altında 'footer' <Node> bulunamadı !",
                            "'Panel' altında 'header' <Image> bulunamadı !",
                            "'Panel' altında 'badge' <RawImage> bulunamadı !"));
}

TEST_F(ShellUiTest, OnlyOpenButtonsLoseTheirGrey) {
    auto& locked = GetChild::Image(*owner, "badge")->node();
    locked.require<ui::Image>().greyscale = true;
    app::UIDesaturate::DesaturateChilds(*owner, {"badge"});
    EXPECT_TRUE(locked.require<ui::Image>().greyscale);
    app::UIDesaturate::SaturateChilds(*owner, {"header", "badge"});
    EXPECT_FALSE(locked.require<ui::Image>().greyscale);
}

TEST_F(ShellUiTest, ASpinnerTurnsOnScaledTimeAlone) {
    auto& spinner = Scene::create("spinner");
    spinner.localEulerAngles({10, 20, 0});
    spinner.add<app::RotateZ>();
    // The start angle is read after a frame has run; 25 degrees in half a second is then 50
    // degrees a second.
    frames();
    const float begun = spinner.localEulerAngles().z;
    run(0.5f);
    EXPECT_NEAR(spinner.localEulerAngles().z - begun, 25, 0.01f);
    EXPECT_NEAR(spinner.localEulerAngles().x, 10, 0.01f);
    EXPECT_NEAR(spinner.localEulerAngles().y, 20, 0.01f);
    Time::timeScale(0);
    run(1);
    EXPECT_NEAR(spinner.localEulerAngles().z - begun, 25, 0.01f);
}

}  // namespace
