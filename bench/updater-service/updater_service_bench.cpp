// On-demand measurements of the updater service (run by run.sh, never by ctest):
//   updater_service_bench roundtrip <socket path> <count>
//       GetUpdateStatus exchanges over the service socket: median and p99 latency.
//   updater_service_bench stalled <socket path> <silent connections> <count>
//       the same exchange while that many other connections are open and send nothing.
//   updater_service_bench flood <socket path> <service pid> <endpoint> <seconds>
//       8 clients sending CheckForUpdate requests for <endpoint> back to back: the most
//       threads and open descriptors the service holds meanwhile, read from /proc.
//   updater_service_bench verify <file> <signature file> <public-key file>
//       one whole run of the service's installer verification: the installer read from
//       disk into memory (the service holds a download whole), signature and key as the
//       base64 texts the service receives; exit code 0 only when it verifies.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sodium.h>
#include <string>
#include <thread>
#include <vector>

#include "signature/verify_update_signature.hpp"

namespace {

using Clock = std::chrono::steady_clock;

std::string read_file(const char* path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::string data(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
    file.seekg(0);
    file.read(data.data(), static_cast<std::streamsize>(data.size()));
    return data;
}

std::string base64(const std::string& text) {
    std::string out(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    out.pop_back();
    return out;
}

int connect_to(const char* path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void print_latency(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
    std::printf("%s over %zu exchanges: median %.3f ms, p99 %.3f ms\n", what, ms.size(), at(0.5), at(0.99));
}

bool exchange(const char* path, const std::string& request) {
    const int fd = connect_to(path);
    if (fd < 0) return false;
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    char buffer[4096];
    std::size_t total = 0;
    while (true) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        total += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return total > 0;
}

const std::string status_request = R"({"request_type":{"GetUpdateStatus":null}})";

// Exchanges `count` status requests; before each, `silent` connections are opened and
// kept open, sending nothing, until its reply has arrived.
int measure(const char* path, int silent, int count) {
    std::vector<double> ms;
    for (int k = 0; k < count; ++k) {
        std::vector<int> quiet;
        for (int q = 0; q < silent; ++q) quiet.push_back(connect_to(path));
        const auto start = Clock::now();
        const bool answered = exchange(path, status_request);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        for (const int fd : quiet) {
            if (fd >= 0) ::close(fd);
        }
        if (!answered) {
            std::fprintf(stderr, "exchange %d failed\n", k);
            return 1;
        }
    }
    const std::string what = silent == 0 ? "status round trip"
                                         : "status round trip beside " + std::to_string(silent) + " silent connections";
    print_latency(what.c_str(), std::move(ms));
    return 0;
}

std::size_t entries_in(const std::string& folder) {
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) ++count;
    return count;
}

int flood(const char* path, const std::string& pid, const std::string& endpoint, int seconds) {
    const std::string check =
        R"({"request_type":{"CheckForUpdate":{"current_version":"1.0.0","endpoints":[")" + endpoint + R"("]}}})";
    const std::string proc = "/proc/" + pid;
    const std::size_t threads_before = entries_in(proc + "/task");
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    std::atomic<long> answered{0};
    std::atomic<long> failed{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < 8; ++c) {
        clients.emplace_back([&] {
            while (Clock::now() < deadline) (exchange(path, check) ? answered : failed)++;
        });
    }
    std::size_t most_threads = 0;
    std::size_t most_descriptors = 0;
    while (Clock::now() < deadline) {
        most_threads = std::max(most_threads, entries_in(proc + "/task"));
        most_descriptors = std::max(most_descriptors, entries_in(proc + "/fd"));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (auto& client : clients) client.join();
    std::printf(
        "check flood, 8 clients for %d s against a host that never answers: %ld requests answered, "
        "service threads at most %zu (%zu before), open descriptors at most %zu\n",
        seconds, answered.load(), most_threads, threads_before, most_descriptors);
    return failed.load() == 0 ? 0 : 1;
}

int verify(const char* file, const char* signature_file, const char* key_file) {
    const std::string data = read_file(file);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    const auto result =
        signature::verify_update_signature(bytes, base64(read_file(signature_file)), base64(read_file(key_file)));
    if (!result.ok()) {
        std::fprintf(stderr, "verification failed: %s\n", result.error().c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc == 4 && mode == "roundtrip") return measure(argv[2], 0, std::atoi(argv[3]));
    if (argc == 5 && mode == "stalled") return measure(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc == 5 && mode == "verify") return verify(argv[2], argv[3], argv[4]);
    if (argc == 6 && mode == "flood") return flood(argv[2], argv[3], argv[4], std::atoi(argv[5]));
    std::fprintf(stderr,
                 "usage: %s roundtrip <socket> <count> | stalled <socket> <silent> <count> | "
                 "flood <socket> <pid> <endpoint> <seconds> | verify <file> <sig> <pub>\n",
                 argv[0]);
    return 2;
}
