#pragma once
#include <cstdint>
#include <string_view>

// The numbers of the binary object-graph format MS-NRBF that the record files use.
namespace platform::nrbf {

// Record types.
enum : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// Binary types of members.
enum : std::uint8_t {
    BinaryPrimitive = 0,
    BinaryString = 1,
    BinaryObject = 2,
    BinarySystemClass = 3,
    BinaryClass = 4,
    BinaryObjectArray = 5,
    BinaryStringArray = 6,
    BinaryPrimitiveArray = 7,
};

// Primitive types.
enum : std::uint8_t {
    PrimitiveBoolean = 1,
    PrimitiveInt32 = 8,
    PrimitiveSingle = 11,
};

constexpr const char* listClassName = "System.Collections.ArrayList";

// Bounds of what a reader accepts: more array slots than this in one file, members in one
// class, or records nested deeper are taken as a damaged file, never allocated.
constexpr std::int32_t maxSlots = 1 << 20;
constexpr std::int32_t maxMembers = 1024;
constexpr int maxDepth = 32;

// The format's strings are UTF-8: well-formed sequences only (no overlong forms, no
// surrogates, nothing above U+10FFFF).
inline bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        std::uint32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (s.size() - i <= static_cast<std::size_t>(extra)) {
            return false; // cut short
        }
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))) {
            return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

} // namespace platform::nrbf
