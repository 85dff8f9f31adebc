/*
 * Translates between key codes and their two spellings through one table indexed by the numeric
 * value of KeyCode. keyName and keyCodeName read a row directly, while parseKey searches the rows
 * in order and turns the matching index back into a key.
 */
#include "platform/input/KeyCode.hpp"

#include <array>
#include <cctype>

namespace platform {
namespace {

struct KeyNames {
    std::string_view input;
    std::string_view code;
};

// Rows must stand in exactly the order of the KeyCode enumerators, since nothing but position
// links them. A key added to the enum needs its row at the same place: too few rows still compile
// and leave empty names at the end.
constexpr std::array<KeyNames, kKeyCodeCount> kNames = {{
    {"none", "None"},
    {"backspace", "Backspace"}, {"tab", "Tab"}, {"return", "Return"}, {"escape", "Escape"},
    {"space", "Space"}, {"delete", "Delete"},
    {"0", "Alpha0"}, {"1", "Alpha1"}, {"2", "Alpha2"}, {"3", "Alpha3"}, {"4", "Alpha4"},
    {"5", "Alpha5"}, {"6", "Alpha6"}, {"7", "Alpha7"}, {"8", "Alpha8"}, {"9", "Alpha9"},
    {"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}, {"e", "E"}, {"f", "F"}, {"g", "G"},
    {"h", "H"}, {"i", "I"}, {"j", "J"}, {"k", "K"}, {"l", "L"}, {"m", "M"}, {"n", "N"},
    {"o", "O"}, {"p", "P"}, {"q", "Q"}, {"r", "R"}, {"s", "S"}, {"t", "T"}, {"u", "U"},
    {"v", "V"}, {"w", "W"}, {"x", "X"}, {"y", "Y"}, {"z", "Z"},
    {"up", "UpArrow"}, {"down", "DownArrow"}, {"right", "RightArrow"}, {"left", "LeftArrow"},
    {"home", "Home"}, {"end", "End"}, {"page up", "PageUp"}, {"page down", "PageDown"},
    {"f1", "F1"}, {"f2", "F2"}, {"f3", "F3"}, {"f4", "F4"}, {"f5", "F5"}, {"f6", "F6"},
    {"f7", "F7"}, {"f8", "F8"}, {"f9", "F9"}, {"f10", "F10"}, {"f11", "F11"}, {"f12", "F12"},
    {"left shift", "LeftShift"}, {"right shift", "RightShift"},
    {"left ctrl", "LeftControl"}, {"right ctrl", "RightControl"},
    {"left alt", "LeftAlt"}, {"right alt", "RightAlt"},
    {"mouse 0", "Mouse0"}, {"mouse 1", "Mouse1"}, {"mouse 2", "Mouse2"},
}};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast matters because std::tolower is undefined for negative values, which a plain
        // char can hold for non-ASCII bytes.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

std::string_view keyName(KeyCode key) {
    const int i = static_cast<int>(key);
    // Values outside the table, such as Count itself, read as "none" instead of indexing past the
    // end.
    return i >= 0 && i < kKeyCodeCount ? kNames[static_cast<std::size_t>(i)].input : std::string_view("none");
}

std::string_view keyCodeName(KeyCode key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCodeCount ? kNames[static_cast<std::size_t>(i)].code : std::string_view("None");
}

std::optional<KeyCode> parseKey(std::string_view name) {
    // "None" is not a key one can press.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        const KeyNames& n = kNames[static_cast<std::size_t>(i)];
        // Both "1" and "alpha1" match row 8 and give Alpha1.
        if (equalsIgnoringCase(name, n.input) || equalsIgnoringCase(name, n.code)) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

} // namespace platform
