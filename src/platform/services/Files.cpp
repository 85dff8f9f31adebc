/*
 * Reads, writes and renames whole files through POSIX calls, turning errno into a text for the
 * caller's error string. A save creates a temporary file beside its target, writes, flushes and
 * closes it, optionally moves the old file aside, then renames the temporary file into place.
 * These forward renames pass through renameStep, which first calls the process-wide hook kept
 * behind a mutex. The steps depend on their order: data is flushed before the rename, and the
 * folder is synced after it.
 */
#include "platform/services/Files.hpp"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

// Reads errno, so it has to run before any cleanup such as close or unlink, which could overwrite
// the cause of the failure.
std::string reason(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Makes the renames in folder durable; a failure here loses nothing already written.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A local static is built on first use, so the mutex is ready even when a static initialiser
// elsewhere sets a hook.
std::mutex& hookMutex() {
    static std::mutex m;
    return m;
}
Files::RenameHook& hook() {
    static Files::RenameHook h;
    return h;
}

// A rename as the hook sees it first; false with errno set when the rename fails.
bool renameStep(const std::filesystem::path& from, const std::filesystem::path& to) {
    Files::RenameHook h;
    {
        // The hook is copied under the lock and called after its release, so a hook may itself
        // call setRenameHook without deadlocking.
        std::lock_guard lock(hookMutex());
        h = hook();
    }
    if (h) {
        h(from, to);
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Creates a temporary file next to path that no other writer uses: the process id keeps
// other processes' names apart, the counter this process's own (threads included), and
// O_EXCL refuses a name that is somehow taken anyway (then the next number is tried).
int createTemporary(const std::filesystem::path& path, std::filesystem::path& temp) {
    // One counter serves all targets in the process; fetch_add hands each thread a different
    // number.
    static std::atomic<unsigned long> counter{0};
    const std::string prefix = path.string() + ".tmp." + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The name extends the target's own path, which keeps both in one folder: rename cannot
        // move a file between file systems.
        temp = prefix + std::to_string(counter.fetch_add(1));
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name is worth another attempt. Other errors, such as a missing permission,
        // go back at once with errno intact for the caller's message.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

// A rename that has already copied the previous hook may still call it after this returns.
void Files::setRenameHook(RenameHook h) {
    std::lock_guard lock(hookMutex());
    hook() = std::move(h);
}

bool Files::isTemporary(const std::filesystem::path& file) {
    // name.tmp.<digits>.<digits>
    const std::string name = file.filename().string();
    // The last marker counts: "save.dat.tmp.4211.7" gives at = 8 and the tail "4211.7". A name
    // that starts with the marker has no target name in front of it and is refused.
    const auto at = name.rfind(".tmp.");
    if (at == std::string::npos || at == 0) {
        return false;
    }
    const std::string tail = name.substr(at + 5);
    const auto dot = tail.find('.');
    // Both numbers need at least one digit, so ".5", "5." and "5" all fail here.
    if (dot == std::string::npos || dot == 0 || dot + 1 == tail.size()) {
        return false;
    }
    // Rejects letters and a second dot: "12.3" passes, "12.3.4" and "12.x" do not.
    return tail.find_first_not_of("0123456789.") == std::string::npos && tail.find('.', dot + 1) == std::string::npos;
}

bool Files::rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    if (!renameStep(from, to)) {
        error = reason("cannot rename", from) + " to " + to.string();
        return false;
    }
    syncFolder(to.parent_path());
    return true;
}

bool Files::writeAtomic(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                        const std::filesystem::path& previousCopy) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create folder " + folder.string() + ": " + ec.message();
            return false;
        }
    }

    std::filesystem::path temp;
    int fd = createTemporary(path, temp);
    if (fd < 0) {
        error = reason("cannot create", temp);
        return false;
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    // write may take fewer bytes than asked, so the loop advances by what was accepted. With empty
    // bytes it never runs and the save produces an empty file.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = reason("cannot write", temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // Without this flush, the rename could reach the disk before the data, and a power cut could
    // leave an incomplete file under the final name.
    if (::fsync(fd) != 0) {
        error = reason("cannot flush", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // A delayed write error can surface at close, so it still counts as a failed save. On Linux
    // the descriptor is gone even then, and closing it again could hit another thread's file.
    if (::close(fd) != 0) {
        error = reason("cannot close", temp);
        ::unlink(temp.c_str());
        return false;
    }

    bool movedAside = false;
    if (!previousCopy.empty() && std::filesystem::exists(path, ec)) {
        if (!renameStep(path, previousCopy)) {
            error = reason("cannot keep the previous copy of", path);
            ::unlink(temp.c_str());
            return false;
        }
        movedAside = true;
    }
    if (!renameStep(temp, path)) {
        error = reason("cannot replace", path);
        ::unlink(temp.c_str());
        // The old file was already moved away, so it is renamed back to keep path from staying
        // absent after a failed save.
        if (movedAside) {
            ::rename(previousCopy.c_str(), path.c_str());
        }
        return false;
    }
    syncFolder(folder);
    return true;
}

bool Files::readAll(const std::filesystem::path& path, std::string& out, std::string& error, std::size_t maxBytes) {
    out.clear();
    // O_NONBLOCK matters before the type is known: opening a pipe that has no writer would
    // otherwise wait here.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = reason("cannot open", path);
        return false;
    }
    // Only a plain file is read: a folder, a device or a pipe could be endless or block.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = path.string() + " is not a plain file";
        ::close(fd);
        return false;
    }
    // Refuses by the reported size before reading anything; a file of exactly maxBytes is still
    // accepted.
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        return false;
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = reason("cannot read", path);
            ::close(fd);
            return false;
        }
        if (n == 0) {
            break;
        }
        // The limit is checked again on the bytes received, because the file can grow after fstat
        // or report a smaller size than it delivers.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            out.clear();
            return false;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

} // namespace platform
