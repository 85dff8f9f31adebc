#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.hpp"

// Appends the entries start to end (both included) of from to to: the same records, not
// copies. An index outside from is skipped with one log line naming the holder.
template <class T>
void appendSlice(std::vector<std::shared_ptr<T>>& to, const std::vector<std::shared_ptr<T>>& from, int start, int end,
                 const char* holder) {
    bool outside = false;
    for (int i = start; i <= end; ++i) {
        if (i < 0 || static_cast<std::size_t>(i) >= from.size()) {
            outside = true;
            continue;
        }
        to.push_back(from[static_cast<std::size_t>(i)]);
    }
    if (outside) {
        platform::Log::warning(std::string(holder) + ": entries " + std::to_string(start) + " to " +
                               std::to_string(end) + " asked of a list of " + std::to_string(from.size()) +
                               "; the missing ones are skipped");
    }
}
