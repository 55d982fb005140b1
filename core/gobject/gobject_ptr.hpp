#pragma once
// Owning pointers for GLib/GObject values, so no call site unrefs by hand.

#include <memory>

#include <glib-object.h>
#include <glib.h>

namespace host::gtk {

struct GObjectUnref {
  void operator()(gpointer object) const {
    if (object != nullptr) g_object_unref(object);
  }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Takes ownership of a new reference.
template <typename T>
GObjectPtr<T> adopt(T* object) {
  return GObjectPtr<T>(object);
}

struct GFreeDeleter {
  void operator()(gpointer memory) const { g_free(memory); }
};
using GCharPtr = std::unique_ptr<gchar, GFreeDeleter>;

struct GErrorDeleter {
  void operator()(GError* error) const {
    if (error != nullptr) g_error_free(error);
  }
};
using GErrorPtr = std::unique_ptr<GError, GErrorDeleter>;

struct GKeyFileUnref {
  void operator()(GKeyFile* file) const {
    if (file != nullptr) g_key_file_unref(file);
  }
};
using GKeyFilePtr = std::unique_ptr<GKeyFile, GKeyFileUnref>;

}  // namespace host::gtk
