#include "platform/services/Http.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/SharedLibrary.hpp"
#include "platform/services/Host.hpp"
#include "platform/services/HttpConnection.hpp"

namespace platform {

using Clock = std::chrono::steady_clock;

// What the worker of one request shares with the watcher: the client while it runs, the
// request's deadline and, once it is stopped, why.
struct Http::Control {
    std::mutex mutex;
    HttpConnection* client = nullptr; // set while the request runs
    Clock::time_point deadline;
    std::string stopped;               // empty while the request may go on
    std::atomic<bool> stopping{false};

    // Marks the request stopped (the worker's checks see it); the watcher then breaks off its
    // connection, so whoever marks it never waits for the network.
    void mark(const std::string& why) {
        std::lock_guard lock(mutex);
        if (stopped.empty()) stopped = why;
        stopping = true;
    }
    // Breaks off a read or connection in progress. A request whose socket is not open yet is
    // broken off again by the watcher's next round (and stopped by the worker's checks).
    void breakOff() {
        std::lock_guard lock(mutex);
        if (client) client->stop();
    }
    std::string reason() {
        std::lock_guard lock(mutex);
        return stopped;
    }
};

namespace {

using Control = Http::Control;

// The worker threads, each running one request, and the watcher that stops a request at its
// deadline or when the game quits. Finished workers are joined as new requests start, the
// rest when the program ends (after they are all stopped).
class Workers {
public:
    ~Workers() {
        cancelAll("the program is ending");
        joinAll();
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
        }
        wake_.notify_all();
        if (watcher_.joinable()) watcher_.join();
    }

    void add(const DownloadRef& download, std::shared_ptr<Control> control, std::thread thread) {
        std::lock_guard lock(mutex_);
        for (auto it = running_.begin(); it != running_.end();) {
            if (it->download->done() && it->thread.joinable()) {
                it->thread.join();
                it = running_.erase(it);
            } else {
                ++it;
            }
        }
        running_.push_back({download, std::move(control), std::move(thread)});
        if (!watcher_.joinable()) watcher_ = std::thread([this] { watch(); });
        wake_.notify_all();
    }

    void cancelAll(const std::string& why) {
        std::vector<std::shared_ptr<Control>> controls;
        {
            std::lock_guard lock(mutex_);
            for (const Running& r : running_) {
                if (!r.download->done()) controls.push_back(r.control);
            }
        }
        for (const auto& c : controls) c->mark(why);
        wake_.notify_all();
    }

    // Each request stays in the list (so the watcher still stops it at its deadline) until
    // its worker has been joined.
    void joinAll() {
        for (;;) {
            std::thread worker;
            {
                std::lock_guard lock(mutex_);
                auto it = std::find_if(running_.begin(), running_.end(), [](const Running& r) { return r.thread.joinable(); });
                if (it == running_.end()) break;
                worker = std::move(it->thread);
            }
            worker.join();
        }
        std::lock_guard lock(mutex_);
        running_.erase(std::remove_if(running_.begin(), running_.end(),
                                      [](const Running& r) { return !r.thread.joinable() && r.download->done(); }),
                       running_.end());
    }

private:
    struct Running {
        DownloadRef download;
        std::shared_ptr<Control> control;
        std::thread thread;
    };

    // Sleeps until the next deadline (or a new request, or the end); stops what is due. A
    // stopped request that still runs is stopped again every round until its worker ends.
    void watch() {
        std::unique_lock lock(mutex_);
        while (!ending_) {
            auto next = Clock::time_point::max();
            std::vector<std::shared_ptr<Control>> due;
            const auto now = Clock::now();
            for (const Running& r : running_) {
                if (r.download->done()) continue;
                if (r.control->stopping || r.control->deadline <= now) {
                    due.push_back(r.control);
                    next = std::min(next, now + kAgain);
                } else {
                    next = std::min(next, r.control->deadline);
                }
            }
            if (!due.empty()) {
                lock.unlock();
                for (const auto& c : due) {
                    c->mark("no answer in time (the request took longer than its time-out)");
                    c->breakOff();
                }
                lock.lock();
                sleepUntil(lock, now + kAgain);
                continue;
            }
            sleepUntil(lock, next);
        }
    }
    void sleepUntil(std::unique_lock<std::mutex>& lock, Clock::time_point when) {
        if (ending_) return;
        if (when == Clock::time_point::max()) {
            wake_.wait(lock);
        } else {
            wake_.wait_until(lock, when);
        }
    }

