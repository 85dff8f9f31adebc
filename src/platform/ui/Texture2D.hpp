#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

// A picture held in memory: width × height pixels, row by row from the bottom row up (pixel
// (0, 0) is the lower-left corner, as on the screen). Textures are shared read-only
// (std::shared_ptr<const Texture2D>) and found by path through Resources
// ("Textures/Shirt/Shirt_2").
class Texture2D {
public:
    Texture2D() = default;
    // Pixels beyond the given ones are transparent black; extra ones are dropped.
    Texture2D(std::string name, int width, int height, std::vector<Color32> pixels = {});

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Color32>& pixels() const { return pixels_; }

    // The pixel at (x, y); coordinates outside the picture are clamped to its edge, so a
    // point just beside it reads the nearest edge pixel. An empty picture reads clear.
    Color getPixel(int x, int y) const;
    Color32 getPixel32(int x, int y) const;
    void setPixel(int x, int y, const Color32& c); // outside the picture: nothing

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

} // namespace platform
