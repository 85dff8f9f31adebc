#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The saves of a run that did not reach the disk: a preference-store save or a record file
// that could not be written. Each failure is logged where it happens, with its reason, and
// counted here, so that the run can end saying that progress was not kept instead of
// ending as a success. An engine start clears the count (a new run).
class SaveFailures {
public:
    static void record(const std::filesystem::path& file);
    static int count();
    // The files that failed, each once, in the order of their first failure.
    static const std::vector<std::string>& files();
    static void clear();
};

} // namespace platform
