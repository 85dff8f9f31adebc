#pragma once
#include <SDL.h>
#include <memory>
#include <optional>
#include <string>

#include "platform/input/KeyCode.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/SdlLibrary.hpp"

namespace platform {

// The game's window on a desktop: it shows the scene (SceneRenderer) and gives the game the
// phone's input from the desktop's. The left mouse button is the finger (press, drag and
// release reach the widgets and the on-screen joystick as a finger's do), the keyboard's keys
// are the phone's keys (Escape is Back), and closing the window asks the game to quit.
class GameWindow {
public:
    // Opens a window of width × height pixels, loading SDL when it is the first to need it;
    // check open() (error() says why not, SDL's library missing included).
    GameWindow(const std::string& title, int width, int height);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool open() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    SceneRenderer& scene() { return *scene_; }
    SDL_Window* window() const { return window_; }

    // Hands every desktop event waiting to the game's input; false once the window was closed.
    bool pumpEvents();
    // Handles one desktop event (pumpEvents does this for each).
    void handle(const SDL_Event& event);
    bool closed() const { return closed_; }

    // Draws the scene and shows it.
    void present();

    // Whether this machine has a display to show a window on (DISPLAY or WAYLAND_DISPLAY set).
    static bool displayAvailable();
    // The phone's key for a desktop key, if it has one.
    static std::optional<KeyCode> keyFor(SDL_Keycode key);

private:
    const SdlLibrary* sdl_; // null when SDL could not be loaded
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::string error_;
    bool closed_ = false;
    bool videoStarted_ = false;
};

} // namespace platform
