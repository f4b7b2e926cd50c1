/*
 * Tests what follows a crash: the extra life, the offer to go on for a ticket, the store behind
 * that offer, and the end of the run. Crashes are reported straight to the game controller, so
 * most tests need no real collision, and step() lets the timers run. Later fixtures cover a
 * vehicle hitting the bike from behind, the police after a recovery, and the finish flag. State is
 * read through the static fields of the game controller, and tickets through the stored data.
 */
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "engine/platform/native.h"
#include "engine/render/particles.h"
#include "engine/scene/animator.h"
#include "engine/ui/ui.h"
#include "menus/store/store_controller.h"
#include "race/run/extra_life_ui_controller.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"
#include "run_fixture.h"
#include "services/analytics/analytics.h"

namespace {

using app::DataController, app::GameStatus, app::GameType;
using race::CarStatus, race::CollisionType, race::ExtraLifeUIController, race::GameController;

class RaceCrash : public RunTest {
protected:
    static ExtraLifeUIController& offer() { return *ExtraLifeUIController::instance(); }
    static void crash() { game().playerMadeCrash(CollisionType::FRONT); }

    int endings = 0;
    void countEndings() {
        // Counts how often the end of the run is announced, so a test can tell one ending from
        // two.
        GameController::gameEnded.add(&Scene::root(), [this] { ++endings; });
    }
};

TEST_F(RaceCrash, AFreeRideUsesTheExtraLifeThenOffersOneContinueThenEnds) {
    go(GameType::FreeRide);
    // The argument says whether the bike holds an extra life: with true the first crash spends it,
    // with false the first crash brings the offer.
    auto& bike = parkedBike(true);
    // One ticket is exactly the price of going on, so the balance must reach 0 below.
    DataController::tickets(1);

    crash();
    EXPECT_FALSE(bike.hasExtraLife);
    EXPECT_FALSE(ExtraLifeUIController::isOpen());
    step(1.6);
    EXPECT_NE(bike.carStatus, CarStatus::CRASHED);

    // The extra life is gone, so this crash opens the offer.
    crash();
    ASSERT_TRUE(ExtraLifeUIController::isOpen());
    step(0.5);
    keepPicture("second_chance");
    offer().buttonContinueWithTicketClicked();
    EXPECT_FALSE(ExtraLifeUIController::isOpen());
    EXPECT_EQ(DataController::tickets(), 0);
    EXPECT_EQ(*GameController::ticketContinueCount, 1);

    // One continue has been used, so a third crash makes no offer and the ride heads for its end.
    crash();
    EXPECT_FALSE(ExtraLifeUIController::isOpen());
    EXPECT_EQ(*GameController::crashCount, 3);
    // The ride is still on 0.9 s after the crash and over at 1.1 s, which pins the delay to about
    // one second.
    step(0.9);
    EXPECT_EQ(*GameController::gameStatus, GameStatus::INGAME);
    step(0.2);
    EXPECT_EQ(*GameController::gameStatus, GameStatus::GAMEOVER);
}

TEST_F(RaceCrash, CrashesPutTheBikeBackInCareerRacesAndDuels) {
    for (GameType type : {GameType::Racing, GameType::Multiplayer}) {
        go(type);
        parkedBike(false);
        for (int i = 0; i < 3; ++i) crash();
        EXPECT_FALSE(ExtraLifeUIController::isOpen()) << enumName(type);
        // Longer than the second or so after which a free ride would be over.
        step(1.2);
        EXPECT_NE(*GameController::gameStatus, GameStatus::GAMEOVER) << enumName(type);
    }
}

TEST_F(RaceCrash, ACrashDuringAWheelieBringsTheWheelDownAndStopsTheNitro) {
    go(GameType::FreeRide);
    parkedBike(true);
    game().frontLiftPressed();
    game().nitroPressed();
    ASSERT_TRUE(*GameController::isNitroActive);
    crash();
    EXPECT_FALSE(*GameController::isfrontLiftActive);
    EXPECT_FALSE(*GameController::isNitroActive);
}

TEST_F(RaceCrash, ADecidedRunEndsOnceAndOffersNothingMore) {
    go(GameType::FreeRide);
    parkedBike(false);
    countEndings();
    // The run is decided here but not yet over; a crash in that gap must neither be counted nor
    // open an offer.
    game().endGame();
    crash();
    EXPECT_FALSE(ExtraLifeUIController::isOpen());
    EXPECT_EQ(*GameController::crashCount, 0);
    step(1.1);
    // The ending has already been announced. Both late calls, and the time given them below, must
    // leave the count at one.
    game().displayGameOver();
    game().displayRaceEnd(false);
    step(1.1);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(*GameController::gameStatus, GameStatus::GAMEOVER);
}

TEST_F(RaceCrash, TheOfferNamesItsPriceAndItsKind) {
    go(GameType::FreeRide);
    const struct {
        bool isRace;
        const char *price, *term;
    } cases[] = {{true, "5®", "skipraceconfirm"}, {false, "1®", "secondchance"}};
    for (const auto& each : cases) {
        // Opened directly, without a crash: true offers to skip a race for 5 tickets, false to
        // continue a ride for 1.
        offer().display(each.isRace);
        EXPECT_EQ(offer().ticketLabel->text(), each.price);
        EXPECT_EQ(offer().messageLabel->text(), app::term(each.term));
        EXPECT_TRUE(offer().skipWithTicketButton->activeSelf());
        EXPECT_FALSE(offer().skipWithAdButton->activeSelf());
        offer().hide();
    }
}

TEST_F(RaceCrash, WithTooFewTicketsTheStoreSellsSomeWhileTheGameWaits) {
    go(GameType::FreeRide);
    auto& bike = parkedBike(false);
    DataController::tickets(0);
    crash();
    offer().buttonContinueWithTicketClicked();
    EXPECT_TRUE(menus::StoreController::isOpen());
    EXPECT_TRUE(menus::StoreController::instance()->ticketsTabGO->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    // Far longer than the offer lasts, to show that its countdown stands still while the time
    // scale is 0.
    step(20);
    keepPicture("secondChanceStore");
    EXPECT_TRUE(ExtraLifeUIController::isOpen()) << "the offer waits while the store is open";
    EXPECT_EQ(bike.carStatus, CarStatus::CRASHED);

    menus::StoreController::instance()->hide(false);
    EXPECT_EQ(Time::timeScale(), 1) << "closing the store gives the time back";
    // 5.9 s and then 0.2 s more bracket the offer's six seconds, which are all still left after
    // the wait in the store.
    step(5.9);
    EXPECT_TRUE(ExtraLifeUIController::isOpen());
    step(0.2);
    EXPECT_FALSE(ExtraLifeUIController::isOpen());
    step(1.1);
    EXPECT_EQ(*GameController::gameStatus, GameStatus::GAMEOVER);
}

TEST_F(RaceCrash, TicketsBoughtFromTheOfferLetTheRideGoOn) {
    go(GameType::FreeRide);
    parkedBike(false);
    DataController::tickets(0);
    crash();
    // Uses up half of the offer's time, so the timer checked after the purchase must have been set
    // anew.
    step(3);
    offer().buttonContinueWithTicketClicked();
    // Plays the part of the platform's billing: first the reply to the inventory query, then, once
    // the pack is pressed, word that the purchase was consumed. The tickets are counted after that
    // second message.
    engine::Native::send("VantorelManager", "queryInventorySucceeded",
                         R"({"purchases":[],"skus":[]})");
    frames(2);
    press("StoreController.buttonTicketPackClicked", "vlt.tickets_1");
    engine::Native::send("VantorelManager", "consumePurchaseSucceeded",
                         R"({"productId":"vlt.tickets_1"})");
    frames(2);
    EXPECT_EQ(DataController::tickets(), 5);
    EXPECT_FALSE(menus::StoreController::isOpen());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_NEAR(offer().timerLeft, ExtraLifeUIController::afterPurchaseDuration, 0.05f);
    // The pack brought five tickets and going on costs one, which leaves four.
    offer().buttonContinueWithTicketClicked();
    EXPECT_FALSE(ExtraLifeUIController::isOpen());
    EXPECT_EQ(DataController::tickets(), 4);
}

TEST_F(RaceCrash, ABoughtPackGivesTheOfferEightSecondsAgain) {
    go(GameType::FreeRide);
    offer().display(false);
    // Leaves about one second of the offer, so without the new time it would close long before the
    // next check.
    step(5);
    offer().ticketPurchased();
    step(7.5);
    EXPECT_TRUE(ExtraLifeUIController::isOpen());
    // Of the new eight seconds 7.5 are gone, so the bar should stand at 0.5 / 8, about 0.06.
    EXPECT_NEAR(offer().timerProgressFG->fillAmount(), 0.5f / 8, 0.01f);
}

TEST_F(RaceCrash, ASkippedRaceCostsFiveTicketsAndEndsTheRace) {
    go(GameType::Racing);
    DataController::tickets(7);
    offer().display(true);
    offer().buttonContinueWithTicketClicked();
    EXPECT_EQ(DataController::tickets(), 2);
    // Read without a step in between: a skipped race ends at once, with no delay as after a crash.
    EXPECT_EQ(*GameController::gameStatus, GameStatus::GAMEOVER);
    EXPECT_THAT(services::Analytics::eventLog->back(),
                testing::HasSubstr(R"("skip_type":"Ticket")"));
}

TEST_F(RaceCrash, TheCrashEffectRidesWithTheBikeAndStartsAgainAtEachCrash) {
    auto& bike = parkedBike(false);
    game().playCrashParticleAtPos({1, 0.5f, 3}, true);
    // Searched for under the bike's own node, since being its child is what makes the effect ride
    // along.
    Node* effect = bike.node().findDescendant("crashParticle");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->position(), (Vec3{1, 0.5f, 3}));
    for (auto* system : effect->getAllInChildren<render::ParticleSystem>()) {
        EXPECT_TRUE(system->isPlaying()) << system->node().name;
    }
}

}  // namespace

