#pragma once
// Opening a URL with the user's default handler for its scheme.

#include <functional>
#include <string>

namespace host::gtk {

// Asynchronous; `done` gets an empty text on success, else the error. UI thread.
void open_with_default_handler(const std::string& uri, std::function<void(std::string error)> done);

}  // namespace host::gtk
