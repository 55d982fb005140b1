#include "script_reply.h"

#include "ui_thread.h"

namespace host::gtk {
namespace {

// Answers are serialised into the page, so one context on the UI thread serves them all.
JSCContext* reply_context() {
  static JSCContext* context = jsc_context_new();
  return context;
}

void send(WebKitScriptMessageReply* reply, const std::string& text) {
  auto* value = jsc_value_new_string(reply_context(), text.c_str());
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
  webkit_script_message_reply_unref(reply);
}

}  // namespace

ScriptReply::ScriptReply(WebKitScriptMessageReply* reply)
    : reply_(webkit_script_message_reply_ref(reply)) {}

ScriptReply::~ScriptReply() { reject("The host dropped the call without an answer"); }

void ScriptReply::resolve(nlohmann::json value) {
  settle({{"ok", true}, {"value", std::move(value)}});
}

void ScriptReply::reject(std::string error) {
  settle({{"ok", false}, {"error", std::move(error)}});
}

void ScriptReply::settle(nlohmann::json answer) {
  if (settled_.exchange(true)) return;
  // Invalid UTF-8 in a value is replaced rather than failing the whole answer.
  auto text = answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  post_to_ui_thread([reply = reply_, text = std::move(text)] { send(reply, text); });
}

}  // namespace host::gtk
