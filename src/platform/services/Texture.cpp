#include "platform/services/Texture.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

// The decoder is compiled in (as the PNG writer of the off-screen pictures is), so that
// decoding needs no library of its own.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

namespace platform {

Color32 Texture::getPixel32(int x, int y) const {
    if (width <= 0 || height <= 0) {
        return Color32(0, 0, 0, 0);
    }
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return Color32(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]);
}

Color Texture::getPixel(int x, int y) const { return getPixel32(x, y).toColor(); }

std::shared_ptr<const Texture> Texture::decode(std::string_view bytes, std::string& error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "not an image: no data";
        return nullptr;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Read the size first, so a hostile header cannot make us allocate a huge picture.
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
        error = std::string("not an image: ") + (stbi_failure_reason() ? stbi_failure_reason() : "unknown format");
        return nullptr;
    }
    if (w <= 0 || h <= 0) {
        error = "not an image: it has no pixels";
        return nullptr;
    }
    if (w > maxSide || h > maxSide) {
        error = "image of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large";
        return nullptr;
    }
    stbi_uc* decoded = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (decoded == nullptr) {
        error = std::string("image not decoded: ") + (stbi_failure_reason() ? stbi_failure_reason() : "damaged");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->width = w;
    texture->height = h;
    texture->pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // The decoder gives the top row first; pictures keep the bottom row first.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        std::memcpy(texture->pixels.data() + static_cast<std::size_t>(h - 1 - y) * row,
                    decoded + static_cast<std::size_t>(y) * row, row);
    }
    stbi_image_free(decoded);
    return texture;
}

} // namespace platform
