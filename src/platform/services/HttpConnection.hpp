#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

// What the downloads need of an HTTP library: a connection to one origin
// ("https://host:port") that makes GET requests. It is made by the download module
// (libwrestling-download.so, built from src/platform/modules/), which Http loads at the
// first download, so that a run that downloads nothing never loads the HTTP library nor the
// TLS and compression libraries it pulls in. The module makes connections through its one
// function, named kHttpConnectSymbol, of type HttpConnect.
class HttpConnection {
public:
    virtual ~HttpConnection() = default;

    // False when the origin cannot be connected to (a malformed address).
    virtual bool valid() const = 0;
    // The connection, reading and writing time-outs (each the whole of seconds); requests
    // follow redirections.
    virtual void configure(float timeoutSeconds) = 0;

    struct Answer {
        bool received = false; // an answer came (whatever its status)
        int status = 0;
        std::string failure;   // why no answer came
    };
    // GET path: goOn is asked once the answer's head came (false stops), receive takes the
    // body piece by piece (false stops).
    virtual Answer get(const std::string& path, const std::function<bool()>& goOn,
                       const std::function<bool(const char* data, std::size_t length)>& receive) = 0;
    // Breaks off a request in progress; called from another thread than get's.
    virtual void stop() = 0;
};

// The module's function: a new connection to the origin, owned by the caller.
using HttpConnect = HttpConnection* (*)(const std::string& origin);
inline constexpr const char* kHttpConnectSymbol = "wrestling_http_connect";

} // namespace platform
