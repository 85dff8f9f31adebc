#include "platform/services/Analytics.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "platform/core/Log.hpp"
#include "platform/services/DateTime.hpp"
#include "platform/services/Host.hpp"

namespace platform {
namespace {

struct State {
    std::vector<Analytics::Event> events;
    bool failing = false;
};

State& state() {
    static State s;
    return s;
}

// Appends one line with a single write, so lines of one run never interleave.
bool append(const std::filesystem::path& file, const std::string& line, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const ssize_t n = ::write(fd, line.data(), line.size());
    const int writeErrno = errno;
    ::close(fd);
    if (n != static_cast<ssize_t>(line.size())) {
        error = n < 0 ? std::strerror(writeErrno) : "short write";
        return false;
    }
    return true;
}

} // namespace

void Analytics::logEvent(const std::string& name, const JsonValue& data) {
    Event event{name, data.is_object() ? data : JsonValue::object()};
    if (!data.is_object()) {
        Log::warning("Analytics event \"" + name + "\": data is not a key-value object and is left out");
    }
    JsonValue line = JsonValue::object();
    line["time"] = DateTime::now().format();
    line["event"] = event.name;
    line["data"] = event.data;
    std::string error;
    const std::filesystem::path folder = Host::dataFolder();
    const std::filesystem::path file = folder / fileName;
    if (folder.empty()) {
        // A run without a data folder keeps its events in memory only.
    } else if (append(file, Json::dump(line) + "\n", error)) {
        state().failing = false;
    } else if (!state().failing) {
        state().failing = true;
        Log::error("Analytics events not written to " + file.string() + ": " + error);
    }
    std::vector<Analytics::Event>& kept = state().events;
    if (kept.size() >= keptEvents) {
        // The file has them all; memory keeps only the latest, so a long run does not grow.
        kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(kept.size() - keptEvents / 2));
    }
    kept.push_back(std::move(event));
}

const std::vector<Analytics::Event>& Analytics::events() { return state().events; }
void Analytics::clearEvents() { state().events.clear(); }

} // namespace platform