    static constexpr auto kAgain = std::chrono::milliseconds(20);
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Running> running_;
    std::thread watcher_;
    bool ending_ = false;
};

Workers& workers() {
    static Workers w;
    return w;
}

std::atomic<float>& timeoutSeconds() {
    static std::atomic<float> seconds{10.0f};
    return seconds;
}

// The download module's function that makes connections, loading the module at the first
// call (from whichever worker comes first); null, with the reason in why, when it cannot.
HttpConnect connector(std::string& why) {
    struct Module {
        HttpConnect connect = nullptr;
        std::string failure;
    };
    static const Module module = [] {
        Module m;
        SharedLibrary library(WRESTLING_MODULES_DIR "/libwrestling-download.so");
        if (!library.bind(m.connect, kHttpConnectSymbol)) m.failure = library.error();
        return m;
    }();
    why = module.failure;
    return module.connect;
}

} // namespace

DownloadRef Http::getText(const std::string& url) { return start(Download::Kind::Text, url); }
DownloadRef Http::getTexture(const std::string& url) { return start(Download::Kind::Texture, url); }

void Http::setTimeout(float seconds) { timeoutSeconds() = seconds > 0.001f ? seconds : 0.001f; }
float Http::timeout() { return timeoutSeconds(); }

void Http::waitForAll() { workers().joinAll(); }

void Http::cancelAll() { workers().cancelAll("cancelled: the game is quitting"); }

DownloadRef Http::start(Download::Kind kind, const std::string& url) {
    auto download = std::make_shared<Download>(kind, url);
    if (!Host::isReachable()) {
        download->finish(0, {}, nullptr, "the network cannot be reached");
        return download;
    }
    const float timeout = Http::timeout();
    auto control = std::make_shared<Control>();
    control->deadline = Clock::now() + std::chrono::microseconds(std::lround(static_cast<double>(timeout) * 1e6));
    workers().add(download, control, std::thread([download, control, timeout] { run(download, *control, timeout); }));
    return download;
}

void Http::run(const DownloadRef& download, Control& control, float timeout) {
    const std::string& url = download->url();
    const std::size_t schemeEnd = url.find("://");
    const std::string scheme = schemeEnd == std::string::npos ? std::string() : url.substr(0, schemeEnd);
    if (scheme != "http" && scheme != "https") {
        download->finish(0, {}, nullptr, "not an http or https address: " + url);
        return;
    }
    std::size_t pathStart = url.find('/', schemeEnd + 3);
    const std::string origin = url.substr(0, pathStart);
    std::string path = pathStart == std::string::npos ? std::string("/") : url.substr(pathStart);
    path = path.substr(0, path.find('#'));
    if (origin.size() <= schemeEnd + 3) {
        download->finish(0, {}, nullptr, "no host in the address: " + url);
        return;
    }

    std::string why;
    const HttpConnect connect = connector(why);
    if (!connect) {
        download->finish(0, {}, nullptr, "downloads cannot be made: " + why);
        return;
    }

    try {
        const std::unique_ptr<HttpConnection> connection(connect(origin));
        HttpConnection& client = *connection;
        if (!client.valid()) {
            download->finish(0, {}, nullptr, "not a valid address: " + url);
            return;
        }
        // The watcher reaches the client while the request runs, never after.
        struct Registration {
            Control& control;
            Registration(Control& c, HttpConnection& client) : control(c) {
                std::lock_guard lock(control.mutex);
                control.client = &client;
            }
            ~Registration() {
                std::lock_guard lock(control.mutex);
                control.client = nullptr;
            }
        } registration(control, client);
        if (control.stopping) {
            download->finish(0, {}, nullptr, control.reason());
            return;
        }
        client.configure(timeout);

        std::string body;
        bool tooLarge = false;
        const HttpConnection::Answer answer = client.get(
            path, [&] { return !control.stopping; },
            [&](const char* data, std::size_t length) {
                if (control.stopping) return false;
                if (body.size() + length > maxBodyBytes) {
                    tooLarge = true;
                    return false;
                }
                body.append(data, length);
                return true;
            });
        if (control.stopping) {
            download->finish(0, {}, nullptr, control.reason());
            return;
        }
        if (!answer.received) {
            download->finish(0, {}, nullptr,
                             tooLarge ? "the answer is larger than " + std::to_string(maxBodyBytes) + " bytes"
                                      : answer.failure);
            return;
        }
        const int status = answer.status;
        if (status < 200 || status > 299) {
            download->finish(status, std::move(body), nullptr, "HTTP status " + std::to_string(status));
            return;
        }
        if (download->kind() == Download::Kind::Text) {
            download->finish(status, std::move(body), nullptr, {});
            return;
        }
        std::string error;
        TextureRef texture = Texture::decode(body, error);
        download->finish(status, std::move(body), std::move(texture), std::move(error));
    } catch (const std::exception& e) {
        download->finish(0, {}, nullptr, std::string("the request failed: ") + e.what());
    }
}

} // namespace platform
