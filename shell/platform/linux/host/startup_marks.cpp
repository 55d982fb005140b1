/*
 * Writes benchmark marks to standard error, either at once or the first time a widget is mapped;
 * without the build flag nothing here is compiled.
 */
#include "startup_marks.h"

#ifdef QUORVELANT_STARTUP_MARKS
#include <chrono>
#include <cstdio>
#include <string>

namespace host::gtk {

void startup_mark(std::string_view step, std::string_view detail) {
  using namespace std::chrono;
  const auto ms = duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
  const std::string text = std::string(step).append(detail);
  std::fprintf(stderr, "startup-mark %.3f %s\n", ms, text.c_str());
}

void startup_mark_when_mapped(GtkWidget* widget, const char* step) {
  g_signal_connect(widget, "map-event", G_CALLBACK(+[](GtkWidget* mapped, GdkEvent*, gpointer data) {
                     startup_mark(static_cast<const char*>(data));
                     // The step pointer is both the mark's text and the key for disconnecting, so
                     // it must stay valid until the first map event.
                     g_signal_handlers_disconnect_by_data(mapped, data);
                     return FALSE;
                   }),
                   const_cast<char*>(step));
}

}  // namespace host::gtk
#endif
