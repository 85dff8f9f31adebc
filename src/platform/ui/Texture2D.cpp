/*
 * Keeps a pixel buffer whose length equals width times height, so that reads, which clamp, and
 * writes, which skip outside points, can index it directly.
 */
#include "platform/ui/Texture2D.hpp"

#include <algorithm>

namespace platform {

Texture2D::Texture2D(std::string name, int width, int height, std::vector<Color32> pixels)
    : name_(std::move(name)), width_(std::max(0, width)), height_(std::max(0, height)), pixels_(std::move(pixels)) {
    // Uses the limited members, not the raw parameters: a width of -3 becomes 0 and leaves an
    // empty buffer.
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32(0, 0, 0, 0));
}

Color32 Texture2D::getPixel32(int x, int y) const {
    // Must come before the clamps: a width of 0 would give an upper bound of -1, below the lower
    // one, which std::clamp does not allow.
    if (width_ == 0 || height_ == 0) return Color32(0, 0, 0, 0);
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

Color Texture2D::getPixel(int x, int y) const { return getPixel32(x, y).toColor(); }

void Texture2D::setPixel(int x, int y, const Color32& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

} // namespace platform
