/*
 * Opens a lock file in the data folder and asks the kernel for an exclusive lock on it without
 * waiting; the descriptor then lives in the returned object, whose destructor closes it and so
 * gives the lock up.
 */
#include "DataFolderLock.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::unique_ptr<DataFolderLock> DataFolderLock::take(const std::filesystem::path& folder, Outcome& outcome,
                                                     std::string& error) {
    const std::filesystem::path file = folder / fileName;
    // Read-only is enough for the lock; an existing lock file is opened, never changed.
    int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        outcome = Outcome::Unusable;
        error = "cannot create " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK; only a call interrupted
    // by a signal is tried again.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Copied before close, which may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            outcome = Outcome::InUse;
            error = "another game is running on it";
        } else {
            outcome = Outcome::Unusable;
            error = "cannot lock " + file.string() + ": " + std::strerror(why);
        }
        return nullptr;
    }
    outcome = Outcome::Taken;
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }
