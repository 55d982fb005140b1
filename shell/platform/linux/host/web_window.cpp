/*
 * Builds a GTK window around a WebKit view and connects its pages to the host. The constructor
 * sets up the message handler and the injected script first, then the view, the window and the
 * load, so the first document already finds its bridge. Calls from a page enter at
 * on_script_message and leave through the host's route; events travel the other way through
 * deliver, filtered by what the current document listens to. The GTK callbacks receive the raw
 * object pointer and keep its state current, and destroyed_ guards the operations that need live
 * widgets.
 */
#include "web_window.h"

#include <sys/random.h>

#include <array>
#include <cstdio>
#include <memory>

#include "bridge_script.h"
#include "core/gobject/gobject_ptr.hpp"
#include "gtk_host.h"
#include "host/bridge_message.h"
#include "host/local_origin.h"
#include "host/permissions.h"
#include "runtime/stdout_lines.h"
#include "script_reply.h"
#include "startup_marks.h"
#include "system_open.h"

namespace host::gtk {
namespace {

// Returns 16 random bytes as 32 lowercase hex digits. A failed or short read throws, so no window
// is built with a partly zero nonce.
std::string random_nonce() {
  std::array<unsigned char, 16> bytes{};
  if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("no random bytes for the bridge secret");
  }
  std::string hex;
  for (unsigned char b : bytes) {
    // Two digits and the terminator: %02x keeps the leading zero, so byte 10 becomes "0a" and the
    // length stays fixed.
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", b);
    hex += pair;
  }
  return hex;
}

// WebKit's own serialisation ("https://host:port", "quorvelant://localhost"), so the text is
// the one the document itself reports as location.origin.
std::string origin_of(const char* uri) {
  if (uri == nullptr) return "null";
  const gobject::Ptr<WebKitSecurityOrigin, webkit_security_origin_unref> origin(
      webkit_security_origin_new_for_uri(uri));
  gobject::CharPtr text(webkit_security_origin_to_string(origin.get()));
  // A missing or empty serialisation also becomes "null", the same text as for a missing URI, so
  // callers have one value for an unknown origin.
  return text && *text.get() != '\0' ? text.get() : "null";
}

}  // namespace

WebWindow::WebWindow(GtkHost& host, const context::WindowConfig& config)
    : host_(host), label_(config.label), nonce_(random_nonce()) {
  // The order matters: the handler and script belong to the content manager, which is passed to
  // the view on creation, before any page loads.
  content_manager_ = gobject::adopt(webkit_user_content_manager_new());
  webkit_user_content_manager_register_script_message_handler_with_reply(content_manager_.get(),
                                                                         kBridgeHandlerName, nullptr);
  g_signal_connect(content_manager_.get(),
                   (std::string("script-message-with-reply-received::") + kBridgeHandlerName).c_str(),
                   G_CALLBACK(on_script_message), this);
  // Top frame only: pages get the bridge, frames embedded in them do not.
  const gobject::Ptr<WebKitUserScript, webkit_user_script_unref> script(
      webkit_user_script_new(host.page_scripts(label_, nonce_).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
  webkit_user_content_manager_add_script(content_manager_.get(), script.get());

  // The web context, content manager and automation flag are construct-only properties, so they
  // cannot be set on the view later.
  web_view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", host.web_context(),
                                           "user-content-manager", content_manager_.get(),
                                           "is-controlled-by-automation", host.automation(), nullptr));
  auto* settings = webkit_web_view_get_settings(web_view_);
  webkit_settings_set_enable_javascript(settings, !config.javascript_disabled);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  g_signal_connect(web_view_, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(web_view_, "decide-policy", G_CALLBACK(on_decide_policy), this);

  window_ = GTK_WINDOW(gtk_application_window_new(host.application()));
  // The container takes over the view's floating reference, so the view lives as long as the
  // window and web_view_ is only a borrowed pointer.
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(web_view_));
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete_event), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(on_window_state_event), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
  startup_mark_when_mapped(GTK_WIDGET(window_), "window shown");
  // The page starts loading before the window is realised and shown, which takes the UI
  // thread a while; the web process needs no window to fetch and run the page.
  webkit_web_view_load_uri(web_view_, app_url(config.url).c_str());
  apply_config(config);
}

