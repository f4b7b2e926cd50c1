#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine {
class JsonReader;
}

namespace app {

/// Another app, promoted in the exit dialog and on the billboard.
struct ExitApp {
    std::string image, icon;  // addresses of pictures
    double cpi = 0;
    std::string name, url;

    bool operator==(const ExitApp&) const = default;
};

/// A room of the online duels.
struct MultiPlayerGameType {
    int RoomID = 0;
    std::string Name;
    LevelType Level = LevelType::Village;
    int VipLevel = 0;  // that opens the room
    int TargetPoint = 0;
    int TargetDistance = 0;  // km
    int Bet = 0;             // coins
    engine::Color Color;     // of the title
    int Online = 0;          // the number of players shown
};

struct Promotion {
    std::string id, imageURL;
    int coins = 0, tickets = 0;
    int duration = 0;      // seconds
    std::string carModel;  // empty for none
    bool noAD = false;
    std::string SKU, oldSKU, price, oldPrice;
    std::string marketURL;  // empty for a purchase

    /// The platform's price when it is known, else the promotion's own.
    std::string getPrice() const;
    std::string getOldPrice() const;
    /// Whether the player has been shown it.
    bool isPromoted() const;
    void isPromoted(bool shown) const;
};

struct StarterPackData {
    int duration = 0;  // seconds
    int coins = 0, tickets = 0;
    std::string carModel, price, oldPrice;
};

NAMED_ENUM(FreeOfferType, FBLIKE, SIGNIN, RATE, APP, MAIL, VIDEO, TWITTER)

struct FreeOfferData {
    FreeOfferType offerType = FreeOfferType::FBLIKE;
    int coins = 0;
    double revenue = 0;
    std::string appName, appPackage, appLink, appIcon;

    static inline Static<bool> offerSigninStarted, offerFacebookStarted, offerTwitterStarted,
        offerRateStarted, offerMailStarted;

    /// The player went off to do it.
    bool offerStarted() const;
    void offerStarted(bool started) const;
    /// It has been paid. Mail and video offers never are, for good.
    bool offerCompleted() const;
    void offerCompleted(bool completed) const;

    bool operator==(const FreeOfferData&) const = default;
};

NAMED_ENUM(SyncType, ALL, USER, SETTINGS)

/// The values that the game server may change without an update of the game.
struct SyncedData {
    std::vector<ExitApp> exitApps;
    std::vector<MultiPlayerGameType> gameTypes;
    std::vector<Promotion> promotions;
    std::optional<StarterPackData> starterPack;
    std::vector<FreeOfferData> freeOffers;
    std::vector<std::string> skus;
    // Seconds between interstitials: by A/B group, outside the groups, and after a duel.
    int ABinterstitialsMinInterval_1 = 0, ABinterstitialsMinInterval_2 = 0,
        ABinterstitialsMinInterval_3 = 0, ABinterstitialsMinInterval_4 = 0;
    int interstitialsMinInterval = 0, interstitialsMinIntervalMulti = 0;
    int interstitialsMinPlay = 0;  // races before the first
    bool videosEnabled = false, multiplayerEnabled = false, mailInviteEnabled = false;
    bool newVersion = false;
    float admobCPC = 0;
    float rematchMaxDiff = 0, rematchPercent = 0;
    int emailBatchInterval = 0;
    bool isWatchAndEarnEnable = true, isWatchAndContinueEnable = true,
         isWatchAndMultiplyEnable = true;
    int watchAndEarnReward = 500;  // coins
    std::string countryCode, countryName;
    int versionCode = 0;

    bool isReady = false;    // the start-up load is over
    bool isSyncing = false;  // a sync waits for its reply

    static inline Event<> skusChanged, offersChanged, exitAppsChanged, campaignsChanged,
        videoSettingsChanged, userIDChanged, settingsReady;

    /// The settings that the game ships with, from assets/: what a scene gives before `Init`.
    static SyncedData shipped();
    /// Merges the settings cached by an earlier sync, unless they are for an older version.
    void Init();
    /// Merges settings given as JSON: a missing list, record or text stays as it is, and a missing
    /// number or switch goes back to its default above. Bad data throws, and changes nothing.
    void SetValuesWithObject(const engine::JsonReader& data);

    /// This edition never syncs by itself.
    void SyncWithWeb(SyncType) {}
    static std::vector<std::pair<std::string, std::string>> FormData(SyncType syncType);
    /// Posts the form to the game server and takes in the reply.
    Routine SyncWithWebEnumerator(SyncType syncType);
    /// Waits for the sync in progress.
    Routine WaitAndSync(SyncType syncType);
};

}  // namespace app
