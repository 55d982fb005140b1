#include "system_open.h"

#include <gio/gio.h>

namespace host::gtk {

void open_with_default_handler(const std::string& uri, std::function<void(std::string error)> done) {
  g_app_info_launch_default_for_uri_async(
      uri.c_str(), nullptr, nullptr,
      +[](GObject*, GAsyncResult* result, gpointer data) {
        auto* callback = static_cast<std::function<void(std::string)>*>(data);
        GError* error = nullptr;
        if (g_app_info_launch_default_for_uri_finish(result, &error)) {
          (*callback)({});
        } else {
          (*callback)(std::string("Failed to open: ") + error->message);
          g_error_free(error);
        }
        delete callback;
      },
      new std::function<void(std::string)>(std::move(done)));
}

}  // namespace host::gtk
