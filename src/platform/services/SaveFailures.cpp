/*
 * Keeps one tally of failed saves for the whole process, filled by record and emptied by clear.
 */
#include "platform/services/SaveFailures.hpp"

#include <algorithm>

#include "platform/core/Statics.hpp"

namespace platform {
namespace {
struct Tally {
    int count = 0;
    std::vector<std::string> files;
};
// Built on first call, so it is ready even during static initialisation.
Tally& tally() {
    static Tally t;
    return t;
}
const bool registered = Statics::add(&SaveFailures::clear);
} // namespace

void SaveFailures::record(const std::filesystem::path& file) {
    Tally& t = tally();
    ++t.count;
    const std::string name = file.string();
    // Three failures of one file raise count by three but list its name once.
    if (std::find(t.files.begin(), t.files.end(), name) == t.files.end()) t.files.push_back(name);
}

int SaveFailures::count() { return tally().count; }
const std::vector<std::string>& SaveFailures::files() { return tally().files; }
void SaveFailures::clear() { tally() = Tally{}; }

} // namespace platform
