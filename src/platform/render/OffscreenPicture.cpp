#include "platform/render/OffscreenPicture.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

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
    if (renderer_) sdl_->DestroyRenderer(renderer_);
    if (surface_) sdl_->FreeSurface(surface_);
}

Color32 OffscreenPicture::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    std::uint32_t argb = 0;
    std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb),
            static_cast<std::uint8_t>(argb >> 24)};
}

bool OffscreenPicture::savePng(const std::filesystem::path& file, std::string& why) const {
    if (!surface_) {
        why = error_;
        return false;
    }
    // Opaque RGBA, row by row, whatever the surface's pitch.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
        std::uint8_t* out = rgba.data() + static_cast<std::size_t>(y) * width_ * 4;
        for (int x = 0; x < width_; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
            out[x * 4 + 0] = static_cast<std::uint8_t>(argb >> 16);
            out[x * 4 + 1] = static_cast<std::uint8_t>(argb >> 8);
            out[x * 4 + 2] = static_cast<std::uint8_t>(argb);
            out[x * 4 + 3] = 255;
        }
    }
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
        why = std::strerror(errno);
        return false;
    }
    struct Sink {
        std::FILE* file;
        bool failed = false;
    } sink{f};
    auto write = [](void* context, void* data, int size) {
        auto* out = static_cast<Sink*>(context);
        if (std::fwrite(data, 1, static_cast<std::size_t>(size), out->file) != static_cast<std::size_t>(size)) out->failed = true;
    };
    const int ok = stbi_write_png_to_func(write, &sink, width_, height_, 4, rgba.data(), width_ * 4);
    const bool flushed = !sink.failed && std::fflush(f) == 0 && !std::ferror(f);
    const bool closed = std::fclose(f) == 0;
    if (!ok || !flushed || !closed) {
        why = "the picture could not be written whole";
        return false;
    }
    return true;
}

} // namespace platform
