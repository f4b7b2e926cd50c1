/*
 * Changes the coin balance, the tickets, the level and the VIP points, and keeps a JSON log of
 * coin changes. A coin change stores the new balance, raises its event and then rewrites the log
 * through `readCoinLog` and `writeCoinLog`. Level and XP share one float, so `addXP` converts
 * between XP and fractions of a level as it climbs. The VIP level is not stored but counted from
 * the points each time, and `adFree` depends on it.
 */
#include <cmath>
#include <limits>

#include "app/data_controller.h"
#include "app/player_keys.h"
#include "app/utilities.h"
#include "engine/core/json.h"

namespace app {
namespace {

constexpr std::size_t coinLogLength = 30;

/// One change of the coin balance, as the log keeps it.
struct StoredTransaction {
    // `readEntry` accepts only numbers that belong to this enum, so a stored value without a match
    // makes the whole log unreadable.
    CoinTransactionType transactionType = CoinTransactionType::UPGRADE;
    std::int64_t milliseconds = 0;  // UTC, since 1970
    int coins = 0;                  // signed
};

/// The date as the server reads it: "\/Date(1772366400000)\/" in the JSON text.
std::string writeCoinLog(const std::vector<StoredTransaction>& log) {
    std::string text = "[";
    for (const StoredTransaction& entry : log) {
        // The text holds more than the opening bracket once an entry has been written, so the
        // comma goes before every entry but the first.
        if (text.size() > 1) text += ',';
        // The doubled braces are fmt's way to write one brace. In the raw string `\/` stays as two
        // characters, which a JSON parser turns back into "/"; that is why `readEntry` looks for
        // "/Date(" without a backslash.
        text += fmt::format(R"({{"transactionType":{},"date":"\/Date({})\/","coins":{}}})",
                            int(entry.transactionType), entry.milliseconds, entry.coins);
    }
    return text + "]";
}

std::optional<StoredTransaction> readEntry(const engine::Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto type = json.find("transactionType"), date = json.find("date"),
               coins = json.find("coins");
    if (type == json.end() || date == json.end() || coins == json.end()) return std::nullopt;
    // The types are checked before any value is taken, because the typed reads below rely on them.
    if (!type->is_number_integer() || !date->is_string() || !coins->is_number_integer())
        return std::nullopt;
    const auto reason = engine::enumFromInt<CoinTransactionType>(type->get<std::int64_t>());
    const std::string& when = date->get_ref<const std::string&>();
    constexpr std::string_view head = "/Date(", tail = ")/";
    // The range check comes before `get<int>()`, which would otherwise cut a large number down
    // silently.
    if (!reason || !when.starts_with(head) || !when.ends_with(tail) ||
        !std::in_range<int>(coins->get<std::int64_t>()))
        return std::nullopt;
    // The head has 6 characters and the tail 2, so the digits are what is left after 8:
    // "/Date(1500)/" has 12 and yields "1500". Head and tail cannot overlap, so the length is
    // never negative.
    const auto milliseconds = engine::parseInt64(std::string_view{when}.substr(6, when.size() - 8));
    if (!milliseconds) return std::nullopt;
    return StoredTransaction{*reason, *milliseconds, coins->get<int>()};
}

/// An unreadable log is begun again.
std::vector<StoredTransaction> readCoinLog() {
    const std::string text = keys::coinTransactions.get();
    std::vector<StoredTransaction> log;
    // No log yet is a normal state and is not reported.
    if (text.empty()) return log;
    const auto json = engine::parseJson(text);
    if (json && json->is_array()) {
        for (const engine::Json& item : *json) {
            const auto entry = readEntry(item);
            // One bad entry ends the reading. The sizes then differ below, and the whole log is
            // dropped rather than kept with a gap.
            if (!entry) break;
            log.push_back(*entry);
        }
        if (log.size() == json->size()) return log;
    }
    engine::Prefs::reportUnreadable(keys::coinTransactions.key);
    return {};
}

// The smallest int has no positive counterpart, so its negation is clamped to the largest int, one
// short of the exact value.
int negated(int amount) {
    return amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount;
}

}  // namespace

// Coins

int DataController::coins() {
    return keys::coins.get();
}

int DataController::addCoins(int coin, CoinTransactionType coinType) {
    const int balance = Utilities::saturatingAdd(coins(), coin);
    keys::coins.set(balance);
    coinsChanged.raise();
    // The event above comes before this entry, so a listener should not count on finding the
    // change in the log.
    storeCoinTransaction(coin, coinType);
    return balance;
}

int DataController::removeCoins(int coin, CoinTransactionType coinType) {
    // Widened before the sign is turned, since negating the smallest int would overflow. A
    // negative `coin` raises the balance.
    const int balance = Utilities::saturatingAdd(coins(), -std::int64_t{coin});
    keys::coins.set(balance);
    coinsChanged.raise();
    storeCoinTransaction(negated(coin), coinType);
    return balance;
}

void DataController::storeCoinTransaction(int coin, CoinTransactionType coinType) {
    std::vector<StoredTransaction> log = readCoinLog();
    log.push_back({coinType, Calendar::utcNow().seconds * 1000, coin});
    // Drops from the front, where the oldest entries are: with 31 entries exactly one goes.
    if (log.size() > coinLogLength) log.erase(log.begin(), log.end() - coinLogLength);
    keys::coinTransactions.set(writeCoinLog(log));
}

std::string DataController::latestCointransactions() {
    return keys::coinTransactions.get();
}

void DataController::addTickets(int count) {
    tickets(Utilities::saturatingAdd(tickets(), count));
}

// Level and XP, in single precision

float DataController::level() {
    return keys::level.get();
}

void DataController::level(float value) {
    // Has to be read before the write, since `playerLevel` is derived from the stored value. XP
    // gained within a level also raises the event: going from 3.2 to 3.5 compares 3.5 with 3.
    const int before = playerLevel();
    keys::level.set(value);
    if (std::abs(value) > float(before)) levelChanged.raise();
}

int DataController::playerLevel() {
    return floorToInt(level());
}

float DataController::xpPercent() {
    return level() - float(playerLevel());
}

int DataController::getMaxXpForLevel(float lvl) {
    // Only the whole part counts, so the amount is the same throughout a level: 100 XP at level 0,
    // 200 at level 1, 500 at level 2 and 1000 at level 3.
    const float tens = float(floorToInt(lvl)) * 10.0f;
    return truncateToInt(tens * tens + 100.0f);
}

int DataController::getXpForLevel(float lvl) {
    // At 3.25 this is a quarter of 1000, or 250 XP. Parts of a point are cut off.
    const float fraction = lvl - float(floorToInt(lvl));
    return truncateToInt(fraction * float(getMaxXpForLevel(lvl)));
}

namespace {

/// A fraction so near to 1 that it reads as a whole level is that level.
float settled(float lvl) {
    // When the two are equal, the gap in `addXP` would be 0 and the level could not be filled any
    // further; rounding moves it on to the next one.
    const bool full = DataController::getXpForLevel(lvl) == DataController::getMaxXpForLevel(lvl);
    return full ? float(std::nearbyint(lvl)) : lvl;
}

}  // namespace

void DataController::addXP(int xp) {
    float lvl = settled(level());
    int gap = getMaxXpForLevel(lvl) - getXpForLevel(lvl);
    // Each pass fills the current level and pays for it from `xp`. From 1.5 with 350 XP, the gap
    // of 100 leads to 2.0 with 250 left; level 2 needs 500, so the loop ends and the rest adds a
    // half: 2.5. XP equal to the gap skips the loop and still reaches the whole level below.
    while (xp > gap) {
        lvl += float(gap) / float(getMaxXpForLevel(lvl));
        xp -= gap;
        lvl = settled(lvl);
        gap = getMaxXpForLevel(lvl) - getXpForLevel(lvl);
    }
    if (xp >= 1) lvl += float(xp) / float(getMaxXpForLevel(lvl));
    // One write at the end, so climbing several levels raises `levelChanged` once.
    level(lvl);
}

// VIP

void DataController::addVipPoint(int vp) {
    const int before = playerVipLevel();
    vipPoint(Utilities::saturatingAdd(vipPoint(), vp));
    // Raised once even if several thresholds are passed together: from 0 to 60 points the level
    // goes from 0 to 2.
    if (playerVipLevel() > before) vipLevelChanged.raise();
}

int DataController::playerVipLevel() {
    const int points = vipPoint();
    int vipLevel = 0;
    // Each threshold reached adds one, so the result is 0 to 5; exactly 100 points already give 3.
    for (const int threshold : vipLevelPoints) vipLevel += points >= threshold;
    return vipLevel;
}

float DataController::getVipProgress() {
    const int points = vipPoint();
    float rest = float(points), sum = 0;
    if (points >= 0) {
        // Each band between thresholds adds up to 1 to `sum`, whatever its width. With 30 points
        // the first band is full, 20 of the next 40 give a half, and 1.5 of 5 bands is 0.3.
        // Negative points skip this and give 0.
        sum = std::min(rest, float(vipLevelPoints[0])) / float(vipLevelPoints[0]);
        rest -= float(vipLevelPoints[0]);
    }
    for (std::size_t band = 1; band < vipLevelPoints.size() && rest > 0; ++band) {
        const float width = float(vipLevelPoints[band] - vipLevelPoints[band - 1]);
        sum += std::min(rest, width) / width;
        rest -= width;
    }
    // Points beyond the last threshold leave a rest, which means full progress.
    return rest > 0 ? 1.0f : sum / float(vipLevelPoints.size());
}

bool DataController::adFree() {
    // The stored flag matters only below the first VIP level; storing false does not bring ads
    // back for a VIP.
    return playerVipLevel() > 0 || keys::adFree.get();
}

void DataController::adFree(bool value) {
    keys::adFree.set(value);
}

}  // namespace app