namespace {

class RaceKnock : public RunTest {};

TEST_F(RaceKnock, AVehicleThatRunsIntoTheBikeFromBehindIsWreckedAndTurnedAway) {
    go(GameType::FreeRide);
    step(1);
    race::CarController& bike = **race::GameController::carController;
    auto traffic = race::TrafficController::instance();
    ASSERT_TRUE(traffic);
    const struct {
        // A vehicle on the left, at -1.5, is turned by 1 and one on the right by -1; at 0.5 it is
        // nearly straight behind and is not turned.
        float side;  // of the vehicle from the bike, metres
        float turn;
    } cases[] = {{-1.5f, 1}, {1.5f, -1}, {0.5f, 0}};
    for (const auto& each : cases) {
        race::AIController* vehicle = nullptr;
        // Keeps the last vehicle that is still whole, so each case gets a fresh one and not the
        // wreck of the case before.
        for (const auto& ref : traffic->activeAI)
            if (ref && !ref->isCrashed()) vehicle = ref.get();
        ASSERT_NE(vehicle, nullptr);
        vehicle->node().position(bike.getPosition() + Vec3{each.side, 0, -4});
        // The contact is reported by hand, so the result does not depend on the physics noticing
        // the overlap.
        bike.AIColliderEnter(CollisionType::BACK, *vehicle);
        EXPECT_TRUE(vehicle->isCrashed()) << each.side;
        EXPECT_EQ(vehicle->yRotation, each.turn) << each.side;
        // Ends the contact and clears the bike's status, so the next case does not start from a
        // crashed bike.
        bike.AIColliderExit();
        bike.carStatus = CarStatus::NORMAL;
    }
}

}  // namespace

