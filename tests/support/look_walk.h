#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/system.h"
#include "tools/driver.h"

/// A walk through the menu's screens in one window shape and one language. Each `look` gathers
/// the texts that do not fit and keeps a picture of the screen in the folder that
/// VELOCREST_PICTURES names, if it names one.
class LookWalk {
public:
    /// `prepare` sets preferences before the game starts in its menu.
    LookWalk(int width, int height, std::string language,
             engine::Platform platform = engine::Platform::android,
             const std::function<void()>& prepare = {});

    void look(const std::string& screen);
    void escape();

    tools::Driver menu;
    std::vector<std::string> unfit;  // "screen: path \"text\""
    /// A text that meets a control not its own, which one of them hides: "screen: path
    /// \"text\" meets control".
    std::vector<std::string> covered;

private:
    static tools::Driver::Options optionsFor(int width, int height, engine::Platform platform);

    int width, height;
    std::string language;
};

/// The names of the languages that assets/languages/languages.json lists, so that a language added
/// there is walked with the others.
std::vector<std::string> shippedLanguages();

/// Runs `walk` in each shipped language at 4:3, 16:9 and 21:9; a text that does not fit fails the
/// test.
void expectEveryTextFits(
    const std::function<std::vector<std::string>(int width, int height, const std::string&)>& walk);
