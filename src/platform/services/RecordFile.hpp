#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Record.hpp"

namespace platform {

// The record files: a list of records kept in one file of the data folder, in the published
// binary object-graph format MS-NRBF, so that any reader of that format reads our files and
// we read theirs. Writing replaces the file atomically (a temporary file, flushed, then
// renamed over the old one). Reading never trusts the file: damage of any kind is an error
// with its reason, logged, and the caller keeps what it had.
class RecordFile {
public:
    enum class Status {
        Ok,
        Missing,    // no such file: nothing to load
        Unreadable, // there is a file, but not a list of records we can read (logged)
    };

    // Files larger than this are refused unread (a squad file is a few kilobytes).
    static constexpr std::size_t maxFileBytes = 8u << 20;

    // The format's bytes for the list, and back.
    static bool encode(const std::vector<Record>& records, std::string& bytes, std::string& error);
    static bool decode(std::string_view bytes, std::vector<Record>& records, std::string& error);

    // Replaces the file with the list. False, with a log line and the reason, when the list
    // cannot be encoded or the file not written (the old file is then left as it was). The
    // path must be absolute: a relative one means the run has no data folder.
    static bool write(const std::filesystem::path& file, const std::vector<Record>& records);
    // Reads the list; records is only changed when the result is Ok.
    static Status read(const std::filesystem::path& file, std::vector<Record>& records);
};

} // namespace platform
