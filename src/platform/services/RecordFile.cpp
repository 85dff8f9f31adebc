/*
 * Moves lists of records between memory and disk, encoding to and decoding from whole byte strings
 * while Files does the disk access. Failed writes are also tallied in SaveFailures; failed reads
 * are not.
 */
#include "platform/services/RecordFile.hpp"

#include <system_error>

#include "platform/core/Log.hpp"
#include "platform/services/Files.hpp"
#include "platform/services/NrbfReader.hpp"
#include "platform/services/NrbfWriter.hpp"
#include "platform/services/SaveFailures.hpp"

namespace platform {

bool RecordFile::encode(const std::vector<Record>& records, std::string& bytes, std::string& error) {
    return NrbfWriter::encode(records, bytes, error);
}

bool RecordFile::decode(std::string_view bytes, std::vector<Record>& records, std::string& error) {
    return NrbfReader::decode(bytes, records, error);
}

bool RecordFile::write(const std::filesystem::path& file, const std::vector<Record>& records) {
    if (!file.is_absolute()) {
        Log::error("Record file " + file.string() + " not written: there is no data folder");
        SaveFailures::record(file);
        return false;
    }
    std::string bytes;
    std::string error;
    // Encoding finishes in memory before the disk is touched, and the first failure ends the
    // chain, so error holds that step's reason.
    if (!encode(records, bytes, error) || !Files::writeAtomic(file, bytes, error)) {
        Log::error("Record file " + file.string() + " not written: " + error);
        SaveFailures::record(file);
        return false;
    }
    return true;
}

RecordFile::Status RecordFile::read(const std::filesystem::path& file, std::vector<Record>& records) {
    if (!file.is_absolute()) {
        return Status::Missing;
    }
    std::error_code ec;
    // Passing ec keeps a failed query from throwing; it yields false, so the file counts as
    // Missing.
    if (!std::filesystem::exists(file, ec)) {
        return Status::Missing;
    }
    std::string bytes;
    std::string error;
    // The caller's list goes straight to decode, so leaving it unchanged on failure depends on
    // NrbfReader.
    if (!Files::readAll(file, bytes, error, maxFileBytes) || !decode(bytes, records, error)) {
        Log::error("Record file " + file.string() + " is unreadable and counts as absent: " + error);
        return Status::Unreadable;
    }
    return Status::Ok;
}

} // namespace platform
