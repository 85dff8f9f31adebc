/*
 * Opens an SDL window with a renderer and a scene on it, and translates desktop events into
 * ScriptedInput calls. The constructor stops at the first step that fails, leaving the later
 * members null and the reason in error_; the destructor undoes just the steps that succeeded. A
 * running game calls pumpEvents() for input and present() for output, and both do no work without
 * a renderer. A close request is only recorded in closed_, and the caller decides when to end.
 */
#include "platform/render/GameWindow.hpp"

#include <cstdlib>
#include <utility>

#include "platform/input/ScriptedInput.hpp"

namespace platform {

GameWindow::GameWindow(const std::string& title, int width, int height) : sdl_(SdlLibrary::load()) {
    if (!sdl_) {
        error_ = "cannot open a window: " + SdlLibrary::failure();
        return;
    }
    if (sdl_->InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("cannot open a window: ") + sdl_->GetError();
        return;
    }
    // Remembered apart from window_, because the video subsystem must be shut down even when
    // creating the window fails.
    videoStarted_ = true;
    window_ = sdl_->CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + sdl_->GetError();
        return;
    }
    renderer_ = sdl_->CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to drawing on the CPU where no accelerated renderer can be made.
    if (!renderer_) renderer_ = sdl_->CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("cannot draw in the window: ") + sdl_->GetError();
        return;
    }
    // Made last, so it exists exactly when open() is true; scene() dereferences it and must not be
    // called otherwise.
    scene_ = std::make_unique<SceneRenderer>(renderer_);
}

GameWindow::~GameWindow() {
    // The scene was given renderer_, so it goes first; left to the member destructors, it would
    // outlive the renderer.
    scene_.reset();
    if (renderer_) sdl_->DestroyRenderer(renderer_);
    if (window_) sdl_->DestroyWindow(window_);
    if (videoStarted_) {
        sdl_->QuitSubSystem(SDL_INIT_VIDEO);
        // Nothing else of SDL in use: let go of all it holds (its message-bus connection too).
        if (sdl_->WasInit(SDL_INIT_EVERYTHING) == 0) sdl_->Quit();
    }
}

bool GameWindow::displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (wayland && *wayland);
}

std::optional<KeyCode> GameWindow::keyFor(SDL_Keycode key) {
    // These ranges rely on KeyCode listing letters, digits and F1 to F12 consecutively, as SDL
    // does: SDLK_c is SDLK_a + 2 and becomes KeyCode::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    static const std::pair<SDL_Keycode, KeyCode> keys[] = {
        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab},       {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},     {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space},         {SDLK_DELETE, KeyCode::Delete}, {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},      {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_HOME, KeyCode::Home},           {SDLK_END, KeyCode::End},       {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_PAGEDOWN, KeyCode::PageDown},   {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl},   {SDLK_RCTRL, KeyCode::RightControl}, {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
    };
    // Several desktop keys may share one code, as Return and the keypad's Enter do; a key not
    // listed gives nullopt and is ignored by handle().
    for (const auto& [sdl, code] : keys) {
        if (sdl == key) return code;
    }
    return std::nullopt;
}

// Mouse events need an open window, since their position is converted through scene_; key and
// close events do not touch it.
void GameWindow::handle(const SDL_Event& event) {
    auto canvas = [this](int x, int y) {
        // Window coordinates to the renderer's output (they differ on high-density screens).
        float fx = static_cast<float>(x);
        float fy = static_cast<float>(y);
        int ww = 0, wh = 0, ow = 0, oh = 0;
        sdl_->GetWindowSize(window_, &ww, &wh);
        // With a window 800 wide and an output of 1600, x = 100 becomes 200. If either size cannot
        // be read, the window coordinates are used unscaled.
        if (renderer_ && sdl_->GetRendererOutputSize(renderer_, &ow, &oh) == 0 && ww > 0 && wh > 0) {
            fx *= static_cast<float>(ow) / static_cast<float>(ww);
            fy *= static_cast<float>(oh) / static_cast<float>(wh);
        }
        scene_->measure();
        return scene_->toCanvas({fx, fy});
    };
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        break;
    case SDL_MOUSEMOTION:
        ScriptedInput::moveMouse(canvas(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL numbers the middle button 2 and the right one 3, while the input here takes right as
        // 1 and middle as 2; further buttons are dropped.
        const int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1
                           : event.button.button == SDL_BUTTON_MIDDLE                                        ? 2
                                                                                                             : -1;
        if (button < 0) break;
        // The pointer is moved first, so the press or release happens at the event's own position
        // even if no motion event preceded it.
        ScriptedInput::moveMouse(canvas(event.button.x, event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) ScriptedInput::pressMouse(button);
        else ScriptedInput::releaseMouse(button);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key sends repeated key-down events; only the first may count as a press.
        if (event.key.repeat) break;
        const std::optional<KeyCode> key = keyFor(event.key.keysym.sym);
        if (!key) break;
        if (event.type == SDL_KEYDOWN) ScriptedInput::pressKey(*key);
        else ScriptedInput::releaseKey(*key);
        break;
    }
    default:
        break;
    }
}

bool GameWindow::pumpEvents() {
    // Draining the queue goes on after a close event, so input queued behind it is still delivered
    // before false is returned.
    if (!renderer_) return !closed_;
    SDL_Event event;
    while (sdl_->PollEvent(&event)) handle(event);
    return !closed_;
}

void GameWindow::present() {
    if (!renderer_) return;
    scene_->draw();
    sdl_->RenderPresent(renderer_);
}

} // namespace platform
