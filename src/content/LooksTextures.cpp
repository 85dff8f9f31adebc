// The looks' textures as named resources: the gloves, shirts, skin colours, shorts (one per
// team number for the opponents, the first six also the player's), tattoos, shoes and body
// textures, each a small picture of its own colour, and the colour picker's chart of hues
// (left to right) over brightness (bottom to top).
#include <cmath>
#include <string>

#include "content/Content.hpp"
#include "platform/core/Resources.hpp"
#include "platform/services/Texture.hpp"

namespace content {
namespace {

constexpr int kSwatchSide = 4;
constexpr int kChartSide = 64;

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }

// A colour of its own for each texture: hues spread by the golden ratio.
platform::Color swatchColour(int family, int n) {
    const float hue = std::fmod(0.13f * static_cast<float>(family) + 0.618034f * static_cast<float>(n), 1.0f);
    const float r = std::fabs(hue * 6.0f - 3.0f) - 1.0f;
    const float g = 2.0f - std::fabs(hue * 6.0f - 2.0f);
    const float b = 2.0f - std::fabs(hue * 6.0f - 4.0f);
    return {std::fmin(std::fmax(r, 0.2f), 1.0f), std::fmin(std::fmax(g, 0.2f), 1.0f), std::fmin(std::fmax(b, 0.2f), 1.0f), 1.0f};
}

std::shared_ptr<const platform::Texture> filled(const std::string& name, int side, auto colourAt) {
    auto t = std::make_shared<platform::Texture>();
    t->name = name;
    t->width = side;
    t->height = side;
    t->pixels.reserve(static_cast<std::size_t>(side * side * 4));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const platform::Color c = colourAt(x, y);
            t->pixels.insert(t->pixels.end(), {channel(c.r), channel(c.g), channel(c.b), channel(c.a)});
        }
    }
    return t;
}

void addFamily(int family, const std::string& prefix, int first, int last) {
    for (int n = first; n <= last; ++n) {
        const std::string path = prefix + std::to_string(n);
        const platform::Color c = swatchColour(family, n);
        platform::Resources::add<platform::Texture>(path, filled(path, kSwatchSide, [c](int, int) { return c; }));
    }
}

} // namespace

void registerLooksTextures() {
    addFamily(0, "Textures/Gloves/gloves_", 1, 6);
    addFamily(1, "Textures/Shirt/Shirt_", 1, 6);
    addFamily(2, "Textures/SkinColor/Skin_", 1, 3);
    addFamily(3, "Textures/Shorts/Shorts_", 1, 30);
    addFamily(4, "Textures/BodyTattoos/BodyTattoos_", 0, 6);
    addFamily(5, "Textures/Shoes/Shoes_", 1, 6);
    addFamily(6, "Textures/Body/Body_", 1, 5);
    platform::Resources::add<platform::Texture>(
        "Textures/ColorPicker", filled("ColorPicker", kChartSide, [](int x, int y) {
            const float h = static_cast<float>(x) / static_cast<float>(kChartSide);
            const float v = static_cast<float>(y + 1) / static_cast<float>(kChartSide);
            const float r = std::fmin(std::fmax(std::fabs(h * 6.0f - 3.0f) - 1.0f, 0.0f), 1.0f);
            const float g = std::fmin(std::fmax(2.0f - std::fabs(h * 6.0f - 2.0f), 0.0f), 1.0f);
            const float b = std::fmin(std::fmax(2.0f - std::fabs(h * 6.0f - 4.0f), 0.0f), 1.0f);
            return platform::Color{r * v, g * v, b * v, 1.0f};
        }));
}

} // namespace content
