#pragma once
// Start-up marks for bench/startup: each step of a start writes one line
// "startup-mark <ms since the epoch> <step><detail>" on standard error. Compiled in only with
// -DQUORVELANT_STARTUP_MARKS=ON (the benchmark's build); otherwise every call is empty.
// Any thread.

#include <gtk/gtk.h>

#include <string_view>

namespace host::gtk {

#ifdef QUORVELANT_STARTUP_MARKS
void startup_mark(std::string_view step, std::string_view detail = {});
// Marks "<step>" when the widget's window is first mapped on screen.
void startup_mark_when_mapped(GtkWidget* widget, const char* step);
#else
inline void startup_mark(std::string_view, std::string_view = {}) {}
inline void startup_mark_when_mapped(GtkWidget*, const char*) {}
#endif

}  // namespace host::gtk
