#pragma once
namespace app {

// Service mode under the service manager. Exit code: 0 after a normal stop, 1 when the
// process was not started by the service manager.
int run_service_mode();

}  // namespace app
