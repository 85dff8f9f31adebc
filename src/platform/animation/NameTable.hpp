#pragma once
#include <cstdint>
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
    // The index of the name; -1 when absent.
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

} // namespace platform
