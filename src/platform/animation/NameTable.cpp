/*
 * Adds names to an open-addressed table and grows it so that it stays at most half full. That
 * leaves empty slots, which end the probing here and in find.
 */
#include "platform/animation/NameTable.hpp"

namespace platform {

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
        // Slot positions depend on the table size, so growth places every name anew: the fifth
        // name needs 10 slots and takes the table from 8 to 16.
        for (std::size_t i = 0; i < names_.size(); ++i) place(keyOf(names_[i]), static_cast<int>(i));
    } else {
        place(keyOf(names_.back()), static_cast<int>(names_.size()) - 1);
    }
    return true;
}

} // namespace platform
