#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// The window with its OpenGL ES 3.0 context; a hidden one needs no display.
class Window {
public:
    /// Throws, with one sentence for the player, when there is no display or no OpenGL ES 3.
    Window(const char* title, bool visible);
    ~Window();

    /// Makes the running engine's window if it has none yet. Call it before any GL call.
    static void ensureContext();
    static bool isSoftwareRenderer();
    /// The driver's own words for its version, as "OpenGL ES 3.2 Mesa 22.3.6".
    static std::string graphicsVersion();

    void present();
    void toggleFullScreen();
    /// Tells `Screen` the window's size in pixels.
    void syncScreenSize();
    /// Pixels for each unit of the mouse's position.
    float pixelDensity() const;

private:
    struct Video {
        explicit Video(bool visible);
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace engine
