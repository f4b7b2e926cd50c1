/*
 * Reads back what the game shows and sounds like, and measures how fast it runs. Positions leave
 * here counted from the top left, so those of `controls` can go straight into `tap`, which turns
 * them round again. Pictures are drawn on request, while listening and measuring move the game on.
 */
#include <chrono>

#include "engine/audio/mixer.h"
#include "engine/platform/system.h"
#include "engine/prelude.h"
#include "engine/render/renderer.h"
#include "tools/driver.h"

// What the driver sees and hears of the game.

namespace tools {
namespace {

/// From the bottom left, as the UI counts, to the top left, as the driver does.
Vec2 fromTop(Vec2 pixel) {
    return {pixel.x, float(engine::Screen::height()) - pixel.y};
}

bool names(const engine::ui::ControlInfo& control, const std::string& word) {
    // An empty word fits every control. Otherwise the text or one whole name in the path must be
    // equal: "Shop" fits "Menu/Shop/Buy", but "Sho" does not.
    if (word.empty() || control.text == word) return true;
    return std::ranges::any_of(engine::split(control.path, '/'),
                               [&](const std::string& name) { return name == word; });
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

std::vector<engine::ui::ControlInfo> Driver::controls() const {
    auto found = engine::ui::reachableControls();
    for (auto& control : found) control.position = fromTop(control.position);
    return found;
}

void Driver::press(const std::string& handler, const std::string& word) {
    for (const auto& control : controls()) {
        // The first match wins, in the order the engine lists them, so a handler shared by several
        // controls needs a word to tell them apart.
        if (control.handler == handler && names(control, word)) return tap(control.position);
    }
    throw std::runtime_error(fmt::format("nothing that can be pressed calls {}{}", handler,
                                         word.empty() ? "" : " with " + word));
}

std::vector<engine::ui::TextInfo> Driver::texts() const {
    return engine::ui::visibleTexts();
}

engine::render::Bitmap Driver::picture() {
    if (!started) throw std::runtime_error("the game has not been started");
    // Draws without stepping, so taking a picture does not move the game's time.
    running->draw();
    return engine::render::readScreen();
}

engine::audio::Samples Driver::listen(double seconds) {
    auto& mixer = engine::audio::Mixer::current();
    mixer.startRecording();
    step(seconds);
    return mixer.stopRecording();
}

Driver::BenchFigures Driver::bench(double seconds) {
    if (!started) throw std::runtime_error("the game has not been started");
    BenchFigures figures;
    // Rounded to the nearest whole frame, and at least one, since the count is divided by below.
    // At 60 frames a second, 0.33 s gives 20.
    const int count = std::max(1, int(seconds * Time::targetFrameRate() + 0.5));
    double total = 0, stepping = 0;
    for (int i = 0; i < count; ++i) {
        if (rider) rider->update();
        // The clock starts after the rider has acted, so its work is not in the figures.
        const auto frameStart = std::chrono::steady_clock::now();
        running->step();
        stepping += millisecondsSince(frameStart);
        running->draw();
        // Waits for the drawing to be done, so that its cost falls in this frame's time and not in
        // a later one.
        engine::render::finish();
        const double frame = millisecondsSince(frameStart);
        total += frame;
        figures.worstFrameMs = std::max(figures.worstFrameMs, frame);
        const auto& drawn = engine::render::frameStats();
        figures.drawCalls = std::max(figures.drawCalls, drawn.drawCalls);
        figures.triangles = std::max(figures.triangles, drawn.triangles);
    }
    // A mean over the whole run, from milliseconds: 120 frames in 1500 ms give 80. One slow frame
    // hardly shows here, which is why the worst is kept apart.
    figures.fps = count * 1000.0 / total;
    figures.stepMs = stepping / count;
    return figures;
}

}  // namespace tools
