#pragma once

// The terms that only the menu's screens read, beside those of the game's main table.
// clang-format off
#define MENU_TERMS(X) \
    X(paint) X(decals) X(upgrades) X(tires) X(kmh) X(mph) X(traffic_right) X(traffic_left) \
    X(profile) X(yourname) X(gameservices) X(quests) X(exit) X(exitgame) X(share) X(gas_mode) \
    X(rating) X(country) X(privacywidget) X(moregameswidget)
// clang-format on
