#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

// A picture: width × height RGBA pixels, 4 bytes each, the bottom row first (y grows
// upwards, as screen positions do).
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // The pixel's colour; coordinates outside the picture are clamped to its edge.
    Color getPixel(int x, int y) const;
    Color32 getPixel32(int x, int y) const;

    // Decodes an encoded image (PNG, JPEG, BMP, GIF, TGA, ...). Nothing, with the reason,
    // when the bytes are not an image or the picture is larger than maxSide on a side.
    static constexpr int maxSide = 4096;
    static std::shared_ptr<const Texture> decode(std::string_view bytes, std::string& error);
};

using TextureRef = std::shared_ptr<const Texture>;

} // namespace platform
