#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A set of distinct names, each with the index it was added at, found by its text for the
// cost of a few machine words compared: open addressing over a table of at least twice as
// many slots, each slot keyed by the name's length and its first and last eight bytes (for
// a name of up to sixteen bytes, all of it; a longer one compares its middle as well).
// An animator controller's parameter and state names are found through one.
class NameTable {
public:
    // Adds the name with the next index; false (and nothing added) when it is there already.
    bool add(std::string name);
    // The index of the name; -1 when absent. Inline: animators look names up every frame.
    int find(std::string_view name) const;
    int size() const { return static_cast<int>(names_.size()); }

private:
    struct Key {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::uint64_t size = 0;
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        Key key;
        int index = -1; // -1: empty
    };
    static Key keyOf(std::string_view name);
    static std::size_t hashOf(const Key& key);
    void place(const Key& key, int index);

    std::vector<std::string> names_;
    std::vector<Slot> slots_ = std::vector<Slot>(1); // a power of two in size, at most half full
};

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

inline int NameTable::find(std::string_view name) const {
    const Key key = keyOf(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.index < 0) return -1;
        if (slot.key == key && (key.size <= 16 || names_[static_cast<std::size_t>(slot.index)] == name)) return slot.index;
    }
}

} // namespace platform
