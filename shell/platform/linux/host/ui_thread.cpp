/*
 * Moves a callable to the heap for GLib's default main context to run and then free.
 */
#include "ui_thread.h"

#include <glib.h>

namespace host::gtk {

void post_to_ui_thread(std::function<void()> fn) {
  auto* task = new std::function<void()>(std::move(fn));
  // If the calling thread already owns the context, fn runs before this returns.
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      task, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace host::gtk
