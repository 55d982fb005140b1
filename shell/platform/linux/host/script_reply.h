#pragma once
// Settles one bridge call of a page: a JSON text {"ok":true,"value":...} or
// {"ok":false,"error":"..."} that the bridge script turns into resolve or reject. The text
// travels as the message of WebKit's error reply, so no JavaScript value is made here.

#include <webkit2/webkit2.h>

#include <atomic>

#include "core/gobject/gobject_ptr.hpp"
#include "host/command.h"

namespace host::gtk {

class ScriptReply : public Reply {
 public:
  // Takes a reference to the reply. UI thread.
  explicit ScriptReply(WebKitScriptMessageReply* reply);
  // An unsettled call is rejected rather than left hanging.
  ~ScriptReply() override;

  // Any thread.
  void resolve(nlohmann::json value) override;
  void reject(std::string error) override;

 private:
  void settle(nlohmann::json answer);

  gobject::Ptr<WebKitScriptMessageReply, webkit_script_message_reply_unref> reply_;  // empty once settled
  std::atomic<bool> settled_{false};
};

}  // namespace host::gtk
