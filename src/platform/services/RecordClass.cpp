/*
 * Finds members by a linear, case-sensitive search; the first match wins if names repeat.
 */
#include "platform/services/RecordClass.hpp"

namespace platform {

int RecordClass::indexOf(const std::string& member) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == member) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace platform
