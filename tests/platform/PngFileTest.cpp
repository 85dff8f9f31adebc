#include "platform/render/PngFile.hpp"

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.hpp"
#include "platform/services/Texture.hpp"

using namespace platform;

namespace {

// Pictures of each kind the writer meets, read back by another decoder pixel for pixel: flat
// colours and gradients (long runs), noise (which does not compress and fills the output
// many times over), a picture of one pixel, rows with room after them, and pictures of many
// batches of rows.
TEST(PngFile, WhatIsWrittenReadsBackPixelForPixel) {
    struct Case {
        int width, height;
        int padding; // bytes after each row
        bool noise;
    } cases[] = {
        {1, 1, 0, false}, {37, 5, 12, true}, {300, 200, 0, false}, {700, 300, 4, true}, {1280, 720, 0, false},
    };
    TempFolder folder;
    std::mt19937 random(7);
    for (const Case& c : cases) {
        const std::ptrdiff_t pitch = c.width * 4 + c.padding;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * c.height, 0xee);
        auto at = [&](int x, int y) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, pixels.data() + y * pitch + x * 4, 4);
            return argb;
        };
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const std::uint32_t argb =
                    c.noise ? static_cast<std::uint32_t>(random())
                            : 0xff000000u | (x < c.width / 3 ? 0x3366ccu : static_cast<std::uint32_t>(y * 255 / c.height) << 16) |
                                  static_cast<std::uint32_t>(x % 7 == 0 ? 0x00ff00 : 0);
                std::memcpy(pixels.data() + y * pitch + x * 4, &argb, 4);
            }
        }
        const auto file = folder / ("p" + std::to_string(c.width) + ".png");
        std::string why;
        ASSERT_TRUE(PngFile::writeArgb(file, c.width, c.height, pixels.data(), pitch, why)) << why;
        std::string error;
        const TextureRef read = Texture::decode(TempFolder::read(file), error);
        ASSERT_TRUE(read) << c.width << ": " << error;
        ASSERT_EQ(read->width, c.width);
        ASSERT_EQ(read->height, c.height);
        int wrong = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                // The texture keeps its bottom row first; the picture is written opaque.
                const Color32 p = read->getPixel32(x, c.height - 1 - y);
                const std::uint32_t argb = at(x, y);
                wrong += p.r != static_cast<std::uint8_t>(argb >> 16) || p.g != static_cast<std::uint8_t>(argb >> 8) ||
                         p.b != static_cast<std::uint8_t>(argb) || p.a != 255;
            }
        }
        EXPECT_EQ(wrong, 0) << c.width << " x " << c.height;
    }
}

TEST(PngFile, AFileThatCannotBeWrittenSaysWhy) {
    TempFolder folder;
    const std::uint32_t pixel = 0xff102030u;
    std::string why;
    EXPECT_FALSE(PngFile::writeArgb(folder / "no-such-folder" / "shot.png", 1, 1, &pixel, 4, why));
    EXPECT_FALSE(why.empty());
}

} // namespace
