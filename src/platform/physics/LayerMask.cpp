/*
 * Translates between layer names, layer numbers and bit masks using one fixed table, built on
 * first use. Unknown names become -1, which maskOf turns into an empty mask.
 */
#include "platform/physics/LayerMask.hpp"

#include <array>

namespace platform {
namespace {

const std::array<std::string_view, LayerMask::LayerCount>& names() {
    static const std::array<std::string_view, LayerMask::LayerCount> table = [] {
        // Slots not assigned below stay empty, which is how an unnamed layer is marked.
        std::array<std::string_view, LayerMask::LayerCount> t{};
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        t[8] = "Player";
        t[10] = "Enemy";
        t[11] = "Environment";
        return t;
    }();
    return table;
}

} // namespace

int LayerMask::nameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed slot, layer 3.
    if (name.empty()) return -1;
    const auto& t = names();
    for (int i = 0; i < LayerCount; ++i) {
        if (t[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::layerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return std::string(names()[static_cast<std::size_t>(layer)]);
}

int LayerMask::getMask(std::initializer_list<std::string_view> layerNames) {
    int mask = 0;
    // "Player" and "Enemy" give 256 | 1024 = 1280; an unknown name adds 0.
    for (std::string_view n : layerNames) mask |= maskOf(nameToLayer(n));
    return mask;
}

int LayerMask::maskOf(int layer) {
    if (layer < 0 || layer >= LayerCount) return 0;
    // The shift is unsigned because layer 31 needs the top bit, so its mask is a negative int.
    return static_cast<int>(1u << static_cast<unsigned>(layer));
}

} // namespace platform
