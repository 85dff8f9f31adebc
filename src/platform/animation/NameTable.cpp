#include "platform/animation/NameTable.hpp"

#include <cstring>

namespace platform {

inline NameTable::Key NameTable::keyOf(std::string_view name) {
    Key k;
    const std::size_t n = name.size();
    const char* p = name.data();
    k.size = n;
    if (n >= 8) {
        // The two words overlap up to sixteen bytes: together they are the whole name.
        std::memcpy(&k.head, p, 8);
        std::memcpy(&k.tail, p + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t head = 0;
        std::uint32_t tail = 0;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        k.head = head;
        k.tail = tail;
    } else if (n > 0) {
        k.head = static_cast<unsigned char>(p[0]) | static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
                 static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
    }
    return k;
}

inline std::size_t NameTable::hashOf(const Key& key) {
    // Multiplicative: the high bits mix every byte of the key; the table takes them.
    const std::uint64_t h = (key.head * 0x9E3779B97F4A7C15ull ^ key.tail ^ key.size) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h >> 40);
}

void NameTable::place(const Key& key, int index) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hashOf(key) & mask;
    while (slots_[i].index >= 0) i = (i + 1) & mask;
    slots_[i] = Slot{key, index};
}

bool NameTable::add(std::string name) {
    if (find(name) >= 0) return false;
    names_.push_back(std::move(name));
    if (slots_.size() < 2 * names_.size()) { // the first name replaces the one empty slot
        std::size_t size = 8;
        while (size < 2 * names_.size()) size *= 2;
        slots_.assign(size, Slot{});
        for (std::size_t i = 0; i < names_.size(); ++i) place(keyOf(names_[i]), static_cast<int>(i));
    } else {
        place(keyOf(names_.back()), static_cast<int>(names_.size()) - 1);
    }
    return true;
}

int NameTable::find(std::string_view name) const {
    const Key key = keyOf(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.index < 0) return -1;
        if (slot.key == key && (key.size <= 16 || names_[static_cast<std::size_t>(slot.index)] == name)) return slot.index;
    }
}

} // namespace platform
