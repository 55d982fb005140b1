// Message, ask and confirm dialogs, and the open and save file choosers.
#include <gtk/gtk.h>

#include "builtin_plugins.h"
#include "core/gobject/gobject_ptr.hpp"
#include "gtk_host.h"
#include "host/json_args.h"
#include "linux_plugins.h"
#include "web_window.h"

namespace host::gtk {
namespace {

using nlohmann::json;

// A label without a window gives null, which GTK accepts as a dialog without a parent.
GtkWindow* parent_of(const PluginCall& call) {
  auto* window = gtk_host(call.app).web_window(call.window_label);
  return window == nullptr ? nullptr : window->gtk_window();
}

// Unknown kinds fall through to the info type, just like "info" itself.
GtkMessageType message_type(const std::string& kind) {
  if (kind == "warning") return GTK_MESSAGE_WARNING;
  if (kind == "error") return GTK_MESSAGE_ERROR;
  return GTK_MESSAGE_INFO;
}

// Shows a modal message dialog; the reply gets `answer(response)` when it closes.
void show_message(const PluginCall& call, ReplyPtr reply, GtkMessageType type,
                  const std::vector<std::pair<std::string, int>>& buttons,
                  json (*answer)(int response)) {
  const auto message = required_arg<std::string>(call.args, "message");
  const auto title = optional_arg<std::string>(call.args, "title").value_or("");
  // The message goes in as an argument of "%s", not as the format, so a text such as "100% done"
  // is shown unchanged.
  GtkWidget* dialog = gtk_message_dialog_new(parent_of(call), GTK_DIALOG_MODAL, type,
                                             GTK_BUTTONS_NONE, "%s", message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
  for (const auto& [label, response] : buttons) {
    gtk_dialog_add_button(GTK_DIALOG(dialog), label.c_str(), response);
  }
  // State for the response handler, which must be a plain C callback and so can't capture. The
  // signal connection owns it and deletes it through the destroy notify below.
  struct Pending {
    ReplyPtr reply;
    json (*answer)(int);
  };
  g_signal_connect_data(
      dialog, "response", G_CALLBACK(+[](GtkDialog* d, int response, gpointer data) {
        auto* pending = static_cast<Pending*>(data);
        // Resolve before destroying: the widget takes its signal handler with it, and the
        // handler's Pending too. Closing the dialog by Escape or the window button also arrives
        // here as a response, so the page still gets an answer.
        pending->reply->resolve(pending->answer(response));
        gtk_widget_destroy(GTK_WIDGET(d));
      }),
      new Pending{std::move(reply), answer},
      [](gpointer data, GClosure*) { delete static_cast<Pending*>(data); }, GConnectFlags(0));
  // Returns at once without a nested event loop; the answer comes later from the response handler.
  gtk_widget_show(dialog);
}

// Only the accepting button gives true. The other button and closing the window both give false.
json yes_no(int response) { return response == GTK_RESPONSE_ACCEPT; }

// ok and cancel are the default labels, used when the page sends none of its own. The page gets
// true or false through yes_no().
void ask(const PluginCall& call, ReplyPtr reply, const char* ok, const char* cancel) {
  const auto ok_label = optional_arg<std::string>(call.args, "okLabel").value_or(ok);
  const auto cancel_label = optional_arg<std::string>(call.args, "cancelLabel").value_or(cancel);
  show_message(call, std::move(reply),
               message_type(optional_arg<std::string>(call.args, "kind").value_or("info")),
               {{cancel_label, GTK_RESPONSE_REJECT}, {ok_label, GTK_RESPONSE_ACCEPT}}, &yes_no);
}

// Turns each entry of the page's "filters" array into one GTK filter. An entry named Images with
// extensions png and jpg becomes a filter Images with the patterns *.png and *.jpg. A missing or
// non-array value leaves the chooser unfiltered.
void add_filters(GtkFileChooser* chooser, const json& args) {
  if (!args.contains("filters") || !args["filters"].is_array()) return;
  for (const auto& filter : args["filters"]) {
    GtkFileFilter* gtk_filter = gtk_file_filter_new();
    gtk_file_filter_set_name(gtk_filter, filter.value("name", "").c_str());
    for (const auto& extension : filter.value("extensions", std::vector<std::string>{})) {
      gtk_file_filter_add_pattern(gtk_filter, ("*." + extension).c_str());
    }
    // The new filter has a floating reference that the chooser takes over, so there is nothing to
    // release here.
    gtk_file_chooser_add_filter(chooser, gtk_filter);
  }
}

void choose_file(const PluginCall& call, ReplyPtr reply, GtkFileChooserAction action) {
  const bool multiple = optional_arg<bool>(call.args, "multiple").value_or(false);
  const auto title = optional_arg<std::string>(call.args, "title").value_or("");
  // Held as a raw pointer because this creation reference must outlive the function: it keeps the
  // chooser alive until the response handler adopts it.
  GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
      title.c_str(), parent_of(call), action, nullptr, nullptr);
  auto* file_chooser = GTK_FILE_CHOOSER(chooser);
  gtk_file_chooser_set_select_multiple(file_chooser, multiple);
  // Matters only for saving, where GTK asks before an existing file is chosen.
  gtk_file_chooser_set_do_overwrite_confirmation(file_chooser, TRUE);
  if (const auto path = optional_arg<std::string>(call.args, "defaultPath")) {
    // The same argument means two things: the suggested file name when saving, the starting folder
    // otherwise.
    if (action == GTK_FILE_CHOOSER_ACTION_SAVE) {
      gtk_file_chooser_set_current_name(file_chooser, path->c_str());
    } else {
      gtk_file_chooser_set_current_folder(file_chooser, path->c_str());
    }
  }
  add_filters(file_chooser, call.args);
  // multiple is kept because it decides the shape of the answer when the dialog closes.
  struct Pending {
    ReplyPtr reply;
    bool multiple;
  };
  g_signal_connect_data(
      chooser, "response", G_CALLBACK(+[](GtkNativeDialog* native, int response, gpointer data) {
        // The reference the chooser was created with ends with its answer.
        const auto owned = gobject::adopt(native);
        auto* pending = static_cast<Pending*>(data);
        // Cancelling or closing the chooser isn't an error: the page gets null.
        if (response != GTK_RESPONSE_ACCEPT) {
          pending->reply->resolve(nullptr);
        } else {
          json paths = json::array();
          // The caller owns both the list and its strings, so the deleter has to free each string
          // as well as the nodes.
          const gobject::SListPtr<g_free> files(gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(native)));
          for (GSList* item = files.get(); item != nullptr; item = item->next) {
            paths.push_back(static_cast<const char*>(item->data));
          }
          // With multiple the page gets an array even for one file, such as ["/tmp/a"]; without
          // it, the plain string "/tmp/a". GTK leaves out files that have no local path, so the
          // list can be empty, and a single choice then gives null.
          pending->reply->resolve(pending->multiple ? paths : paths.empty() ? json(nullptr) : paths[0]);
        }
      }),
      new Pending{std::move(reply), multiple},
      [](gpointer data, GClosure*) { delete static_cast<Pending*>(data); }, GConnectFlags(0));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

// The operations only set up a dialog and return; the reply moves into the response handler and is
// answered there. "ask" and "confirm" differ only in their default button labels.
class DialogPlugin : public Plugin {
 public:
  DialogPlugin() : Plugin("dialog") {
    add_operation("message", [](const PluginCall& call, ReplyPtr reply) {
      // The answer function ignores the response, so the page learns that the message was closed
      // but not how.
      show_message(call, std::move(reply),
                   message_type(optional_arg<std::string>(call.args, "kind").value_or("info")),
                   {{optional_arg<std::string>(call.args, "okLabel").value_or("OK"), GTK_RESPONSE_ACCEPT}},
                   +[](int) { return json(nullptr); });
    });
    add_operation("ask", [](const PluginCall& call, ReplyPtr reply) { ask(call, std::move(reply), "Yes", "No"); });
    add_operation("confirm", [](const PluginCall& call, ReplyPtr reply) { ask(call, std::move(reply), "OK", "Cancel"); });
    add_operation("open", [](const PluginCall& call, ReplyPtr reply) {
      const bool directory = optional_arg<bool>(call.args, "directory").value_or(false);
      // GTK picks either files or folders, so the page's directory flag selects the action.
      choose_file(call, std::move(reply),
                  directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN);
    });
    add_operation("save", [](const PluginCall& call, ReplyPtr reply) {
      choose_file(call, std::move(reply), GTK_FILE_CHOOSER_ACTION_SAVE);
    });
  }
};

}  // namespace

std::unique_ptr<Plugin> make_dialog_plugin() { return std::make_unique<DialogPlugin>(); }

}  // namespace host::gtk
