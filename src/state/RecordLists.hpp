#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/services/Record.hpp"
#include "platform/services/RecordFile.hpp"
#include "platform/services/SaveFailures.hpp"

// The game's record files: one list of records (squad members or world-cup teams) per file
// in the data folder. A save writes the whole list, replacing the file atomically; a load
// replaces the target list only when the whole file reads as a list of the expected
// records. A missing file and an unreadable one both leave the list as it was; an
// unreadable one is logged with its reason.
//
// T provides recordClass(), toRecord() and fromRecord(record, reason).
class RecordLists {
public:
    RecordLists() = delete;

    // The file of that name ("/PlayerListInfo1.dat": the names start with a slash) in the
    // data folder; without a data folder a relative path, which the record files refuse.
    static std::filesystem::path file(const std::string& name);

    // False (logged) when the file could not be written; the old file is then unchanged.
    template <class T> static bool save(const std::string& name, const std::vector<std::shared_ptr<T>>& list) {
        std::vector<platform::Record> records;
        records.reserve(list.size());
        for (const auto& item : list) {
            if (!item) {
                platform::Log::error("Record file " + name + " not written: the list holds an empty entry");
                platform::SaveFailures::record(file(name));
                return false;
            }
            records.push_back(item->toRecord());
        }
        return platform::RecordFile::write(file(name), records);
    }

    // Ok: list is a new list of the file's records (code holding the old list keeps it).
    template <class T>
    static platform::RecordFile::Status load(const std::string& name, std::vector<std::shared_ptr<T>>& list) {
        std::vector<platform::Record> records;
        const auto path = file(name);
        const auto status = platform::RecordFile::read(path, records);
        if (status != platform::RecordFile::Status::Ok) {
            return status;
        }
        std::vector<std::shared_ptr<T>> loaded;
        loaded.reserve(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            std::string reason;
            auto item = T::fromRecord(records[i], &reason);
            if (!item) {
                platform::Log::error("Record file " + path.string() + " is unreadable and counts as absent: record " +
                                     std::to_string(i) + " " + reason);
                return platform::RecordFile::Status::Unreadable;
            }
            loaded.push_back(std::make_shared<T>(std::move(*item)));
        }
        list = std::move(loaded);
        return status;
    }

    // Reads the members of one record of the expected class, one by one; the first member
    // that is missing or of another type (or a record of another class) fails this and
    // every later read, with the reason.
    class Reader {
    public:
        Reader(const platform::Record& record, const platform::RecordClassRef& expected, std::string* reason);
        bool string(const char* member, std::string& out); // a null string reads as ""
        bool int32(const char* member, int& out);
        bool single(const char* member, float& out);
        bool boolean(const char* member, bool& out);

    private:
        bool fail(const std::string& why);
        const platform::Record& record_;
        std::string* reason_;
        bool ok_ = true;
    };
};
