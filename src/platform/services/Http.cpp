#include "platform/services/Http.hpp"

#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

#include "platform/services/Host.hpp"

namespace platform {
namespace {

// The worker threads: each runs one request. Finished ones are joined as new requests
// start, the rest when the program ends.
class Workers {
public:
    ~Workers() { joinAll(); }

    void add(const DownloadRef& download, std::thread thread) {
        std::lock_guard lock(mutex_);
        for (auto it = running_.begin(); it != running_.end();) {
            if (it->download->done()) {
                it->thread.join();
                it = running_.erase(it);
            } else {
                ++it;
            }
        }
        running_.push_back({download, std::move(thread)});
    }

    void joinAll() {
        std::vector<Running> all;
        {
            std::lock_guard lock(mutex_);
            all.swap(running_);
        }
        for (Running& r : all) {
            r.thread.join();
        }
    }

private:
    struct Running {
        DownloadRef download;
        std::thread thread;
    };
    std::mutex mutex_;
    std::vector<Running> running_;
};

Workers& workers() {
    static Workers w;
    return w;
}

std::atomic<float>& timeoutSeconds() {
    static std::atomic<float> seconds{10.0f};
    return seconds;
}

std::string describe(httplib::Error error) {
    switch (error) {
    case httplib::Error::Connection: return "could not connect";
    case httplib::Error::Read: return "no answer in time (or the connection broke)";
    case httplib::Error::Write: return "the request could not be sent";
    case httplib::Error::ExceedRedirectCount: return "too many redirections";
    case httplib::Error::Canceled: return "the answer is too large";
    case httplib::Error::SSLConnection: return "the secure connection failed";
    case httplib::Error::SSLLoadingCerts: return "the certificates could not be loaded";
    case httplib::Error::SSLServerVerification: return "the server's certificate is not trusted";
    default: return "the request failed (" + httplib::to_string(error) + ")";
    }
}

} // namespace

DownloadRef Http::getText(const std::string& url) { return start(Download::Kind::Text, url); }
DownloadRef Http::getTexture(const std::string& url) { return start(Download::Kind::Texture, url); }

void Http::setTimeout(float seconds) { timeoutSeconds() = seconds > 0.001f ? seconds : 0.001f; }
float Http::timeout() { return timeoutSeconds(); }

void Http::waitForAll() { workers().joinAll(); }

DownloadRef Http::start(Download::Kind kind, const std::string& url) {
    auto download = std::make_shared<Download>(kind, url);
    if (!Host::isReachable()) {
        download->finish(0, {}, nullptr, "the network cannot be reached");
        return download;
    }
    const float timeout = Http::timeout();
    workers().add(download, std::thread([download, timeout] { run(download, timeout); }));
    return download;
}

void Http::run(const DownloadRef& download, float timeout) {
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

    try {
        httplib::Client client(origin);
        if (!client.is_valid()) {
            download->finish(0, {}, nullptr, "not a valid address: " + url);
            return;
        }
        const auto whole = static_cast<time_t>(timeout);
        const auto micro = static_cast<time_t>(std::lround((timeout - static_cast<float>(whole)) * 1e6f));
        client.set_connection_timeout(whole, micro);
        client.set_read_timeout(whole, micro);
        client.set_write_timeout(whole, micro);
        client.set_follow_location(true);

        std::string body;
        bool tooLarge = false;
        httplib::Result result = client.Get(
            path, httplib::Headers{},
            [&](const httplib::Response&) { return true; },
            [&](const char* data, std::size_t length) {
                if (body.size() + length > maxBodyBytes) {
                    tooLarge = true;
                    return false;
                }
                body.append(data, length);
                return true;
            });
        if (!result) {
            download->finish(0, {}, nullptr,
                             tooLarge ? "the answer is larger than " + std::to_string(maxBodyBytes) + " bytes"
                                      : describe(result.error()));
            return;
        }
        const int status = result->status;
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
