#pragma once

#include <string>
#include <vector>

#include "app/car_data.h"
#include "app/enums.h"
#include "app/store_data.h"
#include "app/synced_data.h"
#include "engine/prelude.h"
#include "engine/ui/sprite.h"
#include "modes/racing/race_data.h"
#include "services/bridge/records.h"

namespace engine::render {
class Texture;
}

namespace app {

struct CountryData {
    std::string name;  // in English; the player reads the term whose key is `code`
    std::string code;  // "DE"
    ui::Sprite flag;
};

/// Reads and checks a country list: each with a name, a code of two capitals that no other has,
/// and a flag staged beside the program.
std::vector<CountryData> readCountries(const engine::JsonReader& list);

/// The kept object that holds the catalogues, does the start-up work and carries one scene's
/// choices to the next.
class ApplicationController : public SceneSingleton<ApplicationController> {
public:
    std::vector<CarData> cars;
    SyncedData syncedData;
    StoreData storedata;
    std::vector<CountryData> countries;

    // The race being set up or run
    static inline Static<GameType> currentGameType{GameType::Racing};
    static inline Static<LevelType> currentLevelType{LevelType::Village};
    static inline Static<WeatherType> currentWeatherType{WeatherType::Day};
    static inline Static<LaneType> currentLaneType{LaneType::Oneway};
    static inline Static<std::string> playerCar;  // a model id
    static inline Static<std::shared_ptr<render::Texture>> playerCarPhoto;

    /// Which screen "mainmenu" opens next; it clears the flag that it follows.
    static inline Static<bool> shouldForwardToGarage, shouldForwardToMap, shouldForwardToRaces,
        shouldForwardToMultiplayer, shouldForwardToStore, shouldForwardToRooms;

    static inline Static<bool> isLoggedIn;  // to the platform's game services
    static inline Static<bool> didInitExecute, inventoryReady;
    static inline Event<> profileChanged, pricesChanged;

    /// The version that the first launch notes, for the map's locks and the menu.
    static constexpr const char* firstLaunchVersion = "1.4.11";

    /// Fills the bikes, the shipped settings and the countries from assets/.
    void loadCatalogues();

    /// The first bike for an unknown model.
    static CarData& getCarWithModel(std::string_view model);
    /// None for an unknown model.
    static CarData* findCarWithModel(std::string_view model);
    /// None for an unknown code.
    const CountryData* getCountryFromCode(std::string_view code) const;
    /// The name of the furthest open map of the career, and the id of its furthest open race; the
    /// first map's when none is open.
    static std::string GetLastUnlockedArea(const std::vector<modes::Maps>& maps);
    static std::string GetLastUnlockedRace(const std::vector<modes::Maps>& maps);
    /// 1411 for an install of version 1.4.11; 0 when unknown.
    static int GetFirstLaunchBuildVersionIntValue();
    /// Village, by day, a career race on one-way roads.
    static void resetRaceChoice();
    static void userProfileChanged() { profileChanged.raise(); }

    // The platform's store and quests

    void queryInventory();
    /// Asks the platform's store again while it has not answered.
    bool checkIfInventoryReady();
    /// Stores the prices, tells the screens, and consumes what was bought.
    void queryInventorySucceeded(const std::vector<services::Purchase>& purchases,
                                 const std::vector<services::SkuInfo>& skuInfos);
    void trackSucceededPurchase(const services::Purchase& purchase);
    /// Pays the first reward that the milestone names, and says so in the popup.
    void questClaimed(const services::QuestMilestone& milestone);
    void pushRegistrationComplete(const std::string& token);

    // The publisher's SDK shows the ads of this edition, so these four hooks are idle.
    static void displayBanner() {}
    static void hideBanner() {}
    static void cacheInterstitial() {}
    static void displayInterstitial() {}
    /// Tells the player that there is no video to watch.
    static void displayRewarded();

private:
    /// Keeps the first copy, which then loads the remote settings.
    void awake() override;
    /// The A/B tests and the analytics' start, before anything is recorded.
    static void setUpAnalytics();
    void onEnable() override;
    /// The one-time start-up work.
    void start() override;
    void countLaunch();
    void numberCatalogue();
    /// Once the popup exists, tells the player that the saved game could not be read.
    Routine tellOfDamagedSave();
};

}  // namespace app
