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

    // Seconds a request may take in all, from its start to the last byte of the answer
    // (default 10); a request still running then is stopped with "no answer in time".
    static void setTimeout(float seconds);
    static float timeout();

    // Bodies larger than this are refused (default 16 MB).
    static constexpr std::size_t maxBodyBytes = 16u << 20;

    // Waits for every running request to end (at most the time-out); the program's end
    // stops them all first and then waits.
    static void waitForAll();
    // Stops every running request at once (the game quits): each ends with an error.
    static void cancelAll();

    // What a running request shares with the watcher that stops it (defined in Http.cpp).
    struct Control;

private:
    static DownloadRef start(Download::Kind kind, const std::string& url);
    static void run(const DownloadRef& download, Control& control, float timeout);
};

} // namespace platform
