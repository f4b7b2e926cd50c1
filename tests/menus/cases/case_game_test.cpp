/*
 * Checks the prize cases from the draw up to the screen. The first tests call the weighting,
 * catalogue and icon functions directly; the others open the case screen, start a case, wait for
 * the strip to stop and compare the piece under the pin with what is paid. Steps must keep that
 * order: a prize is paid a little after the stop, and the next case needs the last one to be over.
 * The random seed is set where the outcome must repeat.
 */
#include <set>

#include "engine/core/json.h"
#include "engine/ui/ui.h"
#include "menus/cases/mini_game_controller.h"
#include "menus/menu_fixture.h"
#include "menus/navigation/popup_controller.h"

namespace {

using app::DataController, app::MiniGamePieceType, app::AudioType;
using menus::MiniGameController, menus::MiniGamePiece, menus::MiniGamePieceData;

// The draws run from 0 to the total weight less one. With weights 2, 0 and 3 the total is 5: draws
// 0 and 1 give 100, draws 2 to 4 give 300, and the prize of weight 0 is passed over.
TEST(CasePrizes, AWeightedDrawFallsOnEachPrizeAsOftenAsItsWeight) {
    const std::vector<MiniGamePieceData> prizes = {{.amount = 100, .realCount = 2},
                                                   {.amount = 200, .realCount = 0},
                                                   {.amount = 300, .realCount = 3}};
    ASSERT_EQ(menus::totalWeight(prizes), 5);
    const int expected[] = {100, 100, 300, 300, 300};
    for (int draw = 0; draw < 5; ++draw) {
        EXPECT_EQ(menus::prizeAtDraw(prizes, draw).amount, expected[draw]) << draw;
    }
}

// The same catalogue text is put in for both the standard and the premium case. The first entry
// gives prize 1 a weight but leaves it off the strip, the second has a weight of -1, and the third
// has a strip that points at index 7 where there is one prize.
TEST(CasePrizes, ACatalogueThatCouldDrawAPrizeNoPieceShowsIsRefused) {
    const struct {
        const char* catalogue;
        const char* complaint;
    } cases[] = {
        {R"({"prizes": [{"type": "COIN", "amount": 5, "weight": 1},
                        {"type": "TICKET", "amount": 1, "weight": 1}],
             "strip": [0, 0, 0, 0, 0, 0]})",
         "prize 1 can be drawn but is not on the strip"},
        {R"({"prizes": [{"type": "COIN", "amount": 5, "weight": -1}], "strip": [0, 0, 0, 0, 0, 0]})",
         "never below 0"},
        {R"({"prizes": [{"type": "COIN", "amount": 5, "weight": 1}], "strip": [0, 0, 0, 0, 0, 7]})",
         "names no prize"},
    };
    for (const auto& each : cases) {
        const std::string text = std::string{R"({"standard": )"} + each.catalogue +
                                 R"(, "premium": )" + each.catalogue + "}";
        try {
            menus::CasePrizes::read(engine::JsonReader::parse(text, "cases.json"));
            // Reached when read() throws nothing, which would otherwise let the test pass in
            // silence.
            ADD_FAILURE() << each.complaint;
        } catch (const engine::DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(each.complaint));
            // The message must also carry the source name given to parse(), so that a bad
            // catalogue can be found.
            EXPECT_THAT(error.what(), testing::HasSubstr("cases.json"));
        }
    }
}

// The pairs sit on both sides of the steps, whose upper ends are inclusive: 5000 coins still give
// icon 1 and 5001 give icon 3, with no amount here giving 2. For tickets, 0 shares icon 1 and
// amounts from 3 up share icon 3.
TEST(CasePrizes, TheIconGrowsWithTheAmount) {
    const std::pair<int, int> coins[] = {{1, 1},     {5000, 1},  {5001, 3},   {20000, 3},
                                         {20001, 4}, {50001, 5}, {100000, 5}, {100001, 6}};
    for (const auto& [amount, icon] : coins) EXPECT_EQ(menus::coinIconFor(amount), icon) << amount;
    const std::pair<int, int> tickets[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {9, 3}};
    for (const auto& [amount, icon] : tickets) {
        EXPECT_EQ(menus::ticketIconFor(amount), icon) << amount;
    }
}

class CaseGameTest : public MenuTest {
protected:
    static MiniGameController& game() { return *MiniGameController::instance(); }

