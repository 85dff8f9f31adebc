/*
 * Collects reset functions in one list and calls them in the order they were added.
 */
#include "platform/core/Statics.hpp"

#include <vector>

namespace platform {
namespace {
// Built on first use, so add() works from any file's static initialiser, whichever runs first.
std::vector<Statics::ResetFn>& registry() {
    static std::vector<Statics::ResetFn> list;
    return list;
}
} // namespace

bool Statics::add(ResetFn reset) {
    registry().push_back(reset);
    return true;
}

void Statics::resetAll() {
    for (ResetFn fn : registry()) {
        fn();
    }
}

} // namespace platform
