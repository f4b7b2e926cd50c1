/*
 * Checks what the loading panels show before a race and when they come and go. Most tests put a
 * custom race in the racing catalogue, then either open the panel or fill its cards directly, and
 * read the texts, flags and pictures back from the panel. Online panels take the opponent from the
 * multiplayer connection's shared match data instead of the race. Others compare the shipped
 * roster and races with the cards and assets there are, and follow the overlay that survives a
 * scene change.
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/racing/racing_controller.h"
#include "race/run_fixture.h"
#include "support/game_test.h"

namespace {

using app::LoadingController, app::LoadinManager, app::RacerLabels, app::RacingType;
using modes::MultiplayerConnection, modes::RaceData, modes::RacingController;

// An unset reference counts as not shown, so a check that something is hidden also passes when it
// was never wired up. Only the node's own switch is read: a node that is on under a parent that is
// off still counts as shown.
bool shown(const Ref<Node>& node) {
    return node && node->activeSelf();
}
/// Shown, with a picture that exists, at a size that can be seen.
bool hasPicture(const Ref<engine::ui::Image>& image) {
    // A size of 1 or less fails as well, which catches a picture that is there but squeezed to
    // nothing by its layout.
    return image && image->node().activeInHierarchy() && image->sprite().exists() &&
           image->rect().size().x > 1 && image->rect().size().y > 1;
}
std::string textOf(const Ref<engine::ui::Text>& text) {
    return text ? text->text() : "<none>";
}

/// The menu scene, with the custom race as the current one.
class LoadingScreen : public GameTest {
protected:
    void SetUp() override {
        // Both values are stored before boot(), so they are in place when the menu scene starts.
        Prefs::setString("playerCountry", "US");  // the profile puts its flag on the player's card
        Prefs::setString("lastSelectedCarModel", "honda_pcx_125");
        boot();
    }

    static LoadingController& screen() { return *LoadingController::instance(); }

    // The race and the racing type go together: the custom race counts as the current one only
    // while the type is Customized.
    static void choose(RaceData race) {
        RacingController& catalogue = *RacingController::instance();
        catalogue.customizedRace = std::move(race);
        catalogue.currentRacingType = RacingType::Customized;
    }

    // The prize is fixed at 12500, five digits, so that the panel's thousands separator shows.
    static RaceData eliminationWith(std::vector<RacerLabels> rivals, float difficulty = 0) {
        RaceData race;
        race.raceMode = app::RaceMode::Elimination;
        race.prizeCoin = 12500;
        race.difficulty = difficulty;
        race.racers = std::move(rivals);
        return race;
    }
};

/// A newcomer's card: no country of their own yet, and the one, if any, that the remote
/// settings stored at the last start suggest.
class NewcomersCard : public GameTest,
                      public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    void SetUp() override {
        // Doubled braces are how fmt writes a single one: for "FR" the stored text is
        // {"versionCode":46,"countryCode":"FR"}. It has to be there before boot(), as it stands
        // for settings kept from an earlier start.
        Prefs::setString("settings", fmt::format(R"({{"versionCode":46,"countryCode":"{}"}})",
                                                 GetParam().first));
        boot();
    }
};

// The profile settles the country as the menu starts, so the first pre-race card already shows
// the suggested country's flag; with no country, or one not in the list, none is due.
TEST_P(NewcomersCard, ShowsTheFlagOfTheCountryTheProfileSettledOn) {
    RacingController& catalogue = *RacingController::instance();
    catalogue.customizedRace = RaceData{.racers = {RacerLabels::Racer1}};
    catalogue.currentRacingType = RacingType::Customized;
    LoadingController::display(true, false);
    const LoadingController& panel = *LoadingController::instance();
    const std::string flag = GetParam().second;
    // An empty second parameter means that the flag must be switched off, not merely left without
    // a picture.
    EXPECT_EQ(panel.player.flag->node().activeSelf(), !flag.empty());
    if (!flag.empty()) {
        EXPECT_EQ(panel.player.flag->sprite(), engine::ui::Sprite::staged(flag));
    }
    // The rival's flag must be on in all three cases, so a hidden player's flag cannot be put down
    // to flags being off altogether.
    EXPECT_TRUE(panel.racers.at(0).flag->node().activeSelf()) << "the rival's own";
}

// A listed country, no country, and a code that is not in the list; the last two must end alike.
INSTANTIATE_TEST_SUITE_P(Countries, NewcomersCard,
                         testing::Values(std::pair{"FR", "flags/fr.png"}, std::pair{"", ""},
                                         std::pair{"XX", ""}),
                         [](const auto& info) {
                             // A test's name may not be empty, so the case without a country is
                             // called "None".
                             return std::string{*info.param.first ? info.param.first : "None"};
                         });

TEST_F(LoadingScreen, ThePlainPanelStaysUpUntilOneHide) {
    EXPECT_FALSE(LoadingController::isOpen());
    // Shown twice and hidden once: the calls are not counted, so a single hide() must be enough
    // however often the panel was asked for.
    LoadingController::display(false, false);
    LoadingController::display(false, false);
    EXPECT_TRUE(shown(screen().loadingContainer));
    EXPECT_FALSE(shown(screen().racingContainer));
    EXPECT_TRUE(LoadingController::isOpen());
    LoadingController::hide();
    EXPECT_FALSE(LoadingController::isOpen());
    EXPECT_FALSE(shown(screen().loadingContainer));
}

TEST_F(LoadingScreen, ThePreRacePanelShowsTheRaceThePlayerAndEachRival) {
    app::DataController::playerName("Rin");
    // Three rivals are fewer than the cards on the panel, so filled and unused cards are both
    // seen. The difficulty of 0.5 makes the ratings differ from those in the roster.
    choose(eliminationWith({RacerLabels::Racer1, RacerLabels::Racer2, RacerLabels::Racer3}, 0.5f));
    LoadingController::display(true, false);
    step(2.5);  // until the logo's splash has faded
    keepPicture("pre_race_panel");

    LoadingController& panel = screen();
    EXPECT_TRUE(LoadingController::isOpen());
    EXPECT_FALSE(shown(panel.loadingContainer));
    EXPECT_EQ(textOf(panel.title), "Elimination");
    EXPECT_EQ(textOf(panel.comment), "When the clock runs out, the last rider is out.");
    EXPECT_EQ(textOf(panel.prize), "12,500");
    EXPECT_TRUE(shown(panel.vsContainer));

    EXPECT_TRUE(shown(panel.player.container));
    EXPECT_EQ(textOf(panel.player.name), "Rin") << "the roster leaves the name to the profile";
    EXPECT_EQ(textOf(panel.player.level), "Level 1");
    ASSERT_TRUE(panel.player.flag && panel.player.flag->node().activeSelf());
    EXPECT_EQ(panel.player.flag->sprite(), engine::ui::Sprite::staged("flags/us.png"));
    // The opponent's card belongs to online matches and must stay off here, where the race brings
    // its own rivals.
    EXPECT_FALSE(shown(panel.opponent.container));
    EXPECT_TRUE(hasPicture(panel.player.stars));
    EXPECT_EQ(panel.player.stars->sprite(), panel.star);
    ASSERT_TRUE(panel.playerCar && panel.playerCar->node().activeInHierarchy());
    // The same texture object is expected, not just an equal picture: the panel shows the photo
    // that the application already holds.
    EXPECT_EQ(panel.playerCar->texture(), *app::ApplicationController::playerCarPhoto);

    // The roster's ratings are 120, 142 and 164; a difficulty of 0.5 adds 35.
    const struct {
        const char *name, *flag, *pr;
    } rivals[] = {{"Mara Voss", "flags/de.png", "155"},
                  {"Tiago Ruelas", "flags/br.png", "177"},
                  {"Kenji Arata", "flags/jp.png", "199"}};
    // The cards follow the order of the race's racers, so card i belongs to the label i places
    // after Racer1.
    for (std::size_t i = 0; i < std::size(rivals); ++i) {
        const app::RacerLoadingUI& card = panel.racers.at(i);
        EXPECT_TRUE(shown(card.container)) << i;
        EXPECT_EQ(textOf(card.name), rivals[i].name);
        EXPECT_EQ(textOf(card.level), "");
        EXPECT_EQ(textOf(card.pr), rivals[i].pr);
        ASSERT_TRUE(card.flag);
        EXPECT_EQ(card.flag->sprite(), engine::ui::Sprite::staged(rivals[i].flag));
        EXPECT_TRUE(hasPicture(card.stars)) << i;
        // Each rival's own machine, taken once and kept with the roster for the results.
        const modes::RacerData& racer = *RacingController::instance()->getRacerDataFromName(
            RacerLabels(int(RacerLabels::Racer1) + int(i)));
        ASSERT_TRUE(card.car && card.car->node().activeInHierarchy()) << i;
        // The photo is kept in the roster's entry, and the card must show that very texture. A
        // null one has to stop the test here, before the comparisons that follow.
        ASSERT_NE(racer.vehiclePhoto, nullptr);
        EXPECT_EQ(card.car->texture(), racer.vehiclePhoto);
        EXPECT_NE(card.car->texture(), *app::ApplicationController::playerCarPhoto);
        // Comparing with the earlier cards only is enough: by the last rival, each pair has been
        // compared once.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(card.car->texture(), panel.racers[j].car->texture());
    }
    // Cards past the last rival must be switched off, or they would show whatever they held
    // before.
    for (std::size_t i = std::size(rivals); i < panel.racers.size(); ++i) {
        EXPECT_FALSE(shown(panel.racers[i].container)) << i;
    }
    LoadingController::hide();
    EXPECT_FALSE(LoadingController::isOpen());
}

TEST_F(LoadingScreen, HalvesOfTheDifficultyBonusRoundToTheEvenRating) {
    // The bonus is 70 times the difficulty, added to 120: at 1 it gives 190, at 0.25 it gives
    // 137.5 and so 138. The case of 0.75 tells the roundings apart: 172.5 goes to the even 172,
    // where rounding halves up would give 173.
    const struct {
        float difficulty;
        const char* pr;  // Racer1 rides a bike of 120; 17.5 and 52.5 go to 18 and 52
    } cases[] = {{0.25f, "138"}, {0.75f, "172"}, {0, "120"}, {1, "190"}};
    for (const auto& each : cases) {
        choose(eliminationWith({RacerLabels::Racer1}, each.difficulty));
        // Fills the cards without opening the panel; false means that the race is not online.
        screen().setRacers(false);
        EXPECT_EQ(textOf(screen().racers.at(0).pr), each.pr) << each.difficulty;
    }
}

TEST_F(LoadingScreen, ARaceWithoutRivalsAndAnOnlineRaceShowOnlyThePlayer) {
    // A race with a rival goes first, so that a card is in use; the empty race after it must then
    // switch that card off again.
    choose(eliminationWith({RacerLabels::Racer1}));
    screen().setRacers(false);
    choose(eliminationWith({}));
    screen().setRacers(false);
    EXPECT_FALSE(shown(screen().vsContainer));
    EXPECT_TRUE(shown(screen().player.container));
    for (const app::RacerLoadingUI& card : screen().racers) EXPECT_FALSE(shown(card.container));

    // The same call for an online match: the race has two rivals, but their cards stay hidden and
    // the race's title, comment and prize are blank.
    choose(eliminationWith({RacerLabels::Racer1, RacerLabels::Racer2}));
    screen().setRacers(true);
    EXPECT_TRUE(shown(screen().vsContainer)) << "the race's rivals still decide the versus";
    EXPECT_EQ(textOf(screen().title), "");
    EXPECT_EQ(textOf(screen().comment), "");
    EXPECT_EQ(textOf(screen().prize), "");
    for (const app::RacerLoadingUI& card : screen().racers) EXPECT_FALSE(shown(card.container));
}

TEST_F(LoadingScreen, AnOnlinePanelShowsTheMatchsOpponentAndKeepsThePictureOfTheirBike) {
    // Only the fields that the card shows are filled in. The match must be in place before
    // display(), which reads the opponent from it.
    modes::GameData match;
    match.Opponent.Name = "Ada";
    match.Opponent.Country = "DE";
    match.Opponent.Level = 7;
    match.Opponent.CarData.CarModel = "wren_150";
    match.Opponent.CarData.CarPR = 321;
    MultiplayerConnection::GameData = std::move(match);
    // Cleared first, so that the picture found further down must come from this display and not
    // from an earlier test.
    MultiplayerConnection::OpponentCarPicture = nullptr;
    // The custom race still names a rival, whose card must not appear beside the opponent's.
    choose(eliminationWith({RacerLabels::Racer1}));
    LoadingController::display(true, true);
    step(2.5);  // until the logo's splash has faded
    keepPicture("online_pre_race_panel");

    const app::RacerLoadingUI& card = screen().opponent;
    EXPECT_TRUE(shown(card.container));
    EXPECT_EQ(textOf(card.name), "Ada");
    EXPECT_EQ(textOf(card.level), "Level 7");
    EXPECT_EQ(textOf(card.pr), "321");
    ASSERT_TRUE(card.flag && card.flag->node().activeSelf());
    EXPECT_EQ(card.flag->sprite(), engine::ui::Sprite::staged("flags/de.png"));
    ASSERT_TRUE(*MultiplayerConnection::OpponentCarPicture) << "the duel's result shows it again";
    EXPECT_EQ(screen().opponentCar->texture(), *MultiplayerConnection::OpponentCarPicture);
    EXPECT_TRUE(shown(screen().opponentCar->node()));
    for (const app::RacerLoadingUI& rival : screen().racers) EXPECT_FALSE(shown(rival.container));
}

TEST_F(LoadingScreen, EveryRivalOnTheRosterHasItsStarsAndAMachineToShow) {
    // Walks the whole roster and not one race, so a rival that no shipped race uses yet is checked
    // too.
    for (const modes::RacerData& racer : RacingController::instance()->racers) {
        // The player's entry is left out: their stars are the panel's own picture, checked after
        // the loop.
        if (racer.label == RacerLabels::Player) continue;
        EXPECT_TRUE(engine::ui::Sprite{racer.stars}.exists()) << racer.avatar.name;
        EXPECT_TRUE(engine::Templates::isDefined("Traffic/" + racer.vehicleName))
            << racer.avatar.name;
    }
    EXPECT_TRUE(screen().star.exists()) << "the player's and an opponent's stars";
}

TEST_F(LoadingScreen, EveryShippedRaceFitsTheCards) {
    RacingController& catalogue = *RacingController::instance();
    // The limit is read from the panel itself, so the test follows when cards are added or
    // removed.
    const std::size_t cards = screen().racers.size();
    for (const modes::Maps& map : catalogue.maps) {
        for (const RaceData& race : map.races) {
            EXPECT_LE(race.racers.size(), cards) << map.name << " race " << race.id + 1;
        }
    }
    for (const RaceData& race : catalogue.dailyRaces) EXPECT_LE(race.racers.size(), cards);

    // One rival too many must be refused with an exception, not dropped without a word. Opening
    // the panel has to let the same exception through.
    choose(eliminationWith(std::vector(cards + 1, RacerLabels::Racer1)));
    EXPECT_THROW(screen().setRacers(false), std::logic_error);
    EXPECT_THROW(LoadingController::display(true, false), std::logic_error);
}

TEST_F(LoadingScreen, TheKeptOverlayIsMadeOnceHiddenAndOutlivesTheScene) {
    LoadinManager& manager = LoadinManager::Instance();
    ASSERT_TRUE(manager.loadingUI);
    EXPECT_FALSE(manager.loadingUI->activeSelf());
    // Left on across the scene change, so that its state afterwards shows whether the overlay
    // itself was carried over.
    manager.show();
    EXPECT_TRUE(manager.loadingUI->activeSelf());
    Scene::load("scenario");  // the menu hides the overlay as it starts
    frames(3);
    // The same address means that the manager was not made anew by the load.
    EXPECT_EQ(&LoadinManager::Instance(), &manager);
    ASSERT_TRUE(manager.loadingUI);
    EXPECT_TRUE(manager.loadingUI->activeSelf());
    manager.hide();
    EXPECT_FALSE(manager.loadingUI->activeSelf());
}

using RaceLoading = RunTest;

TEST_F(RaceLoading, TheBikeBeingReadyTakesThePreRacePanelAway) {
    LoadingController::display(true, false);
    EXPECT_TRUE(LoadingController::isOpen());
    // Nothing in the test hides the panel, so it has to be the start of the run that closes it.
    go(app::GameType::Racing);
    EXPECT_FALSE(LoadingController::isOpen());
}

}  // namespace
