/*
 * Builds a complete PNG in memory and then writes it in one go. Rows are filtered in batches and
 * fed to a single deflate stream, whose output gathers in one buffer and becomes the only IDAT
 * chunk, between the header and end chunks. zlib is reached through a table of function pointers
 * filled once, and a non-empty failure text in it makes every write return false before any
 * pointer is used.
 */
#include "platform/render/PngFile.hpp"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/core/SharedLibrary.hpp"

namespace platform {

namespace {

// zlib's functions the writer calls, bound from libz.so.1 at the first picture.
struct Zlib {
    decltype(&::deflateInit2_) init = nullptr; // deflateInit2_, which the deflateInit2 macro calls
    decltype(&::deflate) deflate = nullptr;
    decltype(&::deflateEnd) deflateEnd = nullptr;
    decltype(&::deflateBound) deflateBound = nullptr;
    decltype(&::crc32) crc32 = nullptr;
    std::string failure;
};

// The static is initialised on the first call only, so a failed binding is remembered and not
// tried again.
const Zlib& zlib() {
    static const Zlib once = [] {
        Zlib z;
        SharedLibrary library("libz.so.1");
        // Binding stops at the first function that fails, so the error kept belongs to that one.
        if (!library.bind(z.init, "deflateInit2_") || !library.bind(z.deflate, "deflate") ||
            !library.bind(z.deflateEnd, "deflateEnd") || !library.bind(z.deflateBound, "deflateBound") ||
            !library.bind(z.crc32, "crc32")) {
            z.failure = library.error();
        }
        return z;
    }();
    return once;
}

// PNG stores integers with the highest byte first: 256 becomes 0, 0, 1, 0.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// A chunk: its length, its type and data, and the CRC of both.
void chunk(const Zlib& z, std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
           std::size_t size) {
    // The length counts the data alone, 13 for the header chunk, not the type or the CRC.
    putBigEndian(out, static_cast<std::uint32_t>(size));
    // Taken after the length is written, because the CRC covers only type and data.
    const std::size_t start = out.size();
    // Four characters are copied, leaving out the literal's closing zero.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    putBigEndian(out, static_cast<std::uint32_t>(z.crc32(0, out.data() + start, static_cast<uInt>(size + 4))));
}

} // namespace

bool PngFile::writeArgb(const std::filesystem::path& file, int width, int height, const void* pixels,
                        std::ptrdiff_t pitch, std::string& why) {
    const Zlib& z = zlib();
    if (!z.failure.empty()) {
        why = "the compression library is missing (" + z.failure + ")";
        return false;
    }
    z_stream stream{};
    // Level 1 favours speed, and 15 window bits give the zlib-wrapped stream PNG requires. The
    // version and structure size are what the macro would pass, so zlib can refuse a mismatched
    // library.
    if (z.init(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE, ZLIB_VERSION, static_cast<int>(sizeof(z_stream))) != Z_OK) {
        why = "the picture could not be compressed";
        return false;
    }
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits a channel, RGB, deflate, filtered rows, not interlaced
    chunk(z, png, "IHDR", header.data(), header.size());

    // The rows as PNG filters them, a few at a time: a filter byte (1, "sub": each byte less
    // its left neighbour's), then red, green and blue; each batch compressed into the image
    // data as it is made.
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * 3;
    // About 64 KiB of rows at a time: width 1920 makes 5761 bytes a row, so 11 rows. A row longer
    // than that would give 0, hence the minimum of 1.
    const int batch = std::max(1, static_cast<int>((std::size_t{64} << 10) / rowBytes));
    std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(std::min(batch, std::max(height, 1))));
    std::vector<std::uint8_t> packed(std::size_t{64} << 10);
    std::vector<std::uint8_t> data;
    // Compresses what the stream holds into data: all of it taken (more rows to come), or the
    // stream's end written (finish).
    auto compress = [&](std::size_t size, bool finish) {
        stream.next_in = rows.data();
        stream.avail_in = static_cast<uInt>(size);
        for (;;) {
            stream.next_out = packed.data();
            stream.avail_out = static_cast<uInt>(packed.size());
            const int status = z.deflate(&stream, finish ? Z_FINISH : Z_NO_FLUSH);
            data.insert(data.end(), packed.data(), packed.data() + (packed.size() - stream.avail_out));
            if (finish) {
                // When finishing, Z_OK means that the output buffer filled up and more is to come,
                // so the loop goes round again.
                if (status == Z_STREAM_END) return true;
                if (status != Z_OK) return false;
            } else {
                // Room left in the output: every byte of the input was taken.
                if (status != Z_OK && status != Z_BUF_ERROR) return false;
                // A full output buffer may hide pending bytes, so deflate is called once more; if
                // nothing was pending it answers Z_BUF_ERROR, which is harmless here.
                if (stream.avail_out != 0 || status == Z_BUF_ERROR) return true;
            }
        }
    };
    bool compressed = true;
    // With 25 rows and batches of 11 the counts are 11, 11 and 3, and the third finishes the
    // stream. A height of 0 still makes one empty pass, so that the stream gets its end.
    for (int first = 0; compressed; first += batch) {
        const int count = std::clamp(height - first, 0, batch);
        for (int y = first; y < first + count; ++y) {
            const auto* in = static_cast<const std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch;
            std::uint8_t* out = rows.data() + static_cast<std::size_t>(y - first) * rowBytes;
            *out++ = 1;
            // Reset for each row, as the filter takes the pixel left of the first one as zero.
            std::uint8_t r0 = 0, g0 = 0, b0 = 0;
            for (int x = 0; x < width; ++x) {
                std::uint32_t argb = 0;
                std::memcpy(&argb, in + static_cast<std::ptrdiff_t>(x) * 4, 4);
                const auto r = static_cast<std::uint8_t>(argb >> 16);
                const auto g = static_cast<std::uint8_t>(argb >> 8);
                const auto b = static_cast<std::uint8_t>(argb);
                // The difference wraps modulo 256: 10 after 250 is stored as 16, and a reader gets
                // 250 + 16 = 266, which is 10 again.
                out[0] = static_cast<std::uint8_t>(r - r0);
                out[1] = static_cast<std::uint8_t>(g - g0);
                out[2] = static_cast<std::uint8_t>(b - b0);
                out += 3;
                r0 = r;
                g0 = g;
                b0 = b;
            }
        }
        const bool last = first + count >= height;
        compressed = compress(rowBytes * static_cast<std::size_t>(count), last);
        if (last) break;
    }
    // Comes before the check, so zlib's memory is released on failure too.
    z.deflateEnd(&stream);
    if (!compressed) {
        why = "the picture could not be compressed";
        return false;
    }
    chunk(z, png, "IDAT", data.data(), data.size());
    chunk(z, png, "IEND", nullptr, 0);

    // Opened only once the picture is complete, since "wb" empties an existing file; a failed
    // compression leaves that file untouched.
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
        why = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    const bool flushed = written && std::fflush(f) == 0 && !std::ferror(f);
    // Closed whatever happened before, and its result counts, because an error may surface only at
    // closing.
    const bool closed = std::fclose(f) == 0;
    if (!flushed || !closed) {
        why = "the picture could not be written whole";
        return false;
    }
    return true;
}

} // namespace platform
