#pragma once
#include <string>

#include "platform/services/Download.hpp"

namespace platform {

// Asynchronous HTTP GET of texts and images (http and https). Each request runs on its own
// worker thread; the result is read on the main thread through the Download. A failed
// request (no network, refused, no answer in time, an HTTP error status, a body too large,
// an image that does not decode) is a Download with an error, never a crash. When the
// host says the network cannot be reached, requests fail at once.
class Http {
public:
    static DownloadRef getText(const std::string& url);
    static DownloadRef getTexture(const std::string& url);

    // Seconds allowed to connect and between bytes of the answer (default 10).
    static void setTimeout(float seconds);
    static float timeout();

    // Bodies larger than this are refused (default 16 MB).
    static constexpr std::size_t maxBodyBytes = 16u << 20;

    // Waits for every running request to end (at most the time-out); the program's end
    // does this too.
    static void waitForAll();

private:
    static DownloadRef start(Download::Kind kind, const std::string& url);
    static void run(const DownloadRef& download, float timeout);
};

} // namespace platform
