/*
 * Loads, merges, caches and syncs the settings that the server may change. `shipped` fills them
 * from the assets, `Init` lays the cached ones over them, and `SyncWithWebEnumerator` posts the
 * player's form and takes in the reply. These paths meet in `SetValuesWithObject`, which works on
 * a copy and replaces the settings in one step. Change events are raised only once `isReady` is
 * set, so the start-up merges pass silently. The promotions and offers keep their progress in
 * `DataController` or in static flags, not in the settings themselves, so a merge does not reset
 * it.
 */
#include "app/synced_data.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/utilities.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/localization.h"
#include "engine/platform/prefs.h"
#include "modes/multiplayer/multiplayer_connection.h"

namespace app {

using engine::JsonReader;

namespace {

/// The remote settings as the last sync left them.
const engine::Pref<std::string> cachedSettings{"settings", ""};

// Goes out as the form's "version". It is separate from `versionCode`, which `Init` compares.
constexpr int syncVersion = 46;

}  // namespace

void readJson(const JsonReader& reader, ExitApp& app) {
    reader.readIfPresent("image", app.image);
    reader.readIfPresent("icon", app.icon);
    reader.readIfPresent("cpi", app.cpi);
    reader.readIfPresent("name", app.name);
    reader.readIfPresent("url", app.url);
}

void readJson(const JsonReader& reader, MultiPlayerGameType& room) {
    reader.readIfPresent("RoomID", room.RoomID);
    reader.readIfPresent("Name", room.Name);
    reader.readIfPresent("Level", room.Level);
    reader.readIfPresent("VipLevel", room.VipLevel);
    reader.readIfPresent("TargetPoint", room.TargetPoint);
    reader.readIfPresent("TargetDistance", room.TargetDistance);
    reader.readIfPresent("Bet", room.Bet);
    // Without "Color" the room keeps the colour it has. Once it is given, a missing channel counts
    // as 255: r 255 and g 128 alone become 1, about 0.5, 1 and 1.
    if (const JsonReader color = reader["Color"]; color.present()) {
        const auto part = [&](std::string_view key) {
            const float value = color.get<float>(key, 255);
            color[key].check(value >= 0 && value <= 255, "must be 0 to 255");
            return value / 255;
        };
        room.Color = {part("r"), part("g"), part("b"), part("a")};
    }
    reader.readIfPresent("Online", room.Online);
}

void readJson(const JsonReader& reader, Promotion& promotion) {
    reader.readIfPresent("id", promotion.id);
    reader.readIfPresent("imageURL", promotion.imageURL);
    reader.readIfPresent("coins", promotion.coins);
    reader.readIfPresent("tickets", promotion.tickets);
    reader.readIfPresent("duration", promotion.duration);
    reader.readIfPresent("carModel", promotion.carModel);
    reader.readIfPresent("noAD", promotion.noAD);
    reader.readIfPresent("SKU", promotion.SKU);
    reader.readIfPresent("oldSKU", promotion.oldSKU);
    reader.readIfPresent("price", promotion.price);
    reader.readIfPresent("oldPrice", promotion.oldPrice);
    reader.readIfPresent("marketURL", promotion.marketURL);
}

void readJson(const JsonReader& reader, StarterPackData& pack) {
    reader.readIfPresent("duration", pack.duration);
    reader.readIfPresent("coins", pack.coins);
    reader.readIfPresent("tickets", pack.tickets);
    reader.readIfPresent("carModel", pack.carModel);
    reader.readIfPresent("price", pack.price);
    reader.readIfPresent("oldPrice", pack.oldPrice);
}

void readJson(const JsonReader& reader, FreeOfferData& offer) {
    reader.readIfPresent("offerType", offer.offerType);
    reader.readIfPresent("coins", offer.coins);
    reader.readIfPresent("revenue", offer.revenue);
    reader.readIfPresent("appName", offer.appName);
    reader.readIfPresent("appPackage", offer.appPackage);
    reader.readIfPresent("appLink", offer.appLink);
    reader.readIfPresent("appIcon", offer.appIcon);
}

// Asked anew on each call, so a platform price that becomes known later shows without a new merge.
std::string Promotion::getPrice() const {
    return DataController::getPriceOf(SKU).value_or(price);
}

std::string Promotion::getOldPrice() const {
    return DataController::getPriceOf(oldSKU).value_or(oldPrice);
}

bool Promotion::isPromoted() const {
    return DataController::isPromotionPromoted(id);
}

void Promotion::isPromoted(bool shown) const {
    DataController::setPromotionPromoted(id, shown);
}

namespace {

/// The flag of the social page, the sign-in or the rating that an offer's kind keeps in memory.
Static<bool>* startedFlag(FreeOfferType type) {
    // An APP offer has no flag here because its state is kept for each package in
    // `DataController`. A VIDEO offer has no started state at all. Callers must take null for
    // both.
    switch (type) {
        case FreeOfferType::FBLIKE: return &FreeOfferData::offerFacebookStarted;
        case FreeOfferType::SIGNIN: return &FreeOfferData::offerSigninStarted;
        case FreeOfferType::RATE: return &FreeOfferData::offerRateStarted;
        case FreeOfferType::MAIL: return &FreeOfferData::offerMailStarted;
        case FreeOfferType::TWITTER: return &FreeOfferData::offerTwitterStarted;
        case FreeOfferType::APP:
        case FreeOfferType::VIDEO: return nullptr;
    }
    return nullptr;
}

// Null for MAIL and VIDEO, which therefore read as not completed and ignore being marked, and for
// APP, which the callers handle before they ask.
const Stored<bool>* completedFlag(FreeOfferType type) {
    switch (type) {
        case FreeOfferType::FBLIKE: return &DataController::offerFacebookCompleted;
        case FreeOfferType::SIGNIN: return &DataController::offerSigninCompleted;
        case FreeOfferType::RATE: return &DataController::offerRateCompleted;
        case FreeOfferType::TWITTER: return &DataController::offerTwitterCompleted;
        default: return nullptr;
    }
}

}  // namespace

bool FreeOfferData::offerStarted() const {
    if (offerType == FreeOfferType::APP) return DataController::isOfferAppStarted(appPackage);
    Static<bool>* flag = startedFlag(offerType);
    // The first star follows the pointer, the second reads the value inside the `Static`. A kind
    // without a flag counts as not started.
    return flag && **flag;
}

void FreeOfferData::offerStarted(bool started) const {
    if (offerType == FreeOfferType::APP) {
        DataController::setOfferAppStarted(appPackage, started);
    } else if (Static<bool>* flag = startedFlag(offerType)) {
        *flag = started;
    }
}

bool FreeOfferData::offerCompleted() const {
    if (offerType == FreeOfferType::APP) return DataController::isOfferAppCompleted(appPackage);
    const Stored<bool>* flag = completedFlag(offerType);
    return flag && (*flag)();
}

void FreeOfferData::offerCompleted(bool completed) const {
    if (offerType == FreeOfferType::APP) {
        // For an app only completion is recorded; passing false changes nothing. The flags of the
        // other kinds can be set both ways.
        if (completed) DataController::setOfferAppCompleted(appPackage);
    } else if (const Stored<bool>* flag = completedFlag(offerType)) {
        (*flag)(completed);
    }
}

// The new object is not ready yet, so this merge raises no events. Keys that the file lacks keep
// the defaults of the struct.
SyncedData SyncedData::shipped() {
    SyncedData settings;
    engine::Assets::catalogue("catalogues/remote_settings.json", [&](const JsonReader& file) {
        settings.SetValuesWithObject(file);
        return true;
    });
    return settings;
}

// Must run after the shipped settings are in place, since both the version check and the merge
// work against the values already held.
void SyncedData::Init() {
    if (const std::string cached = cachedSettings.get(); !cached.empty()) {
        try {
            const JsonReader settings = JsonReader::parse(cached, "the stored settings");
            // Compares with the version held before the merge. With 42 held, a cache of 41 is
            // deleted, and one of 42 or more is merged. A cache without the key counts as 0.
            if (settings.get<int>("versionCode", 0) < versionCode) {
                engine::Prefs::deleteKey(cachedSettings.key);
            } else {
                SetValuesWithObject(settings);
            }
        } catch (const engine::DataError& failure) {
            // Parsing fails before the merge and a failed merge changes nothing, so the game goes
            // on with the settings it had.
            Log::warning("Settings deserilization error: {}", failure.what());
        }
    }
    // Set last and on every path above, whether the cache was merged, dropped, broken or empty.
    // Set any earlier, it would make the cached values raise change events during start-up.
    isReady = true;
}

// Works in three stages: read everything into a copy, note what differs from the current values,
// then replace them and raise the events. A new field needs its `keep` or `take` line here, or the
// JSON never reaches it.
void SyncedData::SetValuesWithObject(const JsonReader& data) {
    // Source of the defaults for `take`. A missing "watchAndEarnReward" therefore gives 500 again,
    // even if an earlier merge had set 800.
    const SyncedData fresh;
    // A value that throws halfway leaves only this copy half filled. Starting from `*this` also
    // carries `isReady` and `isSyncing` across the assignment, so a sync that is still running
    // stays marked as running.
    SyncedData merged = *this;
    // Lists, records and texts stay unless given; numbers and switches are always taken.
    const auto keep = [&](std::string_view key, auto& field) { data.readIfPresent(key, field); };
    // The default is passed in from `fresh` rather than read from `field`, which still holds the
    // current value.
    const auto take = [&](std::string_view key, auto& field, const auto& byDefault) {
        field = data.get(key, byDefault);
    };
    keep("exitApps", merged.exitApps);
    keep("gameTypes", merged.gameTypes);
    keep("promotions", merged.promotions);
    keep("starterPack", merged.starterPack);
    keep("freeOffers", merged.freeOffers);
    keep("skus", merged.skus);
    take("ABinterstitialsMinInterval_1", merged.ABinterstitialsMinInterval_1,
         fresh.ABinterstitialsMinInterval_1);
    take("ABinterstitialsMinInterval_2", merged.ABinterstitialsMinInterval_2,
         fresh.ABinterstitialsMinInterval_2);
    take("ABinterstitialsMinInterval_3", merged.ABinterstitialsMinInterval_3,
         fresh.ABinterstitialsMinInterval_3);
    take("ABinterstitialsMinInterval_4", merged.ABinterstitialsMinInterval_4,
         fresh.ABinterstitialsMinInterval_4);
    take("interstitialsMinInterval", merged.interstitialsMinInterval,
         fresh.interstitialsMinInterval);
    take("interstitialsMinIntervalMulti", merged.interstitialsMinIntervalMulti,
         fresh.interstitialsMinIntervalMulti);
    take("interstitialsMinPlay", merged.interstitialsMinPlay, fresh.interstitialsMinPlay);
    take("videosEnabled", merged.videosEnabled, fresh.videosEnabled);
    take("multiplayerEnabled", merged.multiplayerEnabled, fresh.multiplayerEnabled);
    take("mailInviteEnabled", merged.mailInviteEnabled, fresh.mailInviteEnabled);
    take("newVersion", merged.newVersion, fresh.newVersion);
    take("admobCPC", merged.admobCPC, fresh.admobCPC);
    take("rematchMaxDiff", merged.rematchMaxDiff, fresh.rematchMaxDiff);
    take("rematchPercent", merged.rematchPercent, fresh.rematchPercent);
    take("emailBatchInterval", merged.emailBatchInterval, fresh.emailBatchInterval);
    take("isWatchAndEarnEnable", merged.isWatchAndEarnEnable, fresh.isWatchAndEarnEnable);
    take("isWatchAndContinueEnable", merged.isWatchAndContinueEnable,
         fresh.isWatchAndContinueEnable);
    take("isWatchAndMultiplyEnable", merged.isWatchAndMultiplyEnable,
         fresh.isWatchAndMultiplyEnable);
    take("watchAndEarnReward", merged.watchAndEarnReward, fresh.watchAndEarnReward);
    keep("countryCode", merged.countryCode);
    keep("countryName", merged.countryName);
    take("versionCode", merged.versionCode, fresh.versionCode);

    const bool noted = isReady;
    // The comparisons must come before the assignment below, which overwrites the old values.
    const bool skusDiffer = noted && merged.skus != skus;
    const bool exitAppsDiffer = noted && merged.exitApps != exitApps;
    const bool offersDiffer = noted && merged.freeOffers != freeOffers;
    const bool videosDiffer = noted && merged.videosEnabled != videosEnabled;
    // Rooms have no equality operator, so the presence of the key decides: a reply with the same
    // rooms as before still raises the event.
    const bool roomsArrived = noted && data["gameTypes"].present();
    *this = std::move(merged);
    // The events come after the assignment, so a handler that reads the settings finds the new
    // values, and finds them complete.
    if (skusDiffer) skusChanged.raise();
    if (offersDiffer) offersChanged.raise();
    if (exitAppsDiffer) exitAppsChanged.raise();
    if (videosDiffer) videoSettingsChanged.raise();
    if (roomsArrived) modes::MultiplayerConnection::MultiPlayerSettingsReceived.raise();
}

// Builds the fields as a list of pairs instead of a map, because "cars[]" may occur several times
// and the order is kept.
std::vector<std::pair<std::string, std::string>> SyncedData::FormData(SyncType syncType) {
    using DC = DataController;
    std::string name = DC::playerName();
    // The made-up name goes only into this form and is not stored, so a player without a name may
    // be sent under a different number next time.
    if (name.empty()) name = "Rider " + std::to_string(Random::range(1000, 100000));
    std::vector<std::pair<std::string, std::string>> form{
        {"user_id", std::to_string(DC::user_id())},
        {"pass", DC::pass()},
        {"uuid", DC::deviceUniqueIdentifier()},
        {"sync_type", enumName(syncType)},
        {"name", name},
        {"level", std::to_string(DC::playerLevel())},
        {"viplevel", std::to_string(DC::playerVipLevel())},
        {"wins", std::to_string(DC::wins())},
        {"token", DC::pushToken()},
        {"launchcount", std::to_string(DC::launchCount())},
        {"coins", std::to_string(DC::coins())},
        {"purchased_skus", DC::purchasedSKUS()},
        {"offer_app_completed", DC::offerAppCompleted()},
        {"tickets", std::to_string(DC::tickets())},
    };
    // Without an application controller the form simply carries no cars.
    if (const Ref<ApplicationController> application = ApplicationController::instance()) {
        for (const CarData& car : application->cars) {
            // One field for each purchased car: two cars give two "cars[]" entries, and none gives
            // no entry.
            if (car.isPurchased()) form.emplace_back("cars[]", car.model);
        }
    }
    form.insert(form.end(), {
                                {"minigame_spin_count", std::to_string(DC::miniGameSpinCount())},
                                {"ad_impressions", std::to_string(DC::adImpressions())},
                                {"ad_clicks", std::to_string(DC::adClicks())},
                                {"referrer", DC::referrer()},
                                {"language", engine::Localization::currentLanguageCode()},
                                {"version", std::to_string(syncVersion)},
                                {"quality", std::to_string(DC::qualityLevel())},
                                {"coin_transactions", DC::latestCointransactions()},
                            });
    return form;
}

namespace {

/// The settings are stored once they have been taken in; the pass goes to its own file, and never
/// into the log.
void takeSyncReply(SyncedData& settings, SyncType syncType, const JsonReader& answer) {
    // A USER sync leaves the settings alone even if the reply has some. The merge comes before the
    // caching, so settings that throw never replace the good ones in the cache; the account part
    // below is then skipped as well.
    if (syncType != SyncType::USER && answer["settings"].present()) {
        settings.SetValuesWithObject(answer["settings"]);
        cachedSettings.set(engine::dumpJson(answer["settings"].json()));
    }
    // Only ALL and USER go on to the account; ALL is the one kind that does both parts.
    if (syncType == SyncType::SETTINGS) return;
    // A reply without "userID" reads as 0 and leaves the stored id as it is.
    if (const int userID = answer.get<int>("userID", 0); userID > 0) {
        if (!DataController::contactsSynced()) DataController::contactsSynced(true);
        // The event marks a real change of player, so a reply that repeats the stored id raises
        // nothing. The id is stored first, for handlers that read it back.
        if (userID != DataController::user_id()) {
            DataController::user_id(userID);
            SyncedData::userIDChanged.raise();
        }
    }
    if (answer["pass"].present()) DataController::pass(answer.get<std::string>("pass"));
}

}  // namespace

// The routine uses this object again after its wait, so the object must stay alive and in place
// until the routine ends. `isSyncing` is set here but not tested, so keeping two syncs apart is up
// to the caller.
Routine SyncedData::SyncWithWebEnumerator(SyncType syncType) {
    isSyncing = true;
    // The form is filled before the wait and shows the player as of the post, not as of the reply.
    const engine::HttpRequest request =
        engine::Http::post(Utilities::gameServer() + "/cmd/sync", FormData(syncType));
    co_await request.finished();
    if (const engine::HttpReply& reply = request.reply(); !reply.ok()) {
        Log::warning("the sync failed: {}", reply.error);
    } else if (const auto json = engine::parseJson(reply.body); !json || json->is_null()) {
        // Reached both for a body that does not parse and for a bare JSON null.
        Log::warning("gecersiz settings datasi");
    } else {
        try {
            takeSyncReply(*this, syncType, JsonReader{*json, "the sync's reply"});
        } catch (const engine::DataError& failure) {
            // Steps finished before the failure stand: with good settings and a malformed
            // "userID", the settings are already merged and cached.
            Log::warning("{}", failure.what());
        }
    }
    // The failed request, the unusable body and the bad data all come through here; otherwise
    // `WaitAndSync` would wait for ever.
    isSyncing = false;
}

// Starts no sync, whatever kind is passed. It returns at once when none is running, and otherwise
// looks every half second, so it may notice the end up to that much late.
Routine SyncedData::WaitAndSync(SyncType) {
    while (isSyncing) co_await seconds(0.5f);
}

}  // namespace app
