#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/Config.hpp"
#include "platform/services/Http.hpp"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <httplib.h>
#include <stb_image_write.h>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A listening socket on 127.0.0.1 that never accepts: connections complete, no answer comes.
class SilentServer {
public:
    // The address starts zeroed, so bind asks for port 0 and the system picks a free one;
    // getsockname then reads back which. The kernel completes connections for a listening socket
    // by itself, up to the backlog, without accept.
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentServer() { close(); }
    // May run twice, from a test and then from the destructor. fd_ becomes -1 so that the second
    // call cannot close a descriptor that has since been given the same number.
    void close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A server on 127.0.0.1 that answers every request one byte at a time, a byte every
// interval: the headers too (dripHeaders) or only the body. Each byte comes well within the
// client's time-out; the whole answer takes far longer.
class DrippingServer {
public:
    DrippingServer(bool dripHeaders, std::chrono::milliseconds interval) : dripHeaders_(dripHeaders), interval_(interval) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~DrippingServer() {
        // The order matters. The flag ends the drip loops, shutdown wakes the blocked accept, and
        // the acceptor is joined before connections_ is walked, because that thread appends to it.
        // The socket is closed when no thread uses it any more.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        acceptor_.join();
        for (auto& t : connections_) t.join();
        ::close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/drip"; }

private:
    void acceptLoop() {
        while (!stop_) {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            connections_.emplace_back([this, client] { drip(client); });
        }
    }
    void drip(int client) {
        char request[4096];
        (void)::recv(client, request, sizeof request, 0);
        const std::string headers = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 400\r\n\r\n";
        std::size_t sent = 0;
        if (!dripHeaders_) {
            // A failed send returns -1; max turns that into 0 before the cast, which would
            // otherwise give a huge unsigned count.
            sent = static_cast<std::size_t>(std::max<ssize_t>(0, ::send(client, headers.data(), headers.size(), MSG_NOSIGNAL)));
        }
        const std::string answer = headers + std::string(400, 'x');
        // 400 body bytes at 50 ms each take 20 s. The flag is read once per byte, so the
        // destructor waits about one interval for this thread.
        while (!stop_ && sent < answer.size()) {
            std::this_thread::sleep_for(interval_);
            // MSG_NOSIGNAL makes a send to a client that hung up fail with an error; without it
            // SIGPIPE would end the test program.
            if (::send(client, answer.data() + sent, 1, MSG_NOSIGNAL) != 1) break;
            ++sent;
        }
        ::close(client);
    }

    bool dripHeaders_;
    std::chrono::milliseconds interval_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> connections_;
};

std::string png(int w, int h, const std::vector<std::uint8_t>& rgba) {
    std::string out;
    // The encoder may hand over its output in several pieces, so the callback appends. The last
    // argument is the length of a row in bytes, four per pixel.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), static_cast<std::size_t>(size)); },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

// Waits for a download inside a routine, as the game's banner does.
class Fetcher : public Behaviour {
public:
    DownloadRef request;
    int finishedFrame = -1;
    void fetch(DownloadRef r) {
        request = std::move(r);
        startRoutine(wait());
    }
    Routine wait() {
        co_await waitForDownload(request);
        // Stays -1 until the wait is over, which is what waitForFetcher polls.
        finishedFrame = Time::frameCount();
    }
};

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        // Rows run from the top: red and green, then blue and a half transparent white. The
        // texture test looks for the same four colours with y turned over.
        const std::string image = png(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128});
        server.Get("/link.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("https://promo.example.com/game", "text/plain");
        });
        // Captures the image by value: the handler runs on a server thread after SetUp has
        // returned and its local string is gone.
        server.Get("/banner.png", [image](const httplib::Request&, httplib::Response& res) {
            res.set_content(image, "image/png");
        });
        server.Get("/broken.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>not a picture</html>", "image/png");
        });
        // The length is spelled out because the header holds zero bytes, where a plain C string
        // would end.
        server.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
            // A header that claims a picture of 5000 x 5000 pixels.
            std::string header("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x13\x88\0\0\x13\x88\x08\x06\0\0\0\0\0\0\0", 33);
            res.set_content(header, "image/png");
        });
        // Binding comes before the thread, so port is known when the tests build their addresses;
        // the loop then waits until the server is running.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        fetcher = GameObject::create("LoadCp")->addComponent<Fetcher>();
    }
    void TearDown() override {
        // Comes first, while the server still answers and before the settings go back to their
        // usual values, so no request runs on into the next test.
        Http::waitForAll();
        server.stop();
        thread.join();
        Http::setTimeout(10.0f);
        Config::set("networkReachable", true);
        Log::setEcho(true);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Steps frames until the routine has seen the download finish (at most 5 s of real time).
    void waitForFetcher() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Stepping is needed as well as time: the routine resumes inside a frame, not when the
        // bytes arrive.
        while (fetcher->finishedFrame < 0 && std::chrono::steady_clock::now() < limit) {
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion here leaves this helper but not the calling test, so callers check
        // ok() themselves.
        ASSERT_GE(fetcher->finishedFrame, 0) << "the download never finished";
    }

    Engine engine;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    Fetcher* fetcher = nullptr;
};

TEST_F(HttpTest, TextArrivesOnTheMainThroughARoutineWait) {
    DownloadRef request = Http::getText(url("/link.txt"));
    EXPECT_EQ(request->text(), ""); // nothing before it is done
    fetcher->fetch(request);
    waitForFetcher();
    ASSERT_TRUE(request->ok()) << request->error();
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), "https://promo.example.com/game");
    EXPECT_EQ(request->texture(), nullptr);
}

