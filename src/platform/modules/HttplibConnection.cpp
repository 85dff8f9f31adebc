// The download module: HttpConnection over cpp-httplib (http, and https with OpenSSL), built
// as a library of its own that Http loads at the first download. It uses nothing of the
// platform but the HttpConnection header, so it needs nothing from the program that loads it.
#include <cmath>
#include <httplib.h>

#include "platform/services/HttpConnection.hpp"

namespace platform {

namespace {

// Gives the wording for Answer::failure; an error without one of its own keeps httplib's name for
// it in brackets.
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

class HttplibConnection final : public HttpConnection {
public:
    explicit HttplibConnection(const std::string& origin) : client_(origin) {}

    bool valid() const override { return client_.is_valid(); }

    void configure(float timeoutSeconds) override {
        // The fraction is passed on as microseconds: 2.5 s gives whole 2 and micro 500000. The
        // limit holds for connecting, reading and writing separately, so a long download may take
        // more than timeoutSeconds in all.
        const auto whole = static_cast<time_t>(timeoutSeconds);
        const auto micro = static_cast<time_t>(std::lround((timeoutSeconds - static_cast<float>(whole)) * 1e6f));
        client_.set_connection_timeout(whole, micro);
        client_.set_read_timeout(whole, micro);
        client_.set_write_timeout(whole, micro);
        client_.set_follow_location(true);
    }

    Answer get(const std::string& path, const std::function<bool()>& goOn,
               const std::function<bool(const char*, std::size_t)>& receive) override {
        // Blocks until the transfer ends. goOn is asked once the headers are in, before the body;
        // receive then gets the body in pieces. False from either one cancels the request and
        // leaves result without a response.
        httplib::Result result = client_.Get(
            path, httplib::Headers{}, [&](const httplib::Response&) { return goOn(); },
            [&](const char* data, std::size_t length) { return receive(data, length); });
        Answer answer;
        // True whenever a response came back, so a 404 counts as received, with status 404.
        if (result) {
            answer.received = true;
            answer.status = result->status;
        } else {
            answer.failure = describe(result.error());
        }
        return answer;
    }

    void stop() override { client_.stop(); }

private:
    httplib::Client client_;
};

} // namespace

} // namespace platform

// The unmangled C name lets a loader look this function up, and the visibility exports it even
// from a build that hides symbols by default. The object comes from new and passes to the caller.
extern "C" __attribute__((visibility("default"))) platform::HttpConnection* wrestling_http_connect(const std::string& origin) {
    return new platform::HttplibConnection(origin);
}
