/*
 * Runs http::get against small loopback servers to pin down where it gives up: timeouts, the body
 * cap and the redirect rules. Each RawHttpServer accepts at most one connection on its own thread,
 * reads the request head, runs the scripted behaviour and keeps the socket open, so a transfer
 * that breaks off was ended by the client's limits and not by the server closing. Failures are
 * told apart by phase or error text, which contains the URL asked first.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/http/http.hpp"

namespace {

using namespace std::chrono_literals;

// One loopback connection answered by `behaviour`, then held open until the test ends.
class RawHttpServer {
public:
    // The port is left at 0, so the kernel picks a free one and getsockname reads it back. The
    // socket listens before the thread starts, so a client can connect as soon as the constructor
    // returns.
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
            if (client >= 0) accepted_ = true;
            std::string request;
            char buffer[4096];
            // The head may come in several pieces, so it is gathered until the blank line; a
            // failed accept or a closed peer ends the loop through recv.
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
    // shutdown wakes an accept that is still waiting, as with a server that is never asked;
    // without it join would block. The listener is closed only after the thread has stopped using
    // it.
    ~RawHttpServer() {
        done_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/manifest"; }
    bool accepted() const { return accepted_; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> done_{false};
    // Set on the server thread and read by the test thread, hence atomic.
    std::atomic<bool> accepted_{false};
    std::thread thread_;
};

// MSG_NOSIGNAL keeps a client that has already hung up from ending the test process with SIGPIPE.
void send_text(int client, const std::string& text) { ::send(client, text.data(), text.size(), MSG_NOSIGNAL); }

TEST(HttpLimits, AnEndpointThatNeverAnswersTimesOut) {
    RawHttpServer silent([](int) {});
    http::Limits limits;
    limits.head_timeout = 200ms;
    const auto result = http::get(silent.url(), limits);
    EXPECT_EQ(result.phase, http::Response::Phase::request_failed);
    EXPECT_EQ(result.error, "error sending request for url (" + silent.url() + "): operation timed out");
}

TEST(HttpLimits, ABodyOverTheCapIsRefused) {
    // 2,000,000 bytes are announced, against a cap of 1,048,576.
    RawHttpServer large([](int client) {
        send_text(client, "HTTP/1.1 200 OK\r\nContent-Length: 2000000\r\n\r\n" + std::string(2'000'000, 'x'));
    });
    http::Limits limits;
    limits.max_body = 1024 * 1024;
    const auto result = http::get(large.url(), limits);
    EXPECT_EQ(result.phase, http::Response::Phase::body_failed);
    EXPECT_EQ(result.error, "request or response body error for url (" + large.url() + "): response body exceeds 1048576 bytes");
}

TEST(HttpLimits, AStalledDownloadEnds) {
    // Three of the 100 announced bytes arrive and then nothing more, which runs into the 200 ms
    // stall limit.
    RawHttpServer stalled([](int client) { send_text(client, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc"); });
    http::Limits limits;
    limits.stall_timeout = 200ms;
    const auto result = http::get(stalled.url(), limits);
    EXPECT_EQ(result.phase, http::Response::Phase::body_failed);
    EXPECT_EQ(result.error, "request or response body error for url (" + stalled.url() + "): operation timed out");
}

TEST(HttpLimits, RedirectsLeadOnlyToHttpAndHttps) {
    RawHttpServer redirect([](int client) {
        send_text(client, "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
    });
    const auto result = http::get(redirect.url(), {});
    EXPECT_EQ(result.phase, http::Response::Phase::request_failed);
    EXPECT_TRUE(result.error.starts_with("error following redirect for url (" + redirect.url() + ")")) << result.error;
    EXPECT_TRUE(result.body.empty());
}

std::string redirect_to(const std::string& target) {
    return "HTTP/1.1 302 Found\r\nLocation: " + target + "\r\nContent-Length: 0\r\n\r\n";
}

TEST(HttpLimits, EveryRedirectTargetIsCheckedBeforeItIsAsked) {
    RawHttpServer foreign([](int client) { send_text(client, "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\nforeign"); });
    // The callback refers to foreign, so foreign is declared first and outlives this server's
    // thread.
    RawHttpServer known([&](int client) { send_text(client, redirect_to(foreign.url())); });
    std::vector<std::string> asked;
    http::Limits limits;
    limits.refuse_url = [&](const std::string& url) -> std::optional<std::string> {
        asked.push_back(url);
        if (url == foreign.url()) return "not a known update host";
        return std::nullopt;
    };
    const auto result = http::get(known.url(), limits);
    EXPECT_EQ(result.phase, http::Response::Phase::request_failed);
    EXPECT_EQ(result.error, "error following redirect for url (" + known.url() + "): redirect to " + foreign.url() +
                                ": not a known update host");
    // refuse_url sees the first URL as well as the redirect target, in that order.
    EXPECT_EQ(asked, (std::vector<std::string>{known.url(), foreign.url()}));
    EXPECT_FALSE(foreign.accepted());
}

TEST(HttpLimits, AllowedRedirectsAreFollowedAndARefusedFirstUrlIsNeverAsked) {
    RawHttpServer second([](int client) { send_text(client, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"); });
    RawHttpServer first([&](int client) { send_text(client, redirect_to(second.url())); });
    const auto followed = http::get(first.url(), {});
    EXPECT_EQ(followed.phase, http::Response::Phase::complete);
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "ok");

    RawHttpServer unasked([](int) {});
    http::Limits limits;
    // A refusal of the first URL comes back as a builder error, not as a redirect error.
    limits.refuse_url = [](const std::string&) -> std::optional<std::string> { return "not here"; };
    const auto refused = http::get(unasked.url(), limits);
    EXPECT_EQ(refused.error, "builder error for url (" + unasked.url() + "): not here");
    EXPECT_FALSE(unasked.accepted());
}

TEST(HttpLimits, ATrickleEndsAtTheTotalTimeLimit) {
    RawHttpServer trickle([](int client) {
        send_text(client, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
        // A byte every 50 ms stays well inside the 1 s stall limit, so the 300 ms total limit ends
        // the transfer after about six bytes. The loop stops once send fails, so the destructor's
        // join need not wait the full 5 s.
        for (int k = 0; k < 100 && ::send(client, "x", 1, MSG_NOSIGNAL) == 1; ++k) std::this_thread::sleep_for(50ms);
    });
    http::Limits limits;
    limits.stall_timeout = 1s;
    limits.total_timeout = 300ms;
    const auto result = http::get(trickle.url(), limits);
    EXPECT_EQ(result.phase, http::Response::Phase::body_failed);
    EXPECT_EQ(result.error, "request or response body error for url (" + trickle.url() + "): operation timed out");
}

}  // namespace