TEST_F(HttpTest, ImageBecomesATextureWithTheBottomRowFirst) {
    DownloadRef request = Http::getTexture(url("/banner.png"));
    fetcher->fetch(request);
    waitForFetcher();
    ASSERT_TRUE(request->ok()) << request->error();
    TextureRef t = request->texture();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, 2);
    EXPECT_EQ(t->height, 2);
    EXPECT_EQ(t->getPixel32(0, 1), Color32(255, 0, 0, 255)); // top left in the file
    EXPECT_EQ(t->getPixel32(1, 1), Color32(0, 255, 0, 255));
    EXPECT_EQ(t->getPixel32(0, 0), Color32(0, 0, 255, 255));
    EXPECT_EQ(t->getPixel32(1, 0), Color32(255, 255, 255, 128));
    // x 9 is held to 1 and y -3 to 0, the bottom right pixel.
    EXPECT_EQ(t->getPixel32(9, -3), Color32(255, 255, 255, 128)); // clamped to the edge
    EXPECT_FLOAT_EQ(t->getPixel(0, 1).r, 1.0f);
}

TEST_F(HttpTest, FailuresAreErrorsNotCrashes) {
    Http::setTimeout(0.3f);
    SilentServer silent;
    SilentServer closed;
    // Read while the socket is open; closing it then leaves an address on which nothing listens.
    const int refusedPort = closed.port();
    closed.close(); // nothing listens there any more

    // Status 0 stands for no HTTP answer at all. The two picture rows keep status 200 and still
    // fail, so success needs a body that decodes and not just a good status.
    struct Case {
        const char* name;
        std::string url;
        bool image;
        const char* errorPart;
        int status;
    } cases[] = {
        {"404", url("/missing"), false, "HTTP status 404", 404},
        {"non-image body", url("/broken.png"), true, "not an image", 200},
        {"absurd picture", url("/huge.png"), true, "too large", 200},
        {"never answers", "http://127.0.0.1:" + std::to_string(silent.port()) + "/slow", false, "no answer in time", 0},
        {"refused", "http://127.0.0.1:" + std::to_string(refusedPort) + "/", false, "could not connect", 0},
        {"not web", "ftp://127.0.0.1/file", false, "not an http or https address", 0},
        {"no host", "http:///path", false, "no host", 0},
    };
    std::vector<DownloadRef> requests;
    for (const Case& c : cases) {
        requests.push_back(c.image ? Http::getTexture(c.url) : Http::getText(c.url));
    }
    Http::waitForAll();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const DownloadRef& r = requests[i];
        ASSERT_TRUE(r->done());
        EXPECT_FALSE(r->ok());
        EXPECT_NE(r->error().find(cases[i].errorPart), std::string::npos) << r->error();
        EXPECT_EQ(r->status(), cases[i].status);
        EXPECT_EQ(r->texture(), nullptr);
    }
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The time-out bounds the whole request, not only the gaps between bytes: a server that
// drips its answer (headers or body) one byte every 50 ms is cut off at the deadline.
TEST_F(HttpTest, ADrippingAnswerIsCutOffAtTheDeadline) {
    // At 50 ms a byte, about 12 bytes arrive in 0.6 s with no gap near the limit; a time-out on
    // gaps alone would let the whole answer through.
    Http::setTimeout(0.6f);
    for (bool dripHeaders : {true, false}) {
        SCOPED_TRACE(dripHeaders ? "headers dripped" : "body dripped");
        DrippingServer drip(dripHeaders, std::chrono::milliseconds(50));
        const auto start = std::chrono::steady_clock::now();
        DownloadRef request = Http::getText(drip.url());
        Http::waitForAll();
        const double took = secondsSince(start);
        ASSERT_TRUE(request->done());
        EXPECT_FALSE(request->ok());
        EXPECT_NE(request->error().find("no answer in time"), std::string::npos) << request->error();
        EXPECT_EQ(request->text(), "");
        // Shows that the request ran up to its deadline and did not fail early; 0.05 s is left as
        // slack.
        EXPECT_GE(took, 0.55);
        EXPECT_LT(took, 1.5) << "the answer would take 20 s or more";
    }
}

// Quitting stops the running requests at once; the program's end then does not wait for them.
TEST_F(HttpTest, QuittingCancelsARunningRequestAtOnce) {
    // Longer than the 20 s the answer needs, so neither the deadline nor the end of the answer can
    // explain a finish within half a second.
    Http::setTimeout(30.0f);
    DrippingServer drip(false, std::chrono::milliseconds(50));
    DownloadRef request = Http::getText(drip.url());
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the answer has begun
    EXPECT_FALSE(request->done());
    const auto start = std::chrono::steady_clock::now();
    engine.quit();
    Http::waitForAll();
    EXPECT_LT(secondsSince(start), 0.5);
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->error(), "cancelled: the game is quitting");
}

TEST_F(HttpTest, OfflineHostFailsAtOnce) {
    Config::set("networkReachable", false);
    DownloadRef request = Http::getText(url("/link.txt"));
    // Done on return, with no wait or frame in between, although the server is up.
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->error(), "the network cannot be reached");
}

// Needs no engine or server. Both calls share error, which is checked after the second.
TEST(Texture, DecodeRefusesWhatIsNotAPicture) {
    std::string error;
    EXPECT_EQ(Texture::decode("", error), nullptr);
    EXPECT_EQ(Texture::decode("GIF89a", error), nullptr);
    EXPECT_NE(error.find("not"), std::string::npos) << error;
}

} // namespace