WebWindow::~WebWindow() { destroy(); }

// Applies the configuration once, at construction. Placement, size and window-manager hints are
// set before the window is shown, so it does not first appear with the defaults.
void WebWindow::apply_config(const context::WindowConfig& config) {
  gtk_window_set_title(window_, config.title.c_str());
  gtk_window_set_default_size(window_, config.width, config.height);
  // An explicit position needs both coordinates and wins over centring; with only one of them set,
  // the center flag decides.
  if (config.x && config.y) {
    gtk_window_move(window_, *config.x, *config.y);
  } else if (config.center) {
    gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
  }
  if (config.min_width && config.min_height) {
    gtk_widget_set_size_request(GTK_WIDGET(window_), *config.min_width, *config.min_height);
  }
  gtk_window_set_resizable(window_, config.resizable);
  gtk_window_set_deletable(window_, config.closable);
  gtk_window_set_decorated(window_, config.decorations);
  gtk_window_set_keep_above(window_, config.always_on_top);
  gtk_window_set_keep_below(window_, config.always_on_bottom);
  gtk_window_set_skip_taskbar_hint(window_, config.skip_taskbar);
  gtk_window_set_accept_focus(window_, config.focusable);
  if (config.maximized) gtk_window_maximize(window_);
  if (config.fullscreen) gtk_window_fullscreen(window_);
  if (config.visible_on_all_workspaces) gtk_window_stick(window_);
  if (config.visible) {
    gtk_widget_show_all(GTK_WIDGET(window_));
    if (config.focus) gtk_window_present(window_);
  } else {
    // Marks only the child as visible; nothing reaches the screen until the window itself is
    // shown.
    gtk_widget_show(GTK_WIDGET(web_view_));
  }
}

std::string WebWindow::page_url() const {
  const char* uri = web_view_ == nullptr ? nullptr : webkit_web_view_get_uri(web_view_);
  return uri == nullptr ? std::string() : uri;
}

// The common answer of the window operations once the widgets are gone; each checks destroyed_
// before touching window_.
OpResult WebWindow::closed() const { return OpResult::failure("window " + label_ + " is closed"); }

OpResult WebWindow::show() {
  if (destroyed_) return closed();
  gtk_widget_show_all(GTK_WIDGET(window_));
  return OpResult::success();
}

OpResult WebWindow::hide() {
  if (destroyed_) return closed();
  gtk_widget_hide(GTK_WIDGET(window_));
  return OpResult::success();
}

OpResult WebWindow::unminimize() {
  if (destroyed_) return closed();
  gtk_window_deiconify(window_);
  return OpResult::success();
}

OpResult WebWindow::set_focus() {
  if (destroyed_) return closed();
  gtk_window_present(window_);
  return OpResult::success();
}

OpResult WebWindow::set_title(const std::string& title) {
  if (destroyed_) return closed();
  gtk_window_set_title(window_, title.c_str());
  return OpResult::success();
}

OpResult WebWindow::is_visible(bool& visible) const {
  if (destroyed_) return closed();
  visible = gtk_widget_is_visible(GTK_WIDGET(window_));
  return OpResult::success();
}

// Replaces any earlier handler. Its true result keeps the window open, as on_delete_event passes
// it on to GTK.
void WebWindow::on_close_requested(std::function<bool()> handler) {
  close_handler_ = std::move(handler);
}

void WebWindow::request_close() {
  // Goes through "delete-event", so the pages are told and the close handler can refuse; destroy()
  // skips both.
  if (!destroyed_) gtk_window_close(window_);
}

void WebWindow::destroy() {
  if (destroyed_) return;
  // Set before the widget is destroyed, because on_destroy runs inside that call and a nested
  // destroy() must find nothing left to do.
  destroyed_ = true;
  gtk_widget_destroy(GTK_WIDGET(window_));
}

