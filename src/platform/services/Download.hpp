#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "platform/core/Routine.hpp"
#include "platform/services/Texture.hpp"

namespace platform {

// One HTTP GET running on a worker thread (made with Http::getText or Http::getTexture).
// The game reads it on the main thread: nothing is there until done(); then either ok()
// with the text (and, for an image, its texture) or an error that says what went wrong.
//
//     auto request = platform::Http::getText(platform::Config::getString("promotionLinkTextUrl"));
//     co_await platform::waitForDownload(request);
//     if (request->ok()) link = request->text();
class Download {
public:
    enum class Kind { Text, Texture };

    Download(Kind kind, std::string url) : kind_(kind), url_(std::move(url)) {}
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    const std::string& url() const { return url_; }
    Kind kind() const { return kind_; }

    bool done() const { return finished_.load(std::memory_order_acquire); }
    bool ok() const { return done() && error_.empty(); }
    // Empty until done, and when ok.
    const std::string& error() const { return done() ? error_ : empty(); }
    // The HTTP status of the answer (0 when there was none).
    int status() const { return done() ? status_ : 0; }
    // The body as received (also kept for an image).
    const std::string& text() const { return done() ? body_ : empty(); }
    // The decoded picture of an image download that is ok.
    TextureRef texture() const { return done() ? texture_ : nullptr; }

private:
    friend class Http;
    static const std::string& empty();
    // Called once by the worker, then the result is published.
    void finish(int status, std::string body, TextureRef texture, std::string error);

    Kind kind_;
    std::string url_;
    std::atomic<bool> finished_{false};
    int status_ = 0;
    std::string body_;
    TextureRef texture_;
    std::string error_;
};

using DownloadRef = std::shared_ptr<Download>;

// A routine's wait for a download to finish.
inline Wait waitForDownload(DownloadRef download) {
    return waitUntil([download = std::move(download)] { return download->done(); });
}

} // namespace platform
