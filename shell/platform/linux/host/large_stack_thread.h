#pragma once
// A named thread with a stack of a chosen size, run to completion.

#include <cstddef>
#include <functional>
#include <string>

namespace host::gtk {

// Runs body on a new thread named `name` with `stack_bytes` of stack and waits for it.
// Throws std::system_error when the thread cannot be created.
void run_on_large_stack_thread(const std::string& name, std::size_t stack_bytes,
                               std::function<void()> body);

}  // namespace host::gtk
