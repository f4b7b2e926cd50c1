#pragma once

#include <string>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"
#include "menus/navigation/menu_controller.h"
#include "support/game_test.h"

/// The game on a fresh data folder, in its menu, as a player who has seen the intro finds it.
class MenuTest : public GameTest {
protected:
    explicit MenuTest(Options options = {}) : GameTest(std::move(options)) {}

    void SetUp() override {
        Prefs::setInt("scenarioVideo", 0);
        boot();
        step(2.5);  // until the logo's splash has faded from over the menu
    }

    /// Today's reward of the login calendar is taken, so that it does not open at the start.
    /// The simulated clock starts on 1 March 2026.
    static void calendarCollectedToday() { Prefs::setString("nextLoginBonusDate", "2026-03-02"); }

    /// The home screen of a player of the online duels' level, with the first bike, past the
    /// intro and today's calendar.
    void bootAsDuelPlayer() {
        Prefs::setInt("scenarioVideo", 0);
        Prefs::setFloat("playerLevel", 9.5f);
        Prefs::setString("lastSelectedCarModel", "honda_pcx_125");
        calendarCollectedToday();
        boot();
        step(2.5);
    }

    static std::string menuState() { return enumName(*menus::MenuController::menuState); }

    /// Whether a control bound to that handler, and carrying that word, can be pressed now.
    bool canPress(const std::string& handler, const std::string& word = {}) {
        for (const auto& control : controls()) {
            if (control.handler != handler) continue;
            if (word.empty() || control.text == word ||
                control.path.find(word) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    void escape() {
        tap(engine::Key::Escape);
        frames(2);
    }

    /// The first bike of the catalogue bought in the garage, from the home screen.
    void buyFirstBike() {
        press("MenuController.buttonGarageClicked");
        closeAnyAd();
        press("GarageController.buttonBuyClicked");
    }

    /// The editor draws its own interstitial on the way into the garage.
    void closeAnyAd() {
        if (canPress("NativeIntersititialAd.OnBtnClickListener", "BtnClose")) {
            press("NativeIntersititialAd.OnBtnClickListener", "BtnClose");
        }
    }

    static const app::CarData& firstBike() {
        return app::ApplicationController::instance()->cars.front();
    }
};
