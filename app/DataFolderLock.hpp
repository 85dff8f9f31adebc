#pragma once
#include <filesystem>
#include <memory>
#include <string>

// One game per data folder. The game holds an exclusive lock on the file "wrestling.lock" in
// its data folder for as long as it runs; a second game on the same folder cannot take it and
// stops before it reads or writes anything there. The lock is the kernel's (flock): it goes
// with the process, so a killed game leaves no stale lock behind.
class DataFolderLock {
public:
    static constexpr const char* fileName = "wrestling.lock";

    enum class Outcome { Taken, InUse, Unusable };

    // Takes the lock on folder (which must exist). On InUse or Unusable returns nothing and
    // says why in error.
    static std::unique_ptr<DataFolderLock> take(const std::filesystem::path& folder, Outcome& outcome,
                                                std::string& error);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};
