/*
 * Runs XP, VIP points, coins and tickets through DataController and compares the results with sums
 * worked out by hand. The tests share the fixture's fresh store, which starts at level 1 with
 * 28000 coins, and its list of heard events, which takeHeard() empties. A coin change goes two
 * ways, into the balance and into a JSON log, and the last test kills the writer to see that both
 * are stored together.
 */
#include <climits>
#include <csignal>

#include "engine/core/json.h"
#include "player_data_fixture.h"

namespace {

using namespace app;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using PlayerDataMoney = PlayerDataTest;

TEST_F(PlayerDataMoney, XpFillsEachLevelAndClimbs) {
    // The whole part of a level is the level itself, the fraction is the share of its XP already
    // earned. From 2.5f, 750 XP first fill the missing 250 of level 2's 500; the other 500 are
    // half of level 3's 1000.
    const struct {
        float from;
        int xp;
        int level, xpInLevel;
    } cases[] = {
        {1.0f, 199, 1, 199},    {1.0f, 200, 2, 0},      {1.0f, 250, 2, 49},  // 2.1f holds 49.99
        {0.0f, 650, 2, 350},    {1.5f, 0, 1, 100},      {1.0f, 14'700, 8, 0},
        {1.0f, 66'200, 13, 0},  {1.0f, 151'200, 17, 0}, {1.0f, 248'900, 20, 0},
        {1.0f, 333'200, 22, 0}, {1.0f, 492'400, 25, 0}, {2.5f, 750, 3, 500},
    };
    for (const auto& c : cases) {
        DataController::level(c.from);
        DataController::addXP(c.xp);
        EXPECT_EQ(DataController::playerLevel(), c.level) << c.from << " + " << c.xp;
        EXPECT_EQ(DataController::getXpForLevel(DataController::level()), c.xpInLevel)
            << c.from << " + " << c.xp;
    }
}

TEST_F(PlayerDataMoney, EachLevelNeedsItsTensSquaredAndAHundred) {
    // For the whole part n the need is 100 * (n * n + 1): 5 gives 2600, and 2.99f counts as 2 and
    // gives 500.
    const std::pair<float, int> cases[] = {{0, 100},  {1, 200},  {2, 500},    {3, 1000},
                                           {4, 1700}, {5, 2600}, {10, 10100}, {2.99f, 500}};
    for (const auto& [level, xp] : cases) EXPECT_EQ(DataController::getMaxXpForLevel(level), xp);
}

TEST_F(PlayerDataMoney, TheLevelIsAnnouncedForEveryGain) {
    note(DataController::levelChanged, "level");
    DataController::addXP(10);
    DataController::addXP(300);
    EXPECT_EQ(DataController::playerLevel(), 2);
    DataController::level(2.0f);  // no gain
    EXPECT_THAT(takeHeard(), ElementsAre("level", "level"));
}

TEST_F(PlayerDataMoney, VipLevelsAndTheirBarFollowTheThresholds) {
    // The thresholds 10, 50, 100, 250 and 500 each end a fifth of the bar, which fills evenly
    // between them: 30 is halfway from 10 to 50, so 0.2 + 0.1 = 0.3.
    const struct {
        int points, level;
        float progress;
    } cases[] = {
        {0, 0, 0},      {5, 0, 0.1f},      {9, 0, 0.18f}, {10, 1, 0.2f},
        {30, 1, 0.3f},  {50, 2, 0.4f},     {75, 2, 0.5f}, {100, 3, 0.6f},
        {250, 4, 0.8f}, {499, 4, 0.9992f}, {500, 5, 1},   {501, 5, 1},
    };
    for (const auto& c : cases) {
        DataController::vipPoint(c.points);
        EXPECT_EQ(DataController::playerVipLevel(), c.level) << c.points;
        EXPECT_FLOAT_EQ(DataController::getVipProgress(), c.progress) << c.points;
    }
}

TEST_F(PlayerDataMoney, AVipIsAdFreeAndANewVipLevelIsAnnounced) {
    note(DataController::vipLevelChanged, "vip");
    DataController::vipPoint(8);
    EXPECT_FALSE(DataController::adFree());
    DataController::addVipPoint(5);
    // The call before made 8 + 5 = 13 and crossed the threshold of 10; 18 is still level 1 and
    // stays silent.
    DataController::addVipPoint(5);
    EXPECT_THAT(takeHeard(), ElementsAre("vip"));
    EXPECT_TRUE(DataController::adFree());
    // Freedom from ads comes from the VIP level here, without the stored flag being set.
    EXPECT_FALSE(Prefs::getBool("adFree"));
}

TEST_F(PlayerDataMoney, EveryChangeOfCoinsIsLoggedInTheServersForm) {
    note(DataController::coinsChanged, "coins");
    EXPECT_EQ(DataController::latestCointransactions(), "");
    EXPECT_EQ(DataController::addCoins(500, CoinTransactionType::SINGLEPLAYER), 28500);
    // The balance may fall below zero: 28500 - 28800 = -300.
    EXPECT_EQ(DataController::removeCoins(28800, CoinTransactionType::CARPURCHASE), -300);
    // 2026-03-01 12:00 UTC is 20513 days and 12 hours after 1970-01-01.
    EXPECT_EQ(DataController::latestCointransactions(),
              R"([{"transactionType":7,"date":"\/Date(1772366400000)\/","coins":500},)"
              R"({"transactionType":1,"date":"\/Date(1772366400000)\/","coins":-28800}])");
    EXPECT_EQ(DataController::coins(), -300);
    EXPECT_THAT(takeHeard(), ElementsAre("coins", "coins"));
}

TEST_F(PlayerDataMoney, TheLogKeepsTheLatestThirty) {
    for (int coin = 1; coin <= 31; ++coin) {
        DataController::addCoins(coin, CoinTransactionType::DAILYBONUS);
    }
    const auto log = engine::parseJson(DataController::latestCointransactions()).value();
    ASSERT_THAT(log, SizeIs(30));
    EXPECT_EQ(log.front()["coins"], 2);
    EXPECT_EQ(log.back()["coins"], 31);
    EXPECT_EQ(log.back()["transactionType"], 3);
}

TEST_F(PlayerDataMoney, AnUnreadableLogBeginsAgain) {
    // Text that is no list, an unknown type and a malformed date each cost the old log, so the new
    // payment stands alone.
    for (const char* bad :
         {"not a list", R"([{"transactionType":99,"date":"\/Date(1)\/","coins":5}])",
          R"([{"transactionType":1,"date":"yesterday","coins":5}])"}) {
        Prefs::setString("cointransactions", bad);
        DataController::addCoins(5, CoinTransactionType::QUEST);
        EXPECT_THAT(engine::parseJson(DataController::latestCointransactions()).value(), SizeIs(1))
            << bad;
    }
    EXPECT_THAT(takeLog(engine::LogLevel::warning), SizeIs(1));  // once for the key
}

TEST_F(PlayerDataMoney, BalancesStopAtTheEndsOfTheirRange) {
    DataController::addCoins(INT_MAX, CoinTransactionType::PURCHASE);
    DataController::addTickets(INT_MAX);
    DataController::addVipPoint(INT_MAX);
    EXPECT_EQ(DataController::coins(), INT_MAX);
    EXPECT_EQ(DataController::tickets(), INT_MAX);
    EXPECT_EQ(DataController::vipPoint(), INT_MAX);
    // Negating INT_MIN overflows an int, so the amount is capped at INT_MAX, in the log entry too.
    DataController::removeCoins(INT_MIN, CoinTransactionType::PURCHASE);
    EXPECT_EQ(DataController::coins(), INT_MAX);
    const auto log = engine::parseJson(DataController::latestCointransactions()).value();
    EXPECT_EQ(log.back()["coins"], INT_MAX);
}

// A payment is its balance and its log entry: a process killed at any moment keeps both or neither.
TEST_F(PlayerDataMoney, APaymentKilledAtAnyMomentKeepsBalanceAndLogTogether) {
    long long payments = 0;  // each pays one more coin than the one before
    for (int round = 0; round < 10; ++round) {
        killWhileWriting(std::chrono::microseconds(530 * round), [&](const auto& ready) {
            for (int n = int(payments) + 1;; ++n) {
                DataController::addCoins(n, CoinTransactionType::SINGLEPLAYER);
                frames();
                // Called after the first new payment has had its frame, so the round is sure to
                // add an entry.
                if (n == payments + 1) ready();
            }
        });
        const auto log = engine::parseJson(DataController::latestCointransactions()).value();
        const long long last = log.back()["coins"];
        ASSERT_GT(last, payments);
        // Payment n is worth n coins, so the last entry fixes the balance: after three payments it
        // is 28000 + 3 * 4 / 2 = 28006. A balance stored without its entry breaks the equation.
        ASSERT_EQ(DataController::coins(), 28000 + last * (last + 1) / 2);
        payments = last;
    }
}

}  // namespace