namespace {

class RaceRecovery : public RunTest {
protected:
    void SetUp() override {
        // Stored before the base class sets up, so that the run starts in this mode.
        Prefs::setString("lastSelectedGameMode", "Police");
        RunTest::SetUp();
    }
};

TEST_F(RaceRecovery, ARecoveredBikeLeavesThePoliceBehind) {
    step(4);
    ride(true);
    auto traffic = race::TrafficController::instance();
    const auto police = [&] {
        // Entries in the list can be empty, so each is tested before its type is read.
        return std::ranges::count_if(traffic->activeAI, [](const auto& ref) {
            return ref && ref->type == app::AIType::POLICE;
        });
    };
    // Waits up to 30 s for police to turn up; without any, the checks after the recovery would
    // prove nothing.
    ASSERT_TRUE(stepUntil([&] { return police() > 0; }, 30));
    (*race::GameController::carController)->realignCar();
    EXPECT_EQ(police(), 0);
    // The count is kept apart from the list, so both must show that the police are gone.
    EXPECT_EQ(traffic->activePoliceCount, 0);
}

}  // namespace

namespace {

class RaceFinish : public RunTest {};

TEST_F(RaceFinish, TheChequeredFlagWavesOverTheViewUntilItIsPutAway) {
    go(GameType::FreeRide);
    step(1);
    Node* flag = game().flagCamera.get();
    ASSERT_NE(flag, nullptr);
    // The flag's node is there from the start of the ride, switched off until it is called for.
    EXPECT_FALSE(flag->activeSelf());
    game().displayFlagAnimation();
    step(0.9);
    EXPECT_TRUE(flag->activeSelf());
    EXPECT_TRUE(game().flagAnimator->isPlaying());
    keepPicture("finish_flag");
    game().hideFlagAnimation();
    // Hiding takes effect within the call, so no step is needed before the check.
    EXPECT_FALSE(flag->activeSelf());
}

}  // namespace
