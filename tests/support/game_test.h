#pragma once

#include <gmock/gmock.h>

#include "engine/platform/prefs.h"
#include "engine/prelude.h"
#include "tools/driver.h"

/// The whole game on a fresh data folder, played through the driver: set preferences, `boot`, and
/// play. An error in the log fails the test.
class GameTest : public testing::Test, public tools::Driver {
protected:
    using Prefs = engine::Prefs;

    /// The save has been through the controls lesson and its cards, which a test of them undoes.
    explicit GameTest(Options options = {}) : Driver(std::move(options)) { skipTutorial(); }
    ~GameTest() override;

    /// Starts the game, and steps until `scene` has had its first frames.
    void boot(const std::string& scene = "mainmenu");
    /// Steps until that scene is the loaded one and has started; fails the test if it never is.
    void awaitScene(const std::string& scene, double limitSeconds = 10);
    /// Draws the screen into the folder that VELOCREST_PICTURES names, if it names one, to be
    /// looked at.
    void keepPicture(const std::string& name);

public:
    static void skipTutorial();
    static void restoreTutorial();
};
