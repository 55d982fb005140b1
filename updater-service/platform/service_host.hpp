#pragma once
// The service manager seen from the service: start under it, receive controls, report state.
// Linux: systemd. Service mode is recognised from what systemd sets for its services
// (INVOCATION_ID or NOTIFY_SOCKET); SIGTERM is the Stop control; states go to the
// notify socket when there is one.
#include <functional>
#include <optional>
#include <string>

#include "core/result/result.hpp"

namespace platform::service_host {

enum class Control { Stop, Interrogate };

struct DispatchFailure {
    std::string description;        // one line
    std::string debug_description;  // kind and system details
};

// Runs `service_main` on a thread of its own and delivers controls to the registered
// handler on the calling thread; returns once `service_main` has returned. Fails at once
// when the process was not started by the service manager.
std::optional<DispatchFailure> run_dispatcher(const std::function<void()>& service_main);

// The handler answers whether the control was accepted.
core::Status register_control_handler(std::function<bool(Control)> handler);

// Whether "running" is reported only once the service's endpoint accepts connections
// (systemd: a unit ordered after the service expects its socket), rather than before the
// servers start (the Windows service control manager's usual order).
bool reports_running_once_serving();

// The service's state as the service manager sees it; a failure carries both descriptions.
std::optional<DispatchFailure> report_running();
std::optional<DispatchFailure> report_stopped();

}  // namespace platform::service_host
