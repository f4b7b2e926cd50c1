/*
 * Exercises the settings screen inside the running menu: quality, language, sound and the
 * restoring of a cloud save. The fixture opens the screen with a press, after which the tests
 * either press its controls or call the controller's handlers directly. Results are read from the
 * stored data, the renderer and the texts on show.
 */
#include "app/localization_terms.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "menus/menu_fixture.h"
#include "menus/navigation/popup_controller.h"
#include "menus/settings/settings_controller.h"
#include "services/bridge/records.h"

namespace {

using app::DataController;
using menus::PopupController, menus::SettingsController;

class SettingsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        press("MenuController.buttonSettingsClicked");
        frames(2);
    }

    static SettingsController& settings() { return *SettingsController::instance(); }
};

TEST_F(SettingsTest, QualitySetsTheShaderCeilingAndTheSameChoiceTouchesNothing) {
    const struct {
        const char* name;
        int level, ceiling;
    } cases[] = {{"low", 0, 200}, {"medium", 1, 250}, {"high", 2, 500}, {"ultra", 3, 500}};
    for (const auto& each : cases) {
        settings().qualityChanged(each.name);
        EXPECT_EQ(DataController::qualityLevel(), each.level) << each.name;
        EXPECT_EQ(render::Quality::level(), each.level) << each.name;
        EXPECT_EQ(render::Quality::shaderCeiling(), each.ceiling) << each.name;
    }
    // 123 is none of the ceilings in the table, so it survives only if the repeated choice writes
    // nothing.
    render::Quality::shaderCeiling(123);
    settings().qualityChanged("ultra");
    EXPECT_EQ(render::Quality::shaderCeiling(), 123) << "the quality in force is left alone";
    // A name outside the table is ignored: the level stays at 3, set by "ultra".
    settings().qualityChanged("extreme");
    EXPECT_EQ(DataController::qualityLevel(), 3);
}

TEST_F(SettingsTest, EveryLanguageIsListedInItsOwnNameAndSwitchesAtOnce) {
    using engine::Localization;
    // The languages of assets/languages/languages.json, ordered by their English names, each
    // shown by its own name.
    std::vector<Localization::Language> languages = Localization::languages();
    std::ranges::sort(languages, {}, &Localization::Language::name);
    std::vector<std::string> ownNames;
    for (const auto& language : languages) {
        ownNames.push_back(
            Localization::lookUpTerm(Localization::load(language), {}, "nativelanguages"));
    }
    EXPECT_THAT(settings().nativeLanguages, testing::ElementsAreArray(ownNames));
    const auto& listed = settings().nativeLanguages;
    EXPECT_LT(std::ranges::find(listed, "简体中文"), std::ranges::find(listed, "English"))
        << "Chinese before English";

    for (std::size_t i = 0; i < languages.size(); ++i) {
        press("SelectBox.toggle", "language");
        press("SelectBox.optionSelected", ownNames[i]);
        EXPECT_EQ(Localization::currentLanguage(), languages[i].name);
        // Read from the language's own file, not through the current language, so the expected
        // text does not depend on the switch being tested.
        const std::string sfx =
            Localization::lookUpTerm(Localization::load(languages[i]), {}, "sfx");
        for (const auto& shown : texts()) {
            if (shown.path.ends_with("sfx/caption")) {
                EXPECT_EQ(shown.text, sfx) << languages[i].name;
            }
        }
    }
}

TEST_F(SettingsTest, SoundIsFullOrSilentWhateverWasStored) {
    // 0.4 counts as on, so the first toggle gives 0. The second gives 1, not the old 0.4.
    DataController::sfxVolume(0.4f);
    press("Checkbox.toggle", "sfx");
    EXPECT_EQ(DataController::sfxVolume(), 0.f);
    press("Checkbox.toggle", "sfx");
    EXPECT_EQ(DataController::sfxVolume(), 1.f);
}

TEST_F(SettingsTest, ABrokenCloudSaveRestoresNothing) {
    DataController::addCoins(777, app::CoinTransactionType::QUEST);
    const int coins = DataController::coins();
    // The explicit lengths keep the zero bytes, where a plain C string would end. The first text
    // has three bytes, an odd number that cannot be split into pairs; the second decodes to "xy",
    // which is not JSON.
    for (const std::string& bytes : {std::string("{\0", 3), std::string("x\0y\0", 4)}) {
        settings().loadSnapshotSucceededEvent(services::Snapshot{.Data = bytes});
        frames();
        // The restore goes on from this answer, so the press is needed to reach the broken bytes.
        press("PopupController.button", term("reset"));
        frames(2);
        EXPECT_EQ(Scene::name(), "mainmenu");
        EXPECT_EQ(DataController::coins(), coins);
    }
    takeLog();
    errors.clear();  // each was told, as it should be
}

TEST(SnapshotText, TwoBytesMakeACharacterLowByteFirst) {
    EXPECT_EQ(menus::decodeSnapshotText(std::string("{\0}\0", 4)), "{}");
    // The second byte is the high one: 0x59 * 256 + 0x2a = U+592A.
    EXPECT_EQ(menus::decodeSnapshotText(std::string("\x2a\x59", 2)), "太");
    // Two units, 0xD83D and 0xDE00, form a surrogate pair: 0x10000 + 0x3D * 0x400 + 0x200 =
    // U+1F600.
    EXPECT_EQ(menus::decodeSnapshotText(std::string("\x3d\xd8\x00\xde", 4)), "\U0001f600");
    // A lone byte is half a character and gives nullopt, which differs from an empty text.
    EXPECT_EQ(menus::decodeSnapshotText(std::string("{", 1)), std::nullopt);
}

TEST_F(SettingsTest, AFailedLoadSaysItsCodeRightAfterTheColon) {
    settings().LoadSnapshotFailed("12");
    frames();
    EXPECT_EQ(PopupController::instance()->messageLabel->text(), "Error code:12");
}

}  // namespace
