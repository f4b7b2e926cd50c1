#include "support/look_walk.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "engine/platform/files.h"
#include "engine/platform/localization.h"
#include "engine/platform/prefs.h"
#include "engine/prelude.h"

tools::Driver::Options LookWalk::optionsFor(int width, int height, engine::Platform platform) {
    tools::Driver::Options options;
    options.engine.width = width;
    options.engine.height = height;
    options.engine.platform = platform;
    return options;
}

LookWalk::LookWalk(int width, int height, std::string language, engine::Platform platform,
                   const std::function<void()>& prepare)
    : menu(optionsFor(width, height, platform)),
      width(width),
      height(height),
      language(std::move(language)) {
    engine::Prefs::setInt("scenarioVideo", 0);
    engine::Prefs::setString("language", this->language);
    if (prepare) prepare();
    menu.start("mainmenu");
    menu.stepUntil([] { return Scene::name() == "mainmenu"; }, 10);
    menu.step(2.5);  // until the logo's splash has faded from over the menu
}

void LookWalk::look(const std::string& screen) {
    menu.step(0.6);
    // A text meets a control that can be tapped now, and the part of the screen that the text
    // belongs to can be tapped too: the screen behind an open panel lies under it by design.
    std::set<std::string> controls, live;
    const auto part = [](const std::string& path) {
        return path.substr(0, path.find('/', path.find('/') + 1));
    };
    for (const auto& control : menu.controls()) {
        controls.insert(control.path);
        live.insert(part(control.path));
    }
    for (const auto& text : menu.texts()) {
        const std::string said = screen + ": " + text.path + " \"" + text.text + "\"";
        if (!text.fits) unfit.push_back(said);
        // The publisher's ads stand over the game where the publisher puts them, each with its
        // own way to close it.
        if (!live.contains(part(text.path)) || text.path.starts_with("Canvas/native")) continue;
        for (const std::string& other : text.overlaps) {
            if (controls.contains(other) && !text.path.starts_with(other + "/")) {
                covered.push_back(said + " meets " + other);
            }
        }
    }
    const char* folder = std::getenv("VELOCREST_PICTURES");
    if (!folder) return;
    const auto file = std::filesystem::path{folder} /
                      fmt::format("{}_{}_{}x{}.png", screen, language, width, height);
    EXPECT_TRUE(engine::writeFile(file, menu.picture().encodePng())) << file;
}

void LookWalk::escape() {
    menu.tap(engine::Key::Escape);
    menu.step(0.6);
}

std::vector<std::string> shippedLanguages() {
    std::vector<std::string> names;
    for (const auto& language : engine::Localization::languages()) names.push_back(language.name);
    return names;
}

void expectEveryTextFits(const std::function<std::vector<std::string>(int width, int height,
                                                                      const std::string&)>& walk) {
    const std::vector<std::string> languages = shippedLanguages();
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2560, 1080}}) {
        for (const std::string& language : languages) {
            EXPECT_THAT(walk(width, height, language), testing::IsEmpty())
                << language << " " << width << "x" << height;
        }
    }
}
