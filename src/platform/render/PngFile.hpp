#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// Writes a picture as a PNG file, fast enough for a screenshot of each run: 8-bit RGB, each
// row filtered by its left neighbour (the flat colours and gradients of the game's picture
// become runs of zeros) and compressed with zlib's run-length strategy. zlib (libz.so.1) is
// loaded at the first picture written (SharedLibrary), as SDL is for the pictures drawn.
class PngFile {
public:
    // Writes width × height pixels of SDL's ARGB8888 (one 32-bit value a pixel, the top row
    // first, rows pitch bytes apart), the alpha left out (the pictures are opaque). False, with
    // the reason in why, when zlib cannot be loaded or the file cannot be written whole.
    static bool writeArgb(const std::filesystem::path& file, int width, int height, const void* pixels,
                          std::ptrdiff_t pitch, std::string& why);
};

} // namespace platform
