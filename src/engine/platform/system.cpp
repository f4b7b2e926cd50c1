/*
 * Keeps what the engine knows of its surroundings: the edition, the device, the surface size and
 * the wish to quit. `System::open` chooses between a simulated device, given at once, and the real
 * one, measured when `device` is first called and then kept. `quit` merely sets a flag for others
 * to read.
 */
#include "engine/platform/system.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

struct State {
    Platform platform = Platform::android;
    bool simulated = true, quitting = false;
    std::optional<Device> device;
    int width = 1280, height = 720;
};

Static<State> state;

// SDL lists the languages with the preferred one first. The list is ours to free, and a missing
// one means "en".
std::string systemLanguageCode() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales{SDL_GetPreferredLocales(), SDL_free};
    return locales && locales->language ? locales->language : "en";
}

Device measureDevice() {
    const auto kilohertz = readFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    Device device{.model = "Desktop", .operatingSystem = SDL_GetPlatform()};
    device.languageCode = systemLanguageCode();
    device.memoryMegabytes = SDL_GetSystemRAM();
    device.processorCount = SDL_GetCPUCount();
    // The system file counts in kilohertz: 2400000 gives 2400 MHz. Where it is absent or is no
    // number, 2000 MHz is assumed.
    device.processorMegahertz = parseInt(kilohertz.value_or("")).value_or(2'000'000) / 1000;
    // OpenGL ES cannot tell how much memory a card has, and any real one has enough.
    const bool software = Window::isSoftwareRenderer();
    device.graphicsMemoryMegabytes = software ? 0 : 2048;
    device.shaderLevel = software ? 30 : 50;
    return device;
}

}  // namespace

int Screen::width() {
    return state->width;
}
int Screen::height() {
    return state->height;
}

// Neither side goes below 1, so `Screen::aspect` never divides by zero.
void Screen::resize(int width, int height) {
    state->width = std::max(width, 1);
    state->height = std::max(height, 1);
}

Platform System::platform() {
    return state->platform;
}

const Device& System::device() {
    // Measuring asks for the renderer's name, which needs the window and its GL context, so it
    // waits until somebody wants the facts.
    if (!state->device) state->device = state->simulated ? Device{} : measureDevice();
    return *state->device;
}

void System::keepScreenAwake() {
    if (!state->simulated) SDL_DisableScreenSaver();
}

bool System::openUrl(std::string_view url) {
    // The lower-case copy serves only to compare the scheme; the address is opened as it was
    // given, since paths can depend on case.
    const std::string address{url}, lower = toLower(url);
    const bool allowed = lower.starts_with("http://") || lower.starts_with("https://") ||
                         lower.starts_with("market://");
    // Control characters are refused as well. The bytes are taken as unsigned, or those of UTF-8
    // text could count as negative and so as below a space.
    if (!allowed || std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) {
        Log::warning("refused to open an address that is not http, https or market");
        return false;
    }
    // Raised before the attempt, so listeners also hear of addresses in a simulated system and of
    // those that then fail to open.
    urlOpened.raise(address);
    if (state->simulated || SDL_OpenURL(address.c_str()) == 0) return true;
    Log::warning("cannot open {}: {}", url, SDL_GetError());
    return false;
}

void System::quit() {
    state->quitting = true;
}
bool System::isQuitting() {
    return state->quitting;
}

void System::open(Platform platform, bool simulated, Device simulatedDevice) {
    state->platform = platform;
    state->simulated = simulated;
    state->device.reset();
    if (simulated) state->device = std::move(simulatedDevice);
}

}  // namespace engine
