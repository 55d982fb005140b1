// The Windows service control manager: StartServiceCtrlDispatcherW on the main thread,
// the service main on the thread the dispatcher starts, controls through a handler
// registered with RegisterServiceCtrlHandlerExW, states through SetServiceStatus.
#include "platform/service_host.hpp"

#include <windows.h>

#include <mutex>

#include "app/log.hpp"
#include "app/service_config.hpp"
#include "core/os_error/os_error.hpp"
#include "core/wide_text/wide_text.hpp"

namespace platform::service_host {
namespace {

// A global because the service main callback has no context argument; run_dispatcher sets it
// before the dispatcher can start the service thread.
std::function<void()> service_main_body;
std::mutex handler_mutex;
std::function<bool(Control)> control_handler;
SERVICE_STATUS_HANDLE status_handle = nullptr;

// One line "IO error in winapi call"; the debug form names the code, its kind and the message.
DispatchFailure winapi_failure(DWORD code) {
    return {"IO error in winapi call", "Winapi(Os { code: " + std::to_string(code) +
                                           ", kind: Uncategorized, message: \"" +
                                           os_error::text(static_cast<int>(code)) + "\" })"};
}

std::wstring service_name() { return wide_text::to_wide(app::SERVICE_NAME); }

// Runs on the dispatcher's thread. The answer is NO_ERROR only if a handler is set and returns
// true; other control codes, and a false from the handler, give ERROR_CALL_NOT_IMPLEMENTED.
DWORD WINAPI on_control(DWORD code, DWORD, void*, void*) {
    Control control;
    if (code == SERVICE_CONTROL_STOP) {
        control = Control::Stop;
    } else if (code == SERVICE_CONTROL_INTERROGATE) {
        control = Control::Interrogate;
    } else {
        app::print_and_log("Received unsupported control event");
        return ERROR_CALL_NOT_IMPLEMENTED;
    }
    // Copied under the lock and called outside it, so a slow handler does not block
    // register_control_handler.
    std::function<bool(Control)> handler;
    {
        std::lock_guard lock(handler_mutex);
        handler = control_handler;
    }
    if (!handler || !handler(control)) return ERROR_CALL_NOT_IMPLEMENTED;
    return NO_ERROR;
}

void WINAPI on_service_main(DWORD, LPWSTR*) { service_main_body(); }

// Needs status_handle, so it works only after register_control_handler has succeeded. Checkpoint
// and wait hint stay 0, as fits states that are not pending.
std::optional<DispatchFailure> report(DWORD state, DWORD accepted) {
    SERVICE_STATUS status{};
    status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    status.dwCurrentState = state;
    status.dwControlsAccepted = accepted;
    status.dwWin32ExitCode = NO_ERROR;
    if (!SetServiceStatus(status_handle, &status)) return winapi_failure(GetLastError());
    return std::nullopt;
}

}  // namespace

// Blocks until the service has stopped. It fails when the process was not started by the service
// manager, which is how a plain start from a terminal ends.
std::optional<DispatchFailure> run_dispatcher(const std::function<void()>& service_main) {
    service_main_body = service_main;
    std::wstring name = service_name();
    // The null row marks the table's end.
    const SERVICE_TABLE_ENTRYW table[] = {{name.data(), on_service_main}, {nullptr, nullptr}};
    if (!StartServiceCtrlDispatcherW(table)) return winapi_failure(GetLastError());
    return std::nullopt;
}

core::Status register_control_handler(std::function<bool(Control)> handler) {
    {
        // The handler is stored before registration, since a control may arrive as soon as Windows
        // knows on_control.
        std::lock_guard lock(handler_mutex);
        control_handler = std::move(handler);
    }
    status_handle = RegisterServiceCtrlHandlerExW(service_name().c_str(), on_control, nullptr);
    if (!status_handle) return core::fail(winapi_failure(GetLastError()).description);
    return core::Done{};
}

// False makes service mode report running before its endpoint is claimed, without waiting for that
// result.
bool reports_running_once_serving() { return false; }

std::optional<DispatchFailure> report_running() { return report(SERVICE_RUNNING, SERVICE_ACCEPT_STOP); }

std::optional<DispatchFailure> report_stopped() { return report(SERVICE_STOPPED, 0); }

}  // namespace platform::service_host
