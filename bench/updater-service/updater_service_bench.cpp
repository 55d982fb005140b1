// On-demand measurements of the updater service (run by run.sh, never by ctest):
//   updater_service_bench roundtrip <socket path> <count>
//       GetUpdateStatus exchanges over the service socket: median and p99 latency.
//   updater_service_bench verify <file> <signature file> <public-key file> <rounds>
//       in-process installer verification throughput (MB/s), as the service runs it.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sodium.h>
#include <string>
#include <vector>

#include "signature/verify_update_signature.hpp"

namespace {

using Clock = std::chrono::steady_clock;

std::string read_file(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string base64(const std::string& text) {
    std::string out(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    out.pop_back();
    return out;
}

bool exchange(const char* path, const std::string& request) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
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

int roundtrip(const char* path, int count) {
    const std::string request = R"({"request_type":{"GetUpdateStatus":null}})";
    // The service reports ready before its endpoint is bound; wait for the endpoint.
    for (int attempt = 0; attempt < 100 && !exchange(path, request); ++attempt) {
        ::usleep(50'000);
    }
    std::vector<double> ms;
    for (int k = 0; k < count; ++k) {
        const auto start = Clock::now();
        if (!exchange(path, request)) {
            std::fprintf(stderr, "exchange %d failed\n", k);
            return 1;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
    std::printf("status round trip over %d exchanges: median %.3f ms, p99 %.3f ms\n", count, at(0.5), at(0.99));
    return 0;
}

int verify(const char* file, const char* signature_file, const char* key_file, int rounds) {
    const std::string data = read_file(file);
    const std::string signature = base64(read_file(signature_file));
    const std::string key = base64(read_file(key_file));
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    double best = 1e9;
    for (int k = 0; k < rounds; ++k) {
        const auto start = Clock::now();
        const auto result = signature::verify_update_signature(bytes, signature, key);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!result.ok()) {
            std::fprintf(stderr, "verification failed: %s\n", result.error().c_str());
            return 1;
        }
        best = std::min(best, seconds);
    }
    std::printf("in-process verification of %.0f MB: %.3f s, %.0f MB/s\n", data.size() / 1e6, best,
                data.size() / 1e6 / best);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "roundtrip") return roundtrip(argv[2], std::atoi(argv[3]));
    if (argc == 6 && std::string(argv[1]) == "verify") return verify(argv[2], argv[3], argv[4], std::atoi(argv[5]));
    std::fprintf(stderr, "usage: %s roundtrip <socket> <count> | verify <file> <sig> <pub> <rounds>\n", argv[0]);
    return 2;
}
