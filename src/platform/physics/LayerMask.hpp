#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// The names of the 32 object layers. A layer mask is an int with bit n set for layer n.
// The game mostly uses its layers by number (9, 12, 13, 15, 16, 17); the named ones are:
//   0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI",
//   8 "Player", 10 "Enemy", 11 "Environment".
class LayerMask {
public:
    static constexpr int LayerCount = 32;

    // The layer of that name, or -1 when no layer has it (names are case-sensitive).
    static int nameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed or out-of-range layer.
    static std::string layerToName(int layer);
    // A mask of the named layers; names of no layer are left out.
    static int getMask(std::initializer_list<std::string_view> names);
    // A mask holding just this layer (0 for a layer out of range).
    static int maskOf(int layer);
};

} // namespace platform
