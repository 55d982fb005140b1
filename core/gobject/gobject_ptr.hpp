#pragma once
// Owning pointers for GLib and GObject values, so that no call site frees or unrefs by hand:
// each value is adopted the moment a call hands it over and released when its owner goes.
// Linux only (the desktop program's platform layer). Thread: a pointer belongs to its owner.
#include <glib-object.h>
#include <glib.h>

#include <memory>

namespace gobject {

// Calls Free on a value that is not null.
template <auto Free>
struct Deleter {
  template <class T>
  void operator()(T* value) const {
    if (value != nullptr) Free(value);
  }
};

// Any GLib-style value with its own free or unref function:
// gobject::Ptr<WebKitUserScript, webkit_user_script_unref>.
template <class T, auto Free>
using Ptr = std::unique_ptr<T, Deleter<Free>>;

template <class T>
using ObjectPtr = Ptr<T, g_object_unref>;

// Takes ownership of a new reference.
template <class T>
ObjectPtr<T> adopt(T* object) {
  return ObjectPtr<T>(object);
}

using CharPtr = Ptr<gchar, g_free>;
using StrvPtr = Ptr<gchar*, g_strfreev>;
using ErrorPtr = Ptr<GError, g_error_free>;
using KeyFilePtr = Ptr<GKeyFile, g_key_file_unref>;
using BytesPtr = Ptr<GBytes, g_bytes_unref>;
using UriPtr = Ptr<GUri, g_uri_unref>;

// A list whose elements are freed with FreeItem along with the list.
template <auto FreeItem>
struct ListDeleter {
  void operator()(GList* list) const { g_list_free_full(list, FreeItem); }
  void operator()(GSList* list) const { g_slist_free_full(list, FreeItem); }
};
template <auto FreeItem>
using ListPtr = std::unique_ptr<GList, ListDeleter<FreeItem>>;
template <auto FreeItem>
using SListPtr = std::unique_ptr<GSList, ListDeleter<FreeItem>>;

}  // namespace gobject
