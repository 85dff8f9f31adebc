#pragma once
#include <vector>

#include "platform/core/Engine.hpp"

// The vehicles of one ring-entrance entry, on the entry's root: element 0 is the player
// team's vehicle (on the bike and skateboard entries the opponents' as well), element 1 the
// opponents' car on the car entry.
class EntranceExtraElements : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> extraElements;

    // Element i, or nothing (with a log line) when the entry does not list it.
    platform::GameObject* element(std::size_t i) const;
};
