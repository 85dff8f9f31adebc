/*
 * Pairs an SDL surface in memory with a software renderer that draws into it, so the result can be
 * read back by pixel() or written by savePng(). Both read the surface directly and need only that,
 * not the renderer.
 */
#include "platform/render/OffscreenPicture.hpp"

#include <cstring>

#include "platform/render/PngFile.hpp"

namespace platform {

OffscreenPicture::OffscreenPicture(int width, int height) : sdl_(SdlLibrary::load()), width_(width), height_(height) {
    if (!sdl_) {
        error_ = "cannot draw off-screen: " + SdlLibrary::failure();
        return;
    }
    // SDL's own fastest format (blended copies of the texts have their quick path in it).
    surface_ = sdl_->CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make a picture of ") + std::to_string(width) + "x" + std::to_string(height) + ": " +
                 sdl_->GetError();
        return;
    }
    renderer_ = sdl_->CreateSoftwareRenderer(surface_);
    if (!renderer_) error_ = std::string("cannot draw off-screen: ") + sdl_->GetError();
}

OffscreenPicture::~OffscreenPicture() {
    // The renderer draws into the surface's memory, so it is destroyed before the surface.
    if (renderer_) sdl_->DestroyRenderer(renderer_);
    if (surface_) sdl_->FreeSurface(surface_);
}

Color32 OffscreenPicture::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Rows are stepped by pitch, which may exceed width × 4 when SDL pads them.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    std::uint32_t argb = 0;
    std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    // The pixel was copied as a native 32-bit value, so the shifts hold in either byte order:
    // 0xFF804020 gives red 0x80, green 0x40, blue 0x20, alpha 0xFF.
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb),
            static_cast<std::uint8_t>(argb >> 24)};
}

bool OffscreenPicture::savePng(const std::filesystem::path& file, std::string& why) const {
    if (!surface_) {
        why = error_;
        return false;
    }
    return PngFile::writeArgb(file, width_, height_, surface_->pixels, surface_->pitch, why);
}

} // namespace platform
