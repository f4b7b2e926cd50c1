#pragma once

// The enums that the game's folders share. Members are stored and sent by name or by number, so
// neither their spelling nor their order may change.

#include "engine/core/named_enum.h"

namespace app {

// The choice of a race

NAMED_ENUM(GameType, Missions, Racing, Police, Customizable, Multiplayer, FreeRide)
NAMED_ENUM(RacingType, NormalRacing, DailyRacing, OnlineRacing, Customized, RewardRacing)
NAMED_ENUM(LevelType, Village, Desert, City, Winter, Winter2, City2, Desert2)
NAMED_ENUM(WeatherType, Day, Evening, Night)
NAMED_ENUM(LaneType, Oneway, Twoway)
NAMED_ENUM(RaceMode, Normal, NoTraffic, NoNitro, NoCrash, Elimination, Timed, Boss)
NAMED_ENUM(RaceBonusType, None, WhenFinishInTime, WhenDoNotCrash, WhenNotUseNitro)
NAMED_ENUM(RacerLabels, Player, Racer1, Racer2, Racer3, Racer4, Racer5, Racer6, Racer7, Racer8,
           Racer9, Racer10, Racer11, Racer12, Racer13, Racer14, Racer15, Racer16, Racer17, Racer18,
           Racer19, Racer20)

/// A map's place in play order, where Winter comes before City.
constexpr int mapIdOf(LevelType level) {
    return level == LevelType::City ? 3 : level == LevelType::Winter ? 2 : int(level);
}
constexpr LevelType levelOfMapId(int mapId) {
    return LevelType(mapIdOf(LevelType(mapId)));  // the swap undoes itself
}

// The race

NAMED_ENUM(GameStatus, MENU, PAUSED, INGAME, STARTING, GAMEOVER)
NAMED_ENUM(CarStatus, BLINKING, CRASHED, SMALL_HIT, NORMAL)
NAMED_ENUM(CarType, PLAYER, OPPONENT)
/// The side of the bike on which a touching vehicle lies; NONE for the road's edge.
NAMED_ENUM(CollisionType, LEFT, RIGHT, FRONT, BACK, NONE)
NAMED_ENUM(AIType, NORMAL, SPORT, LONG, POLICE, RACER)
NAMED_ENUM(RiderType, Biker, Bobber, Racer, Rider1, Rider2, Urbanman, Rider)
NAMED_ENUM(TutorialStep, NONE, CONTROLS, HIGHSPEED, FRONTLIFT, NITRO)

// Settings

NAMED_ENUM(ControlMode, GYRO, STEERING_WHEEL, BUTTONS, JOYSTICK)
NAMED_ENUM(AccelerationMode, MANUEL, AUTO)
NAMED_ENUM(CameraMode, TOP, BACK, FRONT, HOOD, NONE)

// Menus

NAMED_ENUM(MenuState, PLAYNOWSCREEN, CARSELECT, MODESELECT, CUSTOMIZE, INGAME, MAIN_MENU,
           GANGS_MENU, FREERIDE_MENU, ONLINE_RACES_MENU, POLICE_MODE_MENU, MISSIONS_MENU,
           DAILY_RACES_MENU)
/// The occasions on which the menu trainer is asked for.
NAMED_ENUM(TrainingTypes, Scenario, Map, FreeMode, PoliceMode, CustomizableMode, OnlineMode,
           CaseOpen, Police, Upgrade, SelfMoto, Boss, NewMap, FinalRace, TheEnd, FirstMotoBuy,
           FirstRaceFromGarage, FirstRaceFromMap, ShowFirstRaceFromRaceSelect,
           FirstRaceFromRaceSelect, FirstUpgrade, OnlineRoom)
NAMED_ENUM(StoreTypes, Coin, Ticket, Free, Vip)
NAMED_ENUM(MiniGamePieceType, COIN, TICKET, CAR)
NAMED_ENUM(CoinTransactionType, UPGRADE, CARPURCHASE, PUSH, DAILYBONUS, ADPURCHASE, QUEST,
           MULTIPLAYERBET, SINGLEPLAYER, GARAGEITEM, CARUPGRADE, LEVELPURCHASE, MINIGAME,
           MULTIPLAYERWIN, PROMOTION, STARTERPACK, FREEOFFER, PURCHASE, WATCHANDEARN,
           MISSIONCOMPLETE, SAVELOADGAME)

}  // namespace app
