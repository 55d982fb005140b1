#include "platform/console_signals.hpp"

#include <windows.h>

#include <memory>

namespace platform {
namespace {

std::unique_ptr<std::function<void()>> ctrl_c_callback;

// Windows runs console control handlers on a thread of its own, one per event.
BOOL WINAPI on_console_control(DWORD) {
    if (ctrl_c_callback) (*ctrl_c_callback)();
    return TRUE;
}

}  // namespace

void prepare_process_signals() {
    // No error dialog boxes from a service: failures are reported in its lines.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
}

core::Status install_ctrl_c_handler(std::function<void()> callback) {
    ctrl_c_callback = std::make_unique<std::function<void()>>(std::move(callback));
    if (!SetConsoleCtrlHandler(on_console_control, TRUE)) {
        return core::fail("SetConsoleCtrlHandler failed with error " + std::to_string(GetLastError()));
    }
    return core::Done{};
}

}  // namespace platform