    void openScreen() {
        press("MenuController.buttonBonusGameClicked");
        frames(2);
        ASSERT_TRUE(MiniGameController::isOpen());
    }

    /// Steps until the strip has stopped; gives the piece under the pin.
    MiniGamePiece& awaitStop() {
        EXPECT_TRUE(stepUntil([] { return game().hasStopped(); }, 20)) << "the strip stops";
        MiniGamePiece* piece = *MiniGameController::activePiece;
        // Throws because the function returns a reference: the ASSERT macros return without a
        // value, so they work in void functions alone.
        if (!piece) throw std::runtime_error("no piece under the pin");
        return *piece;
    }

    /// Steps until the case is over, closing a won bike's card.
    void awaitEnd() {
        // The condition also acts: whenever it runs and finds a won bike's card on show, it closes
        // the card. Both the piece and its button may be null, so they are checked first.
        const bool over = stepUntil(
            [] {
                MiniGamePiece* piece = *MiniGameController::activePiece;
                if (piece && piece->button && piece->button->activeInHierarchy()) {
                    piece->closeClicked();
                }
                return !game().isBusy;
            },
            40);
        EXPECT_TRUE(over) << "the case closes";
    }

    /// Index of the table entry that a piece pays.
    static int entryOf(const MiniGamePiece& piece) {
        const auto& table = game().standartPieceDatas;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].sameAs(piece.data)) return int(i);
        }
        return -1;
    }
};

// Covers the whole path of a standard case: the ticket goes at the press, nothing is paid at the
// stop, and the prize arrives within the next 1.2 seconds. What is paid must be the data of the
// piece that covers the pin.
TEST_F(CaseGameTest, ThePieceUnderThePinIsTheOnePaid) {
    openScreen();
    DataController::tickets(20);
    std::set<int> seen;
    for (std::uint64_t seed : {3u, 5u, 8u, 13u, 21u, 34u}) {
        // Seeded before the press, so that a given seed leads to the same prize on each run.
        Random::seed(seed);
        // Read afresh for each seed, because earlier prizes have changed both balances.
        const int coins = DataController::coins(), tickets = DataController::tickets();
        press("MiniGameController.buttonStandartCaseClicked");
        EXPECT_EQ(DataController::tickets(), tickets - 1) << "a ticket opens it";
        if (seed == 3) {
            step(4);
            keepPicture("case_spinning");
        }
        MiniGamePiece& piece = awaitStop();
        EXPECT_TRUE(piece.covers(game().topPin->position())) << seed;
        EXPECT_EQ(DataController::coins(), coins) << "nothing is paid before the show";
        // A copy, so the comparison below holds to the prize seen at the stop even if the piece
        // changes during the show.
        const MiniGamePieceData prize = piece.data;
        step(1.2);
        if (seed == 3) {
            step(0.4);
            keepPicture("case_prize_shown");
        }
        switch (prize.type) {
            case MiniGamePieceType::COIN:
                EXPECT_EQ(DataController::coins(), coins + prize.amount) << seed;
                break;
            case MiniGamePieceType::TICKET:
                // One ticket was spent on opening: from 20 tickets, a prize of 2 leaves 20 - 1 + 2
                // = 21.
                EXPECT_EQ(DataController::tickets(), tickets - 1 + prize.amount) << seed;
                break;
            case MiniGamePieceType::CAR:
                EXPECT_TRUE(app::ApplicationController::getCarWithModel(
                                *MiniGameController::unlockedCarModel)
                                .isPurchased());
                break;
        }
        // A set keeps each table entry once, so its size is the number of different prizes hit.
        seen.insert(entryOf(piece));
        awaitEnd();
    }
    EXPECT_GE(seen.size(), 3u) << "the seeds stop on several prizes";
    EXPECT_EQ(DataController::miniGameSpinCount(), 6);
}

