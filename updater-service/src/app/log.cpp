#include "app/log.hpp"

#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "app/timings.hpp"

namespace app {
namespace {

std::mutex output_mutex;

void write_line(std::FILE* stream, std::string_view text) {
    std::lock_guard lock(output_mutex);
    // A missing or closed stream drops the line silently.
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

void log_message(std::string_view text) {
    write_line(stdout, text);
    std::this_thread::sleep_for(timings().log_write_delay);
}

void print_line(std::string_view text) { write_line(stdout, text); }

void print_error_line(std::string_view text) { write_line(stderr, text); }

void print_and_log(std::string_view text) {
    print_line(text);
    log_message(text);
}

}  // namespace app
