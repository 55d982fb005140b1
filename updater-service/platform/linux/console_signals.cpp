#include "platform/console_signals.hpp"

#include <pthread.h>
#include <signal.h>

#include <system_error>
#include <thread>

namespace platform {

void prepare_process_signals() {
    ::signal(SIGPIPE, SIG_IGN);
    // Blocked here, before any thread starts, so every thread inherits the mask and only
    // the threads that wait for these signals ever take them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGHUP);
    ::pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
}

core::Status install_ctrl_c_handler(std::function<void()> callback) {
    try {
        std::thread([callback = std::move(callback)] {
            sigset_t console_signals;
            sigemptyset(&console_signals);
            sigaddset(&console_signals, SIGINT);
            sigaddset(&console_signals, SIGTERM);
            sigaddset(&console_signals, SIGHUP);
            while (true) {
                int signal_number = 0;
                if (::sigwait(&console_signals, &signal_number) == 0) callback();
            }
        }).detach();
    } catch (const std::system_error& error) {
        return core::fail(error.what());
    }
    return core::Done{};
}

}  // namespace platform
