#pragma once

#include "engine/prelude.h"
#include "modes/racing/race_data.h"

namespace race {
class AIController;
}

namespace modes {

/// The kept object that holds the catalogue of races, the player's choice among them and the
/// career's progress.
class RacingController : public SceneSingleton<RacingController>, public RaceCatalogue {
public:
    explicit RacingController(RaceCatalogue catalogue = RaceCatalogue::load())
        : RaceCatalogue(std::move(catalogue)) {}

    int currentMapId = 0;
    int currentBonusDay = 1;  // from 1
    app::RacingType currentRacingType = app::RacingType::NormalRacing;
    RaceData customizedRace;
    int lastPlayedRaceID = 0;  // the map's `lastRaceId` when the last race ended

    Maps& currentMap() { return maps.at(std::size_t(currentMapId)); }
    // Each of these gives none when there is no such thing.
    RaceData* currentRace();
    RaceData* getRaceData(int id);
    Maps* getMapFromLevelType(app::LevelType type);
    RacerData* getRacerDataFromName(RacerLabels label);
    RacerData* getPlayerData() { return getRacerDataFromName(RacerLabels::Player); }
    race::AIController* getAiControllerForRacer(RacerLabels label);

    /// Also reads that map's progress afresh.
    void setCurrentMap(int id);
    /// Records the win of the current race and opens what follows. False after a map's last race.
    bool setToNextRace();
    /// Reads every map's progress afresh, as after the player's data was replaced.
    void loadProgress();

private:
    void awake() override;
    void repairProgress();
};

}  // namespace modes
