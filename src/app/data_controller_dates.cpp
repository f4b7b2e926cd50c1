/*
 * Reads and writes the player's dates, as ISO text, and timestamps, as whole seconds, and decides
 * whether an interstitial may be shown. The date getters share `storedDate`, so a first reading
 * can also write. `shouldDisplayInterstitials` gathers the settings, the A/B group, the last
 * display time and the race count, and `interstitialsAllowed` judges them without touching stored
 * state. Call `recordInterstitialDisplay` after each display, or the next decision rests on the
 * old time. Install and free-bike times are UTC while the interstitial times are local, so the two
 * kinds must not be compared.
 */
#include <cmath>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/player_keys.h"
#include "app/synced_data.h"
#include "app/utilities.h"
#include "services/analytics/analytics.h"

namespace app {

using engine::Prefs;

namespace {

// `day` drops the time of day from both the stored text and the value returned; `second` keeps it.
enum class Form { day, second };

std::string textOf(DateTime time, Form form) {
    return form == Form::day ? time.toIsoDate() : time.toIso();
}

/// A date that is absent or unreadable is stored as `fallback` the first time it is read.
DateTime storedDate(const engine::Pref<std::string>& pref, Form form, DateTime fallback) {
    // The key is looked up first so that only text that fails to parse is reported; a date never
    // set is a normal first reading.
    if (Prefs::hasKey(pref.key)) {
        if (const auto date = DateTime::parse(pref.get())) {
            return form == Form::day ? date->date() : *date;
        }
        Prefs::reportUnreadable(pref.key);
    }
    // Storing the fallback pins it. Otherwise "today" or "now" would move along with the clock at
    // every reading and the date would never fall into the past.
    pref.set(textOf(fallback, form));
    return form == Form::day ? fallback.date() : fallback;
}

// The defaults serve while there is no application controller. They are static so that the
// returned reference outlives the call; the other reference points into the controller, so use it
// at once and do not keep it.
const SyncedData& remoteSettings() {
    static const SyncedData defaults;
    const Ref<ApplicationController> application = ApplicationController::instance();
    return application ? application->syncedData : defaults;
}

}  // namespace

DateTime DataController::nextBonusDate() {
    return storedDate(keys::nextBonusDate, Form::day, Calendar::today());
}

void DataController::nextBonusDate(DateTime date) {
    keys::nextBonusDate.set(textOf(date, Form::day));
}

DateTime DataController::nextLoginBonusDate() {
    return storedDate(keys::nextLoginBonusDate, Form::day, Calendar::today());
}

void DataController::nextLoginBonusDate(DateTime date) {
    keys::nextLoginBonusDate.set(textOf(date, Form::day));
}

DateTime DataController::nextFreePremiumCaseDate() {
    return storedDate(keys::nextFreePremiumCaseDate, Form::second, Calendar::now());
}

void DataController::nextFreePremiumCaseDate(DateTime date) {
    keys::nextFreePremiumCaseDate.set(textOf(date, Form::second));
}

DateTime DataController::nextFremiumCaseWithAdDate() {
    return storedDate(keys::nextFremiumCaseWithAdDate, Form::second, Calendar::now());
}

void DataController::nextFremiumCaseWithAdDate(DateTime date) {
    keys::nextFremiumCaseWithAdDate.set(textOf(date, Form::second));
}

// The online duels run in cycles of three days counted from 2018-01-01.

std::string DataController::GetMultiplayerStartDay() {
    const std::int64_t days =
        (Calendar::today() - DateTime::of(2018, 1, 1)) / DateTime::secondsPerDay;
    // The inner sum keeps the remainder at 0 to 2 even for days before 2018, so `ahead` is 1 to 3
    // and never 0. On 2018-01-01 the remainder is 0 and the result is 2018-01-04; on 2018-01-03 it
    // is 2 and the result is the same day.
    const std::int64_t ahead = 3 - ((days % 3) + 3) % 3;
    return textOf(Calendar::now().addDays(ahead), Form::day);
}

DateTime DataController::multiplayerResetDate() {
    // Going through the day's text drops the time of day, so every call within one cycle gives an
    // equal date.
    return DateTime::parse(GetMultiplayerStartDay()).value();
}

DateTime DataController::multiplayerLastParticipateDate() {
    // A player without a stored date is entered in the cycle running at the first reading, and
    // stays there until the setter is called.
    return storedDate(keys::multiplayerLastParticipateDate, Form::day, multiplayerResetDate());
}

void DataController::multiplayerLastParticipateDate(DateTime date) {
    keys::multiplayerLastParticipateDate.set(textOf(date, Form::day));
}

// Timestamps

int DataController::installTimeStamp() {
    // This is a copy, so the fallback of the shared key stays as it is. A stored time wins over
    // the present one, and writing the result back fixes it for later launches.
    auto install = keys::installTimeStamp;
    install.fallback = Utilities::utcTimestamp();
    const int timestamp = install.get();
    install.set(timestamp);
    return timestamp;
}

void DataController::installTimeStamp(int timestamp) {
    keys::installTimeStamp.set(timestamp);
}

int DataController::currentTimestamp() {
    return Utilities::currentTimestamp();
}

void DataController::setCarFreeUntil(Text carModel, int untilTimeStamp) {
    keys::carFreeUntil.of(carModel).set(untilTimeStamp);
}

int DataController::hoursLeftForFreeCar(Text carModel) {
    const auto freeUntil = keys::carFreeUntil.of(carModel);
    const int until = freeUntil.get(), now = Utilities::utcTimestamp();
    // 0 stands for no free period. A period that has run out is deleted here, so this getter can
    // write too.
    if (until == 0) return 0;
    if (until < now) {
        Prefs::deleteKey(freeUntil.key);
        return 0;
    }
    // A started hour counts in full: 3601 seconds left give 2, and 0 seconds give 0.
    return ceilToInt(double(until - now) / 3600);
}

// Interstitials

int minInterstitialInterval(const SyncedData& settings, int abGroup) {
    // Groups 1 to 4 have an interval of their own; any other number, 0 included, gets the general
    // one.
    switch (abGroup) {
        case 1: return settings.ABinterstitialsMinInterval_1;
        case 2: return settings.ABinterstitialsMinInterval_2;
        case 3: return settings.ABinterstitialsMinInterval_3;
        case 4: return settings.ABinterstitialsMinInterval_4;
        default: return settings.interstitialsMinInterval;
    }
}

bool interstitialsAllowed(const SyncedData& settings, int abGroup, int lastShown, int now,
                          int racesStarted) {
    // Without this, a last display in the future would block interstitials until the clock caught
    // up. The minimum of races is not asked for in this case.
    if (lastShown > now) return true;  // the clock was set back
    // Held in 64 bits so that the subtraction below cannot overflow, whatever interval the
    // settings carry.
    const std::int64_t interval = minInterstitialInterval(settings, abGroup);
    // The interval must be exceeded, not just reached: with `now` 1000 and an interval of 60, a
    // display at 940 still blocks and one at 939 does not. The race count below is a strict
    // comparison as well.
    if (lastShown >= now - interval) return false;
    return racesStarted > settings.interstitialsMinPlay;
}

bool DataController::shouldDisplayInterstitials() {
    const SyncedData& settings = remoteSettings();
    const int abGroup = services::Analytics::GetGroupForABTest("interstitialInterval");
    Log::info("interstitialTime : {}", minInterstitialInterval(settings, abGroup));
    const bool allowed = interstitialsAllowed(settings, abGroup, lastInterstitialDisplayTime(),
                                              currentTimestamp(), playCount());
    if (allowed) {
        Log::info("min play : {}", settings.interstitialsMinPlay);
        Log::info("min interval : {}", settings.interstitialsMinInterval);
    }
    return allowed;
}

void DataController::recordInterstitialDisplay() {
    // The count stops at the largest int and does not wrap round to a negative number.
    adImpressions(Utilities::saturatingAdd(adImpressions(), 1));
    lastInterstitialDisplayTime(currentTimestamp());
}

}  // namespace app
