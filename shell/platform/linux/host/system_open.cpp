/*
 * Launches a URI through GIO and reports the outcome once, through a callback carried on the heap
 * across the asynchronous call.
 */
#include "system_open.h"

#include <gio/gio.h>

#include <memory>

#include "core/gobject/gobject_ptr.hpp"

namespace host::gtk {

void open_with_default_handler(const std::string& uri, std::function<void(std::string error)> done) {
  g_app_info_launch_default_for_uri_async(
      uri.c_str(), nullptr, nullptr,
      +[](GObject*, GAsyncResult* result, gpointer data) {
        // Takes back the function allocated for this launch, which had to outlive the caller's
        // frame, and frees it when this callback ends.
        const std::unique_ptr<std::function<void(std::string)>> callback(
            static_cast<std::function<void(std::string)>*>(data));
        GError* raw_error = nullptr;
        const bool opened = g_app_info_launch_default_for_uri_finish(result, &raw_error);
        const gobject::ErrorPtr error(raw_error);
        (*callback)(opened ? std::string() : std::string("Failed to open: ") + error->message);
      },
      new std::function<void(std::string)>(std::move(done)));
}

}  // namespace host::gtk
