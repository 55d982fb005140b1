#pragma once
namespace app {

// Console mode: background checker plus the debug server, until Ctrl+C. Exit code.
int run_debug_mode();

}  // namespace app
