#pragma once
#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/Math.hpp"
#include "platform/render/SdlLibrary.hpp"

namespace platform {

// A picture in memory with SDL's software renderer on it: what the window shows, drawn
// without a display (for screenshots and tests), and saved as a PNG file.
class OffscreenPicture {
public:
    // Loads SDL when it is the first to need it; check renderer().
    OffscreenPicture(int width, int height);
    ~OffscreenPicture();
    OffscreenPicture(const OffscreenPicture&) = delete;
    OffscreenPicture& operator=(const OffscreenPicture&) = delete;

    // Null when the picture could not be made (see error()).
    SDL_Renderer* renderer() const { return renderer_; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The pixel at (x, y), origin top-left; outside the picture: transparent black.
    Color32 pixel(int x, int y) const;

    // Writes the picture as a PNG; false, with the reason in why, when it cannot.
    bool savePng(const std::filesystem::path& file, std::string& why) const;

private:
    const SdlLibrary* sdl_; // null when SDL could not be loaded
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

} // namespace platform