// Plays 300 cases and compares how often each entry came up with its share of the total weight. An
// entry with weight w is expected 300 * w / total times.
TEST_F(CaseGameTest, OverManySpinsThePrizesFollowTheirWeights) {
    openScreen();
    Random::seed(20261229);
    Time::timeScale(10);  // the draw and the stop do not depend on the frame's length
    const auto& table = game().standartPieceDatas;
    std::vector<int> counts(table.size(), 0);
    constexpr int spins = 300;
    for (int i = 0; i < spins; ++i) {
        // Called directly instead of through the button, so the run does not go through the ticket
        // button 300 times.
        game().openFremiumCase();
        MiniGamePiece& piece = awaitStop();
        ASSERT_TRUE(piece.covers(game().topPin->position()))
            << i << " " << game().currentPieces->anchoredPosition().x << " " << piece.node().path()
            << " " << piece.node().localPosition().x << " " << piece.node().localEulerAngles().y
            << " " << piece.node().localScale().x;
        ++counts.at(std::size_t(entryOf(piece)));
        awaitEnd();
    }
    // Pearson's test against the weights; 26.1 leaves one chance in a thousand to a fair draw
    // with these eight degrees of freedom.
    const double total = menus::totalWeight(table);
    double chiSquare = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // This divides by the expected count on the next line, so the weights in the table must be
        // above 0; a 0 would turn the sum into NaN and fail the comparison below.
        const double expected = spins * table[i].realCount / total;
        chiSquare += (counts[i] - expected) * (counts[i] - expected) / expected;
    }
    // The limit of 26.1 belongs to nine entries, since the degrees of freedom are one less than
    // the entries. If the table grows or shrinks, the limit has to change with it.
    ASSERT_EQ(table.size(), 9u);
    EXPECT_LT(chiSquare, 26.1) << testing::PrintToString(counts);
    EXPECT_GT(counts[0], counts[3]) << "the commonest coins come up more than the rarer";
}

// Two more cases arrive while the first is running, a bought premium one and then a standard one.
// They must wait and open in the order they came.
TEST_F(CaseGameTest, ACaseThatArrivesWhileOneRunsIsOpenedAfterIt) {
    openScreen();
    press("MiniGameController.buttonStandartCaseClicked");
    // Puts the first case in mid-run, so the calls that follow meet a busy screen.
    step(2);
    MiniGameController::premiumCasePurchased();
    MiniGameController::openCase(false);
    escape();
    EXPECT_TRUE(MiniGameController::isOpen()) << "the back key waits for the case";
    const auto spins = [](int count) { return DataController::miniGameSpinCount() == count; };
    // The spin count tells which case is in hand: at 2 the premium flag must be set, at 3 it must
    // be clear again.
    ASSERT_TRUE(stepUntil([&] { return spins(2); }, 40));
    EXPECT_TRUE(game().isPremiumCase) << "the bought case comes next";
    ASSERT_TRUE(stepUntil([&] { return spins(3); }, 40));
    EXPECT_FALSE(game().isPremiumCase) << "then the reward";
    awaitEnd();
    EXPECT_EQ(DataController::miniGameSpinCount(), 3);
    // The same key that was ignored during the run closes the screen now that nothing is left to
    // open.
    escape();
    EXPECT_FALSE(MiniGameController::isOpen());
}

TEST_F(CaseGameTest, TheViewButtonOfAWonBikeLeavesTheScreenClosedOnTheBike) {
    openScreen();
    // With a single entry of weight 1 the total is 1, so the one possible draw is the bike and no
    // seed is needed.
    game().standartPieceDatas = {{.type = MiniGamePieceType::CAR, .realCount = 1}};
    press("MiniGameController.buttonStandartCaseClicked");
    awaitStop();
    // The view button can be pressed some time after the stop, so the test waits for it instead of
    // counting frames.
    ASSERT_TRUE(stepUntil([this] { return canPress("MiniGamePiece.buttonViewITEMClicked"); }, 10));
    step(1);
    keepPicture("case_bike_won");
    press("MiniGamePiece.buttonViewITEMClicked");
    step(3);
    EXPECT_FALSE(MiniGameController::isOpen());
    EXPECT_FALSE(game().isBusy);
    EXPECT_EQ(DataController::lastSelectedCarModel(), firstBike().model);
    EXPECT_TRUE(firstBike().isPurchased());
    EXPECT_EQ(menuState(), "MODESELECT") << "on the way to race it";
}

