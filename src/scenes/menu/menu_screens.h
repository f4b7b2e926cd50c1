#pragma once

#include "engine/prelude.h"

namespace menus {
class GarageController;
class MenuController;
class SharedMenusController;
}  // namespace menus

namespace scenes {

/// What the screens of the menu share: the canvas they stand on, and the menu that runs them.
struct MenuParts {
    Node& canvas;
    menus::MenuController& menu;
};

/// The road behind the home screen with the bike that rolls along it, and the showroom.
void buildMenuWorld(Node& root, menus::MenuController& menu, menus::GarageController& garage);
menus::SharedMenusController& buildTopBar(MenuParts parts);
/// Gives the home panel, which the top bar switches.
Node& buildHomeScreen(MenuParts parts);
void buildGarageScreen(MenuParts parts, menus::GarageController& garage);
void buildRideScreens(MenuParts parts);
void buildSettingsScreen(Node& root);
void buildMenuOverlays(Node& root);
/// The garage's photo screen, over the garage.
void buildPhotoScreen(MenuParts parts);

}  // namespace scenes

namespace scenes::glyph {
inline constexpr const char* rider = "\ue7fd";
inline constexpr const char* bike = "\ue91b";
inline constexpr const char* garage = "\ue91b";
inline constexpr const char* road = "\ue87a";
inline constexpr const char* police = "\ue32a";
inline constexpr const char* daily = "\ue878";
inline constexpr const char* services = "\ue021";
inline constexpr const char* privacy = "\ue8e8";
inline constexpr const char* games = "\ue5c3";
inline constexpr const char* exit = "\ue879";
inline constexpr const char* share = "\ue80d";
inline constexpr const char* camera = "\ue412";
inline constexpr const char* previous = "\ue5cb";
inline constexpr const char* next = "\ue5cc";
inline constexpr const char* paint = "\ue40a";
inline constexpr const char* decal = "\ue41d";
inline constexpr const char* upgrade = "\ue8e5";
inline constexpr const char* tire = "\ue019";
inline constexpr const char* heart = "\ue87d";
inline constexpr const char* flag = "\ue153";
inline constexpr const char* leaderboard = "\ue24b";
inline constexpr const char* trophy = "\ue838";
inline constexpr const char* quests = "\ue85d";
inline constexpr const char* check = "\ue5ca";
inline constexpr const char* cases = "\ue8f6";
inline constexpr const char* calendar = "\ue916";
inline constexpr const char* online = "\ue7fb";
inline constexpr const char* boss = "\ue80e";
inline constexpr const char* rate = "\ue8d0";
inline constexpr const char* like = "\ue8dc";
inline constexpr const char* gameOffer = "\ue30f";
inline constexpr const char* gangs = "\ue80e";
}  // namespace scenes::glyph
