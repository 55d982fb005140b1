#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "platform/http.hpp"

namespace {

using namespace std::chrono_literals;

// One loopback connection answered by `behaviour`, then held open until the test ends.
class RawHttpServer {
public:
    explicit RawHttpServer(std::function<void(int client)> behaviour) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this, behaviour] {
            const int client = ::accept(listener_, nullptr, nullptr);
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            behaviour(client);
            while (!done_) std::this_thread::sleep_for(10ms);
            ::close(client);
        });
    }
    ~RawHttpServer() {
        done_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/manifest"; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

void send_text(int client, const std::string& text) { ::send(client, text.data(), text.size(), MSG_NOSIGNAL); }

TEST(HttpLimits, AnEndpointThatNeverAnswersTimesOut) {
    RawHttpServer silent([](int) {});
    platform::http::Limits limits;
    limits.head_timeout = 200ms;
    const auto result = platform::http::get(silent.url(), limits);
    EXPECT_EQ(result.phase, platform::http::Result::Phase::request_failed);
    EXPECT_EQ(result.error, "error sending request for url (" + silent.url() + "): operation timed out");
}

TEST(HttpLimits, ABodyOverTheCapIsRefused) {
    RawHttpServer large([](int client) {
        send_text(client, "HTTP/1.1 200 OK\r\nContent-Length: 2000000\r\n\r\n" + std::string(2'000'000, 'x'));
    });
    platform::http::Limits limits;
    limits.max_body = 1024 * 1024;
    const auto result = platform::http::get(large.url(), limits);
    EXPECT_EQ(result.phase, platform::http::Result::Phase::body_failed);
    EXPECT_EQ(result.error, "request or response body error for url (" + large.url() + "): response body exceeds 1048576 bytes");
}

TEST(HttpLimits, AStalledDownloadEnds) {
    RawHttpServer stalled([](int client) { send_text(client, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc"); });
    platform::http::Limits limits;
    limits.stall_timeout = 200ms;
    const auto result = platform::http::get(stalled.url(), limits);
    EXPECT_EQ(result.phase, platform::http::Result::Phase::body_failed);
    EXPECT_EQ(result.error, "request or response body error for url (" + stalled.url() + "): operation timed out");
}

TEST(HttpLimits, RedirectsLeadOnlyToHttpAndHttps) {
    RawHttpServer redirect([](int client) {
        send_text(client, "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
    });
    const auto result = platform::http::get(redirect.url(), {});
    EXPECT_EQ(result.phase, platform::http::Result::Phase::request_failed);
    EXPECT_TRUE(result.error.starts_with("error following redirect for url (" + redirect.url() + ")")) << result.error;
    EXPECT_TRUE(result.body.empty());
}

}  // namespace
