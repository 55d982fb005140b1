#pragma once
// Handing work to the GTK main loop from any thread.

#include <functional>

namespace host::gtk {

// Runs fn once on the UI thread, at idle priority. Any thread.
void post_to_ui_thread(std::function<void()> fn);

}  // namespace host::gtk
