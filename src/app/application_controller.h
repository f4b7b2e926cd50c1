#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/car_data.h"
#include "app/enums.h"
#include "app/store_data.h"
#include "app/synced_data.h"
#include "engine/prelude.h"

namespace engine::render {
class Texture;
}

namespace app {

struct CountryData {
    std::string name;  // in English; the player reads the term whose key is `code`
    std::string code;  // "DE"
    std::shared_ptr<render::Texture> flag;
};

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
    static inline Static<bool> inventoryReady;
    static inline Event<> profileChanged, pricesChanged;

    /// Fills the four catalogues from assets/.
    void loadCatalogues();

    /// The first bike for an unknown model.
    static CarData& getCarWithModel(std::string_view model);
    /// None for an unknown code.
    const CountryData* getCountryFromCode(std::string_view code) const;
    /// The name of the furthest open map, and the id of its current race.
    std::string GetLastUnlockedArea() const;
    std::string GetLastUnlockedRace() const;
    /// 1411 for an install of version 1.4.11; 0 when unknown.
    static int GetFirstLaunchBuildVersionIntValue();
    /// Village, by day, a career race on one-way roads.
    static void resetRaceChoice();
    static void userProfileChanged() { profileChanged.raise(); }

    void queryInventory();
    /// Asks the platform's store again while it has not answered.
    bool checkIfInventoryReady();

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
};

}  // namespace app
