#pragma once
// One GTK window holding one WebKit web view, with the bridge of its pages.
// UI thread only. Owned by GtkHost; the GTK widgets are destroyed with it.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <set>
#include <string>

#include "application_context.h"
#include "core/gobject/gobject_ptr.hpp"
#include "host/app_handle.h"

namespace host::gtk {

class GtkHost;

// Where an event came from, set by the host and never by a page: the window's label, and for a
// page's own events the origin of the document that emitted it.
struct EventSource {
  std::string label;
  std::string origin;
};

class WebWindow : public WindowHandle {
 public:
  WebWindow(GtkHost& host, const context::WindowConfig& config);
  ~WebWindow() override;
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  // WindowHandle
  std::string label() const override { return label_; }
  OpResult show() override;
  OpResult hide() override;
  OpResult unminimize() override;
  OpResult set_focus() override;
  OpResult set_title(const std::string& title) override;
  OpResult is_visible(bool& visible) const override;
  void on_close_requested(std::function<bool()> handler) override;

  GtkWindow* gtk_window() const { return window_; }
  WebKitWebView* web_view() const { return web_view_; }
  std::string page_url() const;
  // The origin of the document the view last committed ("null" for opaque ones). Unlike the
  // URL, it does not move to a page that is still loading.
  const std::string& page_origin() const { return committed_origin_; }
  bool is_minimized() const { return (state_ & GDK_WINDOW_STATE_ICONIFIED) != 0; }
  bool is_fullscreen() const { return (state_ & GDK_WINDOW_STATE_FULLSCREEN) != 0; }
  bool is_always_on_top() const { return (state_ & GDK_WINDOW_STATE_ABOVE) != 0; }
  // Asks to close as the user would: the close handler may keep the window.
  void request_close();
  void destroy();

  // Events reach a page only after it listened to them with a granted call.
  void listen(const std::string& event) { listened_.insert(event); }
  void unlisten(const std::string& event) { listened_.erase(event); }
  // source: the window the event came from or concerns; empty for the program's own events.
  void deliver(std::string_view event, const nlohmann::json& payload, const EventSource& source = {});

 private:
  static gboolean on_delete_event(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean on_window_state_event(GtkWidget*, GdkEventWindowState* event, gpointer self);
  static void on_destroy(GtkWidget*, gpointer self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static gboolean on_script_message(WebKitUserContentManager*, JSCValue* value,
                                    WebKitScriptMessageReply* reply, gpointer self);
  void apply_config(const context::WindowConfig& config);
  OpResult closed() const;

  GtkHost& host_;
  std::string label_;
  std::string nonce_;
  GtkWindow* window_ = nullptr;     // owned by GTK's toplevel list until destroyed
  WebKitWebView* web_view_ = nullptr;
  gobject::ObjectPtr<WebKitUserContentManager> content_manager_;
  GdkWindowState state_ = GdkWindowState(0);
  std::function<bool()> close_handler_;
  std::set<std::string, std::less<>> listened_;
  std::string committed_origin_ = "null";
  bool destroyed_ = false;
};

}  // namespace host::gtk
