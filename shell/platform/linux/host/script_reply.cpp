#include "script_reply.h"

#include "ui_thread.h"

namespace host::gtk {
namespace {

// The answer goes back as the text of WebKit's error reply, which needs no JavaScript value on
// our side. Returning a value needs a JSCContext in this process: a context of our own, shared
// by every reply, corrupted WebKit's heap under a flood of calls followed by a long navigation
// (a libpas "Alloc bit not set" panic), and WebKit's own context is not ours to hold. WebKit
// still ties the reply to the document that asked, so an answer never reaches a later page.
void send(WebKitScriptMessageReply* reply, const std::string& text) {
  webkit_script_message_reply_return_error_message(reply, text.c_str());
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
  // The reply is answered and released on the UI thread, where WebKit's objects live.
  post_to_ui_thread([reply = std::shared_ptr<WebKitScriptMessageReply>(std::move(reply_)),
                     text = std::move(text)] { send(reply.get(), text); });
}

}  // namespace host::gtk
