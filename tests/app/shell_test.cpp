/*
 * Takes the application through first starts, restarts, quest rewards and store answers, and
 * checks what it stores, shows and pays. The fixtures choose the options before the game exists;
 * start or boot brings it up, and relaunch begins it again with what was stored before. Results
 * are read back through DataController, Prefs, the log and the popup, and as popup and log carry
 * over from one step to the next, the tests clear them where a later check depends on it. The
 * ShellFigures tests do without the game and use static functions, two of them on a bare engine in
 * a temporary folder.
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/game_colors.h"
#include "app/localization_terms.h"
#include "app/player_keys.h"
#include "app/utilities.h"
#include "engine/platform/files.h"
#include "engine/platform/localization.h"
#include "engine/platform/native.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "menus/navigation/popup_controller.h"
#include "services/analytics/analytics.h"
#include "support/game_test.h"

namespace {

using app::ApplicationController;
using app::DataController;
using testing::ElementsAre;
using testing::IsEmpty;

class ShellTest : public GameTest {
protected:
    using GameTest::GameTest;

    ApplicationController& application() { return *ApplicationController::instance(); }

    /// The popup as it stands: its title, its message, and the labels of its buttons.
    std::vector<std::string> popupShown() {
        const auto popup = menus::PopupController::instance();
        // A popup that is missing or closed gives an empty list, which is how the tests express
        // that nothing is shown.
        if (!popup || !menus::PopupController::isOpen()) return {};
        std::vector<std::string> shown{popup->titleLabel->text(), popup->messageLabel->text()};
        for (const auto& button : popup->activeButtons) shown.push_back(button.buttonLabel->text());
        return shown;
    }
};

TEST_F(ShellTest, TheFirstSceneLeadsToTheIntroUntilItHasBeenSeen) {
    start();
    awaitScene("scenario");
    // The flag is cleared by hand in place of watching the intro, and it has to survive the
    // relaunch for the second start to reach the menu.
    DataController::shouldDisplayScenarioVideo(false);
    relaunch();
    start();
    awaitScene("mainmenu");
}

TEST_F(ShellTest, ALaunchIsCountedOnceAndTheFirstOneNotesItsVersion) {
    boot();
    EXPECT_EQ(DataController::launchCount(), 1);
    EXPECT_EQ(Prefs::getString("firstlaunch_check_version"), "1.4.11");
    EXPECT_EQ(Prefs::getString("maplock_check_version"), "1.4.11");
    // The dots drop out and the digits are read as one number, so 1.4.11 becomes 1411.
    EXPECT_EQ(ApplicationController::GetFirstLaunchBuildVersionIntValue(), 1411);
    // Empties the log, so that the search for FIRST_LAUNCH at the end sees only what the scene
    // change and the second launch have written.
    takeLog();

    // Scenes come and go, and a later launch counts but leaves the first one's version alone.
    Scene::load("game");
    awaitScene("game");
    EXPECT_EQ(DataController::launchCount(), 1);
    // This differs from the running version on purpose: if the second launch wrote its own version
    // again, 1411 would come back and not 152.
    Prefs::setString("firstlaunch_check_version", "1.5.2");
    relaunch();
    boot();
    EXPECT_EQ(DataController::launchCount(), 2);
    EXPECT_EQ(ApplicationController::GetFirstLaunchBuildVersionIntValue(), 152);
    for (const auto& line : takeLog()) EXPECT_NE(line.text, "FIRST_LAUNCH");
}

TEST_F(ShellTest, EveryKindOfValueIsFoundAgainAfterARestart) {
    boot();
    DataController::addCoins(1500, app::CoinTransactionType::QUEST);
    DataController::playerName("Ria 骑手");
    DataController::sensitivity(3.5f);
    DataController::speedUnitKMH(false);
    DataController::selectedLevel(app::LevelType::Winter2);
    DataController::cameraMode(app::CameraMode::TOP);
    DataController::nextBonusDate(DateTime::of(2026, 4, 2));
    engine::Localization::currentLanguage("Chinese");
    relaunch(3600);
    boot();
    // The 28000 are what a new player holds before the 1500 are added.
    EXPECT_EQ(DataController::coins(), 28000 + 1500);
    EXPECT_EQ(DataController::playerName(), "Ria 骑手");
    EXPECT_FLOAT_EQ(DataController::sensitivity(), 3.5f);
    EXPECT_FALSE(DataController::speedUnitKMH());
    EXPECT_EQ(DataController::selectedLevel(), app::LevelType::Winter2);
    EXPECT_EQ(DataController::cameraMode(), app::CameraMode::TOP);
    EXPECT_EQ(DataController::nextBonusDate(), DateTime::of(2026, 4, 2));
    EXPECT_EQ(engine::Localization::currentLanguage(), "Chinese");
    EXPECT_EQ(DataController::launchCount(), 2);
}

/// A first start on a device set to a language.
class ShellOnADevice : public ShellTest {
protected:
    explicit ShellOnADevice(const std::string& languageCode) : ShellTest(onDevice(languageCode)) {}

    // Static, because it is called for the base's argument, when no object of this class exists
    // yet. The language has to be in the options by then, since the first start reads it from the
    // device.
    static Options onDevice(const std::string& languageCode) {
        Options options;
        options.engine.device.languageCode = languageCode;
        return options;
    }
};

class ShellOnAChineseDevice : public ShellOnADevice {
protected:
    ShellOnAChineseDevice() : ShellOnADevice("zh") {}
};

class ShellOnASwahiliDevice : public ShellOnADevice {
protected:
    ShellOnASwahiliDevice() : ShellOnADevice("sw") {}
};

TEST_F(ShellOnAChineseDevice, TheFirstStartSpeaksTheDevicesLanguageUntilThePlayerChoosesAnother) {
    boot();
    EXPECT_EQ(engine::Localization::currentLanguage(), "Chinese");
    EXPECT_EQ(app::term("nativelanguages"), "简体中文");
    // From here on the stored choice and the device disagree, and the next start has to follow the
    // choice.
    engine::Localization::currentLanguage("English");
    relaunch();
    boot();
    EXPECT_EQ(engine::Localization::currentLanguage(), "English") << "the choice outlives a start";
}

TEST_F(ShellOnASwahiliDevice, ADeviceInALanguageTheGameLacksGetsTheFirstListed) {
    boot();
    EXPECT_EQ(engine::Localization::currentLanguage(), "English");
}

TEST_F(ShellTest, TheQualityLevelSetsTheFrameRate) {
    const struct { int quality, frameRate; } cases[] = {{0, 30}, {1, 60}, {3, 60}};
    for (const auto& c : cases) {
        // The level is stored before boot, because it is start-up that applies it to the renderer
        // and the frame rate. The relaunch at the end of the loop lets the next case boot afresh.
        DataController::qualityLevel(c.quality);
        boot();
        EXPECT_EQ(render::Quality::level(), c.quality);
        EXPECT_EQ(Time::targetFrameRate(), c.frameRate) << "quality " << c.quality;
        relaunch();
    }
}

/// A data folder whose preference file is not one.
struct DamagedSave {
    // Members are built before the constructor's body runs, so the folder is already there to take
    // the file.
    DamagedSave() { EXPECT_TRUE(engine::writeFile(folder.path / "preferences.db", damaged)); }
    static constexpr std::string_view damaged = "the player's, but no longer readable";
    tools::TemporaryFolder folder;
};

// DamagedSave has to stay the first base. Bases are built in the order listed, so the folder and
// its unreadable file exist before ShellTest receives the path and starts on it; they are also
// destroyed in reverse, so the folder outlasts the game.
class ShellDamagedSaveTest : public DamagedSave, public ShellTest {
protected:
    ShellDamagedSaveTest() : ShellTest(inFolder(folder.path)) {}
    static Options inFolder(const std::filesystem::path& path) {
        Options options;
        options.engine.dataFolder = path;
        return options;
    }
};

TEST_F(ShellDamagedSaveTest, ItIsKeptAsideAndThePlayerIsToldAtOnce) {
    start();
    awaitScene("scenario");
    // An empty path would mean that nothing was moved, and the next line needs a file to read.
    ASSERT_FALSE(Prefs::movedAside().empty());
    EXPECT_EQ(engine::readFile(Prefs::movedAside()), std::string(damaged));
    // The count starts again at 1, as on a new installation, because nothing could be taken from
    // the damaged file.
    EXPECT_EQ(DataController::launchCount(), 1);
    EXPECT_THAT(popupShown(),
                ElementsAre(term("damagedsavetitle"), term("damagedsave"), term("ok")));
    step(2.5);  // the logo's splash lies over everything until it has faded
    press("PopupController.button", "button1");
    EXPECT_THAT(popupShown(), IsEmpty());

    // It is told once, and what is played from here on is kept.
    Scene::load("mainmenu");
    awaitScene("mainmenu");
    EXPECT_THAT(popupShown(), IsEmpty());
    relaunch();
    boot();
    // A count of 2 shows that the fresh preferences were written and found again; had they been
    // lost, this launch would be the first once more.
    EXPECT_EQ(DataController::launchCount(), 2);
    EXPECT_THAT(popupShown(), IsEmpty());
}

TEST_F(ShellTest, ALaterCopyOfTheApplicationEndsItselfAndChangesNothing) {
    boot();
    ApplicationController& first = application();
    // The copy is even told to load its catalogues before any frame has passed. Its node must
    // still be gone two frames later, with the launch not counted a second time.
    Scene::create("another").add<ApplicationController>().loadCatalogues();
    frames(2);
    // Addresses are compared, as an equal-looking second controller would not do: the instance has
    // to be the very first one.
    EXPECT_EQ(ApplicationController::instance().get(), &first);
    EXPECT_EQ(Scene::find("another"), nullptr);
    EXPECT_EQ(DataController::launchCount(), 1);

    // The first copy still answers the settings' notice.
    ApplicationController::inventoryReady = false;
    EXPECT_FALSE(first.checkIfInventoryReady());
}

TEST_F(ShellTest, StartUpPutsTheDeviceInItsTestGroupsAndHearsThePlugIn) {
    boot();
    // Only the range is checked, both ends included: 1 to 4 for the interval, 0 or 1 for the
    // colours. Which group the device falls into is left open.
    const int interval = services::Analytics::GetGroupForABTest("interstitialInterval");
    EXPECT_GE(interval, 1);
    EXPECT_LE(interval, 4);
    const int colours = services::Analytics::GetGroupForABTest("mainMenuButtonColors");
    EXPECT_GE(colours, 0);
    EXPECT_LE(colours, 1);

    // A bought product that the plug-in reports is noted among the player's purchases.
    engine::Native::send("VantorelManager", "purchaseSucceeded",
                         R"({"productId": "vlt.coins_small", "purchaseToken": "secret"})");
    frames(2);
    // The purchases are kept as one text of product ids joined by "|", hence the search for a part
    // of it.
    EXPECT_THAT(DataController::purchasedSKUS(), testing::HasSubstr("vlt.coins_small"));
}

TEST_F(ShellTest, CataloguesAnswerUnknownNamesWithTheirFallbacks) {
    boot();
    const auto& cars = application().cars;
    ASSERT_GE(cars.size(), 10u);
    // Comparing addresses shows that the look-up returns the catalogue's own entry and not a copy.
    // An empty or unknown model gives the first car, so callers always get a valid reference.
    EXPECT_EQ(&ApplicationController::getCarWithModel(""), &cars.front());
    EXPECT_EQ(&ApplicationController::getCarWithModel("HONDA_PCX_125"), &cars.front());
    EXPECT_EQ(&ApplicationController::getCarWithModel(cars.back().model), &cars.back());
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // A car's index has to equal its place in the catalogue, and the same holds for the tires
        // within each car. Reordering either list without renumbering it breaks this.
        EXPECT_EQ(cars[i].index, int(i));
        for (std::size_t n = 0; n < cars[i].availableTires.size(); ++n) {
            EXPECT_EQ(cars[i].availableTires[n].index, int(n)) << cars[i].model;
        }
    }

    EXPECT_EQ(application().countries.size(), 40u);
    // Unlike the cars, countries have no fallback: an unknown code gives a null pointer that the
    // caller must check. Case counts, so "DE" is found and "de" is not.
    ASSERT_NE(application().getCountryFromCode("DE"), nullptr);
    EXPECT_EQ(application().getCountryFromCode("DE")->name, "Germany");
    EXPECT_EQ(application().getCountryFromCode("de"), nullptr);
    EXPECT_EQ(application().getCountryFromCode(""), nullptr);
}

TEST_F(ShellTest, ThereIsNoVideoToWatch) {
    boot();
    ApplicationController::displayRewarded();
    // The request is answered by a popup, which gets its frames before the labels are read.
    frames();
    EXPECT_THAT(popupShown(), ElementsAre("Sorry", "暂未有可用广告，请稍后重试~！", "OK"));
    EXPECT_EQ(menus::PopupController::instance()->activeButtons[0].buttonLabel->color(),
              app::GameColors::popupButtonGray);
}

TEST_F(ShellTest, AQuestPaysTheFirstRewardItNames) {
    boot();
    const int coins = DataController::coins(), tickets = DataController::tickets();
    const std::string bike = application().cars.at(3).model;
    const int now = app::Utilities::utcTimestamp();
    // The first case names coins and tickets, yet only the 500 coins are paid. An amount may be
    // written as a text, so "4" gives four tickets. The other four pay nothing and open no popup:
    // a free car without a freeDuration, a number followed by a word, a list where an object is
    // expected, and an empty text.
    const struct {
        const char* reward;
        int coins, tickets;
        std::vector<std::string> popup;
    } cases[] = {
        {R"({"coins": 500, "ticket": 3})",
         coins + 500,
         tickets,
         {"Congratulations!", "Quest complete! You earned 500 coins.", "OK"}},
        {R"({"ticket": "4"})",
         coins,
         tickets + 4,
         {"Congratulations!", "Quest complete! Tickets earned: 4.", "OK"}},
        {R"({"freeCar": "x", "hours": 2})", coins, tickets, {}},
        {R"({"coins": "500 coins"})", coins, tickets, {}},
        {R"(["coins", 500])", coins, tickets, {}},
        {"", coins, tickets, {}},
    };
    for (const auto& c : cases) {
        application().questClaimed({.rewardData = c.reward});
        frames();
        EXPECT_EQ(DataController::coins(), c.coins) << c.reward;
        EXPECT_EQ(DataController::tickets(), c.tickets) << c.reward;
        EXPECT_EQ(popupShown(), c.popup) << c.reward;
        // Puts the balances back, as the expected figures are all based on those taken at the
        // start. Coins go by difference, 500 after the first case and 0 where none were paid,
        // while tickets are set outright. Hiding the popup keeps it from being read as the next
        // case's answer.
        DataController::removeCoins(DataController::coins() - coins,
                                    app::CoinTransactionType::QUEST);
        DataController::tickets(tickets);
        menus::PopupController::hide();
    }
    takeLog();

    // Doubled braces come out of the format as single ones, so the result is a JSON object with
    // the bike's model in the place of "{}".
    application().questClaimed(
        {.rewardData = fmt::format(R"({{"freeCar": "{}", "freeDuration": 5400}})", bike)});
    // What is stored is the moment at which the loan ends, the present timestamp plus the
    // duration, and not the duration itself. Until then the bike counts as purchased.
    EXPECT_EQ(app::keys::carFreeUntil.of(bike).get(), now + 5400);
    EXPECT_TRUE(DataController::isCarPurchased(bike));

    const std::string other = application().cars.at(5).model;
    application().questClaimed({.rewardData = fmt::format(R"({{"unlockCar": "{}"}})", other)});
    frames();
    // Unlocking a bike also selects it, so the player's last selected model changes along with the
    // reward.
    EXPECT_EQ(DataController::lastSelectedCarModel(), other);
    EXPECT_EQ(popupShown().at(1), term("carwonwithquest"));
}

TEST_F(ShellTest, AQuestRewardThatWouldTakeOrInventPaysNothingAndSaysSo) {
    boot();
    // Counts over the whole catalogue, so that a bike gained by mistake is noticed whichever one
    // it is.
    const auto ownedBikes = [&] {
        return std::ranges::count_if(application().cars,
                                     [](const app::CarData& car) { return car.isPurchased(); });
    };
    const int coins = DataController::coins(), tickets = DataController::tickets();
    const std::string chosen = DataController::lastSelectedCarModel();
    const std::string bike = application().cars.at(4).model;
    const auto owned = ownedBikes();
    // Taking the log also empties it, so each call counts only the warnings written since the one
    // before.
    const auto warnings = [&] {
        return std::ranges::count(takeLog(), engine::LogLevel::warning, &engine::LogLine::level);
    };
    // Three amounts are negative. Two are too large for a 32-bit int, whose highest value is
    // 2147483647: the ticket case exceeds it by exactly one. The last two name a bike that the
    // catalogue lacks, where falling back on the first car would give away the wrong one.
    const char* refused[] = {
        R"({"coins": "-999999999"})",
        R"({"coins": -1})",
        R"({"coins": "99999999999"})",
        R"({"ticket": "-5"})",
        R"({"ticket": 2147483648})",
        R"({"unlockCar": "no_such_bike"})",
        R"({"freeCar": "no_such_bike", "freeDuration": 3600})",
    };
    // Drops what start-up has logged, which would otherwise be added to the first case's count.
    takeLog();
    for (const char* reward : refused) {
        application().questClaimed({.rewardData = reward});
        frames();
        EXPECT_EQ(DataController::coins(), coins) << reward;
        EXPECT_EQ(DataController::tickets(), tickets) << reward;
        EXPECT_EQ(DataController::lastSelectedCarModel(), chosen) << reward;
        EXPECT_THAT(popupShown(), IsEmpty()) << reward;
        EXPECT_EQ(warnings(), 1) << reward;
    }
    // The bike exists this time and only the duration is refused: -3600 would put the end of the
    // loan an hour into the past.
    application().questClaimed(
        {.rewardData = fmt::format(R"({{"freeCar": "{}", "freeDuration": -3600}})", bike)});
    EXPECT_EQ(warnings(), 1);
    // The check is for the key itself, since even an end that has already passed must not be
    // written. The second key belongs to the unknown bike from the loop above.
    EXPECT_FALSE(engine::Prefs::hasKey(app::keys::carFreeUntil.of(bike).key));
    EXPECT_FALSE(engine::Prefs::hasKey(app::keys::carFreeUntil.of("no_such_bike").key));
    EXPECT_EQ(ownedBikes(), owned);
}

TEST_F(ShellTest, TheStoresAnswerKeepsItsPricesAndTellsTheScreens) {
    boot();
    // A count and not a flag, so that a notice sent twice would be caught as well.
    int told = 0;
    engine::Object listener;
    ApplicationController::pricesChanged.add(&listener, [&] { ++told; });
    EXPECT_FALSE(application().checkIfInventoryReady());
    // The first list holds purchases, the second the products on offer with their prices. Only the
    // latter can be asked for by price: "vlt.coins2" is in neither, and its price comes back as no
    // value instead of an empty text.
    application().queryInventorySucceeded({{.productId = "vlt.coins1"}},
                                          {{.price = "€1.99", .productId = "vlt.coins1"},
                                           {.price = "€4.99", .productId = "vlt.ticket5"}});
    EXPECT_TRUE(application().checkIfInventoryReady());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(DataController::getPriceOf("vlt.ticket5"), "€4.99");
    EXPECT_EQ(DataController::getPriceOf("vlt.coins2"), std::nullopt);

    application().trackSucceededPurchase({.productId = "vlt.coins1"});
    application().trackSucceededPurchase({.productId = "vlt.premiumcase"});
    // "vlt.coins1" was also among the purchases in the store's answer, yet it stands here once.
    // New ids are added at the end.
    EXPECT_EQ(DataController::purchasedSKUS(), "vlt.coins1|vlt.premiumcase");

    application().pushRegistrationComplete("token-1");
    EXPECT_EQ(DataController::pushToken(), "token-1");
}

TEST(ShellFigures, TheFirstLaunchVersionReadsAsAWholeNumber) {
    const struct {
        const char* stored;
        // Without its dots the text must consist of digits: "1.4" gives 14, while a letter
        // anywhere, or nothing left to read as in "..", gives 0.
        int read;
    } cases[] = {{"1.4.11", 1411}, {"1.4", 14}, {"", 0}, {"1.4.x", 0}, {"v1.5", 0}, {"..", 0}};
    tools::TemporaryFolder folder;
    // Preferences need a running engine, though not the whole game. It is declared after the
    // folder and so is destroyed before it.
    engine::Engine engine{{.dataFolder = folder.path, .simulatedStart = DateTime::of(2026, 3, 1)}};
    for (const auto& c : cases) {
        engine::Prefs::setString("firstlaunch_check_version", c.stored);
        EXPECT_EQ(ApplicationController::GetFirstLaunchBuildVersionIntValue(), c.read) << c.stored;
    }
}

TEST(ShellFigures, TheLastUnlockedAreaIsTheFurthestOpenMap) {
    auto map = [](const char* name, int lastRaceId) {
        modes::Maps made;
        made.name = name;
        made.lastRaceId = lastRaceId;
        return made;
    };
    // A lastRaceId of -1 marks a closed map. The place in the list decides, not the race number:
    // Desert with 3 comes after Village with 10 and is therefore the furthest open one.
    const std::vector<modes::Maps> opened{map("Village", 10), map("Desert", 3), map("Winter", -1)};
    EXPECT_EQ(ApplicationController::GetLastUnlockedArea(opened), "Desert");
    EXPECT_EQ(ApplicationController::GetLastUnlockedRace(opened), "3");
    // With no map open the answer falls back on the first, whose race id is then given as the text
    // "-1".
    const std::vector<modes::Maps> closed{map("Village", -1), map("Desert", -1)};
    EXPECT_EQ(ApplicationController::GetLastUnlockedArea(closed), "Village");
    EXPECT_EQ(ApplicationController::GetLastUnlockedRace(closed), "-1");
}

TEST(ShellFigures, ACountryListWithABadEntryIsRefused) {
    tools::TemporaryFolder folder;
    engine::Engine engine{{.dataFolder = folder.path, .simulatedStart = DateTime::of(2026, 3, 1)}};
    auto read = [](const char* text) {
        return app::readCountries(engine::JsonReader::parse(text, "countries.json"));
    };
    EXPECT_EQ(read(R"([{"code": "FR", "name": "France"}])").at(0).flag.exists(), true);
    // The cases are a code in lower case, one of three letters, one of the right form that is
    // still not accepted, a code listed twice, an entry without a name, and an empty list. In the
    // fourth the first entry is valid, but the whole list is refused all the same.
    for (const char* bad :
         {R"([{"code": "fr", "name": "France"}])", R"([{"code": "FRA", "name": "France"}])",
          R"([{"code": "QQ", "name": "Nowhere"}])",
          R"([{"code": "FR", "name": "France"}, {"code": "FR", "name": "F"}])",
          R"([{"code": "FR"}])", "[]"}) {
        EXPECT_THROW(read(bad), engine::DataError) << bad;
    }
}

}  // namespace