void WebWindow::deliver(std::string_view event, const nlohmann::json& payload, const EventSource& source) {
  // The set compares with std::less<>, so the string_view is looked up without building a string.
  // An event the current document has not listened to costs no script run.
  if (destroyed_ || listened_.find(event) == listened_.end()) return;
  nlohmann::json message = {{"event", event}, {"payload", payload}};
  // Set by the host, never by the page, so a listener can trust where an event came from.
  if (!source.label.empty()) message["windowLabel"] = source.label;
  if (!source.origin.empty()) message["origin"] = source.origin;
  // JSON is used directly as a JavaScript argument: event "ping" with payload 1 from window "main"
  // calls __dispatch({"event":"ping","payload":1,"windowLabel":"main"}). The && test makes the
  // script do nothing in a document without the bridge object, and invalid UTF-8 is replaced
  // because dump would otherwise throw.
  const auto script =
      "window.__QUORVELANT__ && window.__QUORVELANT__.__dispatch(" +
      message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ")";
  webkit_web_view_evaluate_javascript(web_view_, script.c_str(), -1, nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
}

gboolean WebWindow::on_delete_event(GtkWidget*, GdkEvent*, gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  // The pages get their say too (the window's own forgets its first-update-check mark, a
  // pending sign-in ends when its window closes), whatever the program's own handler decides.
  window->host_.emit_from(window->label_, "window://close-requested", nullptr);
  // TRUE keeps the window.
  return window->close_handler_ && window->close_handler_() ? TRUE : FALSE;
}

gboolean WebWindow::on_window_state_event(GtkWidget*, GdkEventWindowState* event, gpointer self) {
  // GTK reports state changes by event only after they happen, so is_minimized, is_fullscreen and
  // is_always_on_top reflect the last event, not the last request.
  static_cast<WebWindow*>(self)->state_ = event->new_window_state;
  return FALSE;
}

void WebWindow::on_destroy(GtkWidget*, gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  // Needed when GTK starts the destruction itself, after an accepted close, since destroy() has
  // not set the flag then.
  window->destroyed_ = true;
  window->host_.forget_window(window->label_);
}

void WebWindow::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
  // Earlier stages still belong to the old document. Clearing at commit keeps its listeners
  // working until it is replaced and stops them carrying over to the new one.
  if (event != WEBKIT_LOAD_COMMITTED) return;
  auto* window = static_cast<WebWindow*>(self);
  // A new document has listeners of its own.
  window->listened_.clear();
  window->committed_origin_ = origin_of(webkit_web_view_get_uri(view));
}

// A plain click on a mailto: or tel: link would replace the app with an error page; like a
// browser, the host keeps the page and hands the address to the system (within the
// open-URL allow-lists). Other schemes, file: among them, go nowhere.
gboolean WebWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer self) {
  // FALSE leaves other decisions, such as new windows and responses, to WebKit's default handling.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  auto* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* raw = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string uri = raw == nullptr ? "" : raw;
  if (shows_in_web_view(uri)) return FALSE;
  // The navigation is cancelled before the open check, so the page stays in place whether or not
  // the address is handed on.
  webkit_policy_decision_ignore(decision);
  auto* window = static_cast<WebWindow*>(self);
  // Both conditions are required: the window's scopes must allow the address, and a user gesture
  // must have caused the navigation, so a script cannot start a handler by itself.
  if (check_open_url(window->host_.context().scopes, window->label_, uri).ok &&
      webkit_navigation_action_is_user_gesture(action)) {
    // The URI is captured by value because the launch ends after this function returns; the window
    // is not captured, so it may close meanwhile.
    open_with_default_handler(uri, [uri](std::string error) {
      if (!error.empty())
        runtime::print_line("Failed to open " + uri + ": " + error, runtime::Level::Warning);
    });
  }
  return TRUE;
}

gboolean WebWindow::on_script_message(WebKitUserContentManager*, JSCValue* value,
                                      WebKitScriptMessageReply* reply, gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  // Shared so that the host can keep it past this call. If the last holder drops it unsettled, its
  // destructor rejects the call.
  auto settle = std::make_shared<ScriptReply>(reply);
  if (!jsc_value_is_string(value)) {
    settle->reject(kInvalidBridgeMessage);
    return TRUE;
  }
  gobject::CharPtr text(jsc_value_to_string(value));
  // The window's nonce is passed along with the text for checking. No message as a result gets the
  // same error as a value that is not a string.
  auto message = text ? read_bridge_message(text.get(), window->nonce_) : std::nullopt;
  if (!message) {
    settle->reject(kInvalidBridgeMessage);
    return TRUE;
  }
  window->host_.route(*window, std::move(*message), settle);
  return TRUE;
}

}  // namespace host::gtk
