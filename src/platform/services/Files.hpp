#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and crash-safe whole-file writes for the data folder.
class Files {
public:
    // Replaces path with bytes so that a reader sees either the old content or the new,
    // never a mix: the bytes go to a temporary file of a name no other writer shares
    // ("<path>.tmp.<process>.<n>", created exclusively), are flushed to the disk, and the
    // temporary file is renamed over path. When previousCopy is given and path exists, the
    // old file is first renamed to previousCopy, so the last good copy survives a damaged new
    // one. Missing parent folders are created. On failure returns false with the reason in
    // error and leaves path as it was.
    static bool writeAtomic(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                            const std::filesystem::path& previousCopy = {});

    // Renames from over to and makes the rename durable; false with the reason in error.
    static bool rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

    // True for the temporary files writeAtomic makes (a killed writer leaves them behind).
    static bool isTemporary(const std::filesystem::path& file);

    // Reads the whole file into out. Fails (false, reason in error) when the path is not a
    // regular file (a folder, a device), cannot be opened or read, or is larger than maxBytes
    // (a guard against absurd files).
    static bool readAll(const std::filesystem::path& path, std::string& out, std::string& error,
                        std::size_t maxBytes = 64u << 20);

    // Called before every rename of the functions above (the steps at which the files on the
    // disk change). Tests use it to stop a save at each of these instants, as a kill would,
    // by throwing out of the hook. Empty: no hook.
    using RenameHook = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;
    static void setRenameHook(RenameHook hook);
};

} // namespace platform
