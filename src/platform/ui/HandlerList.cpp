/*
 * Takes handlers off the list and calls those whose targets still exist.
 */
#include "platform/ui/HandlerList.hpp"

#include <algorithm>

namespace platform {

void HandlerList::remove(const Handler& handler) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Handler& h) { return h.sameTarget(handler); });
    if (it != entries_.end()) entries_.erase(it);
}

void HandlerList::call(const Value& eventArgument) {
    std::erase_if(entries_, [](const Handler& h) { return !h.alive(); });
    // A handler added during the call waits for the next one; one removed during it is still
    // called this time.
    const std::vector<Handler> copy = entries_;
    for (const Handler& h : copy) {
        // Checked again, since an earlier handler may have destroyed this target.
        if (h.alive()) h.call(eventArgument);
    }
    std::erase_if(entries_, [](const Handler& h) { return !h.alive(); });
}

} // namespace platform
