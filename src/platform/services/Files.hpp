#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and crash-safe whole-file writes for the data folder.
class Files {
public:
    // Replaces path with bytes so that a reader sees either the old content or the new,
    // never a mix: the bytes go to "<path>.tmp", are flushed to the disk, and the temporary
    // file is renamed over path. When previousCopy is given and path exists, the old file is
    // first renamed to previousCopy, so the last good copy survives a damaged new one.
    // Missing parent folders are created. On failure returns false with the reason in error
    // and leaves path as it was.
    static bool writeAtomic(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                            const std::filesystem::path& previousCopy = {});

    // Reads the whole file into out. Fails (false, reason in error) when the file cannot be
    // opened or read, or when it is larger than maxBytes (a guard against absurd files).
    static bool readAll(const std::filesystem::path& path, std::string& out, std::string& error,
                        std::size_t maxBytes = 64u << 20);
};

} // namespace platform
