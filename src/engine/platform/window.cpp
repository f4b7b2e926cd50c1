/*
 * Starts SDL's video, makes the window and then its GL context, and answers questions about the
 * driver. The members are declared in that order because they are destroyed in reverse: context,
 * window, video. The static questions first make sure that the running engine has its window, as
 * GL answers only with a current context.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/text.h"
#include "engine/engine.h"

namespace engine {

Window::Video::Video(bool visible) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible ? "0" : "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL reads the hint when video starts, so it has to come before the init below. The override
    // priority makes a hidden window draw in memory even if the environment names another driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, visible ? nullptr : "offscreen",
                            visible ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started && !visible) {
        // Drawing in memory is for the driver and the tests, which make engine after engine: the
        // video and GL drivers are loaded once and kept, rather than loaded and dropped with each.
        static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        (void)kept;
        return;
    }
    // With no display SDL falls back to drawing into memory, where no player would see it.
    if (started && std::string_view{SDL_GetCurrentVideoDriver()} != "offscreen") return;
    // A constructor that throws gets no destructor call, so the reference just taken is given back
    // by hand.
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("There is no display to open the game's window on.");
}

Window::Video::~Video() {
    // SDL counts its users: this gives back one reference, and video stops only with the last.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const char* title, bool visible)
    : video(visible), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // The attributes apply to windows and contexts made after them, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    if (!visible) {
        // A second, lasting reference to the GL library, for the same reason as the one that
        // `Video` keeps.
        static const bool kept = SDL_GL_LoadLibrary(nullptr) == 0;
        (void)kept;
    }
    const Uint32 flags =
        visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  Screen::width(), Screen::height(), SDL_WINDOW_OPENGL | flags));
    // No context is tried without a window, so a failure of either ends in the throw below, with
    // SDL's reason.
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) {
        throw std::runtime_error(fmt::format(
            "The game needs OpenGL ES 3.0, which is not available here ({}).", SDL_GetError()));
    }
    if (!visible) return;
    SDL_SetWindowMinimumSize(window.get(), 640, 360);
    SDL_GL_SetSwapInterval(1);
    // On a dense display the surface can have more pixels than the size that was asked for.
    syncScreenSize();
}

Window::~Window() = default;

void Window::ensureContext() {
    Engine::current().window();
}

bool Window::isSoftwareRenderer() {
    ensureContext();
    const std::string name = toLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swiftshader", "software"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

std::string Window::graphicsVersion() {
    ensureContext();
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // GL gives null when it cannot answer, and a string cannot be made from that.
    return text ? text : "";
}

void Window::present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::toggleFullScreen() {
    // The desktop kind of full screen contains this bit too, so the test recognises the mode set
    // below.
    const bool isFull = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::syncScreenSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    Screen::resize(width, height);
}

// A surface 2560 pixels wide in a window of 1280 units gives 2. It relies on `syncScreenSize`
// having run since the last change of size.
float Window::pixelDensity() const {
    int width = 1;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    return float(Screen::width()) / float(width);
}

}  // namespace engine