// A refused opening must leave no trace: the popup opens, the game is not busy, the tickets stay
// at 0 instead of going to -1, and no spin is counted.
TEST_F(CaseGameTest, WithNoTicketTheCaseOffersToBuyAndTakesNothing) {
    openScreen();
    DataController::tickets(0);
    press("MiniGameController.buttonStandartCaseClicked");
    frames(2);
    EXPECT_TRUE(menus::PopupController::isOpen());
    EXPECT_FALSE(game().isBusy);
    EXPECT_EQ(DataController::tickets(), 0);
    EXPECT_EQ(DataController::miniGameSpinCount(), 0);
}

// The wait for the next free case shrinks as the VIP points grow: 100 points give 480 minutes, or
// 8 hours, and 500 give 288 minutes, or 4.8 hours. Without points there is neither a free button
// nor a timer.
TEST_F(CaseGameTest, AVipOpensAPremiumCaseFreeNowAndThen) {
    const struct {
        int vipPoints;
        bool free;
        int minutesToNext;
    } cases[] = {{0, false, 0}, {100, true, 480}, {500, true, 288}};
    for (const auto& each : cases) {
        DataController::vipPoint(each.vipPoints);
        // Due from this moment, so the VIP points alone decide whether the free button shows.
        DataController::nextFreePremiumCaseDate(Calendar::now());
        openScreen();
        step(1.5);
        EXPECT_EQ(game().premiumCaseFreeButton->activeSelf(), each.free) << each.vipPoints;
        // Exactly one of the free and buy buttons may be active.
        EXPECT_NE(game().premiumCaseBuyButton->activeSelf(), each.free);
        if (!each.free) {
            EXPECT_FALSE(game().premiumCaseTimer->activeSelf()) << "no VIP, no wait";
        }
        if (each.free) {
            // Taken just before the press, as the wait counts from the opening; the 2 second
            // tolerance covers the time between the two readings.
            const DateTime now = Calendar::now();
            press("MiniGameController.buttonPremiumCaseClicked", "free");
            EXPECT_TRUE(game().isBusy && game().isPremiumCase);
            EXPECT_NEAR(double(DataController::nextFreePremiumCaseDate() - now),
                        each.minutesToNext * 60, 2);
            awaitEnd();
            EXPECT_FALSE(game().premiumCaseFreeButton->activeSelf()) << "until the next is due";
            EXPECT_TRUE(game().premiumCaseTimer->activeSelf());
            step(1.5);
            // Compares the hours alone. The 2 seconds taken off account for time gone by: 480
            // minutes give 28798 / 3600 = 7, so "07", and 288 minutes give 17278 / 3600 = 4, so
            // "04".
            EXPECT_EQ(game().premiumCaseTimeLabel->text().substr(0, 2),
                      fmt::format("{:02}", (each.minutesToNext * 60 - 2) / 3600));
        }
        // Closes the screen so that the next row opens it anew with its own points.
        escape();
    }
}

// Looks up a piece on the strip by prize type and sound, then checks how long it is held and which
// effect goes with it. Coins appear twice, since a small and a big win differ in both.
TEST_F(CaseGameTest, APrizeIsHeldOnShowByItsSize) {
    const struct {
        MiniGamePieceType type;
        AudioType sound;
        float hold;
        const char* effect;
    } cases[] = {
        {MiniGamePieceType::COIN, AudioType::UI_SMALL_WIN, 1.5f, nullptr},
        {MiniGamePieceType::COIN, AudioType::UI_BIG_WIN, 6, "coinRain7Seconds"},
        {MiniGamePieceType::TICKET, AudioType::UI_BIG_WIN, 3, "confettiRain2Seconds"},
        {MiniGamePieceType::CAR, AudioType::UI_CAR_WIN, 2.5f, nullptr},
    };
    openScreen();
    for (const auto& each : cases) {
        // Kept in a named variable because find_if returns an iterator into it, which the lines
        // below still use.
        const auto pieces = game().node().getAllInChildren<MiniGamePiece>();
        const auto found = std::ranges::find_if(pieces, [&](const MiniGamePiece* piece) {
            return piece->node().activeInHierarchy() && piece->data.type == each.type &&
                   piece->data.audioType == each.sound;
        });
        ASSERT_NE(found, pieces.end());
        EXPECT_EQ((*found)->data.waitDuration, each.hold);
        const Node* effect = (*found)->data.particleGO;
        // An absent effect becomes the word "none" on both sides, so a null is never read and the
        // names are compared as text.
        EXPECT_EQ(effect ? effect->name : "none", each.effect ? each.effect : "none");
    }
}

}  // namespace
