#pragma once
// Process-wide signal set-up and the console's Ctrl+C.
#include <functional>

#include "core/result/result.hpp"

namespace platform {

// Called first thing in the program: a client that disappears must never kill the
// service (broken pipes are ignored), and stop/interrupt signals are taken only by the
// threads that wait for them.
void prepare_process_signals();

// Calls `callback` on a thread of its own for every Ctrl+C (and terminal close).
core::Status install_ctrl_c_handler(std::function<void()> callback);

}  // namespace platform
