/*
 * Builds the JavaScript that connects a page to the host. The script is a template whose four
 * markers are filled in for each window. In the page, invoke posts a command as JSON text and
 * returns a promise for the answer, while listen tells the host which events the page wants.
 * __dispatch hands an event message to the handlers registered for it.
 */
#include "bridge_script.h"

#include <nlohmann/json.hpp>

namespace host::gtk {
namespace {

// With nonce n1, listening to ready posts
// {"nonce":"n1","cmd":"plugin:event|listen","args":{"event":"ready"}}. Only the first handler of
// an event sends that call, and only the removal of the last one sends unlisten. dispatch walks a
// copy of the handler set, so a handler may remove itself, and one that throws does not stop the
// rest. A second run of the script in the same window returns at once.
constexpr const char* kScript = R"js(
(() => {
  if (window.__QUORVELANT__) return;
  // Taken before any page script runs, so a page that replaces them later never sees a message
  // go by; the nonce sits only in text built here, never in an object a page hook could reach.
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const toText = String;
  const rejected = Promise.reject.bind(Promise);
  const handler = window.webkit.messageHandlers.@HANDLER@;
  const post = handler.postMessage.bind(handler);
  const head = '{"nonce":' + stringify(@NONCE@) + ',"cmd":';
  const listeners = new Map();

  function invoke(cmd, args) {
    let message;
    try {
      const argsText = stringify(args === undefined ? {} : args);
      // Arguments JSON cannot hold (a function, say) are left out, as a member would be.
      message = head + stringify(toText(cmd)) + (argsText === undefined ? "" : ',"args":' + argsText) + "}";
    } catch (error) {
      return rejected(toText(error));
    }
    // Every answer, success or failure, arrives as the text of a rejection (see script_reply.cpp).
    return post(message).then(
      () => { throw "the host answered without a reply"; },
      (reply) => {
        let answer;
        try {
          answer = parse(reply && reply.message);
        } catch {
          throw toText(reply);
        }
        if (answer.ok) return answer.value;
        throw answer.error;
      });
  }

  // The host delivers an event only to pages that listen to it with a granted listen call.
  function listen(event, handler) {
    let handlers = listeners.get(event);
    if (!handlers) {
      handlers = new Set();
      listeners.set(event, handlers);
      invoke("plugin:event|listen", { event }).catch((error) => console.error(error));
    }
    handlers.add(handler);
    return () => {
      const current = listeners.get(event);
      if (!current || !current.delete(handler) || current.size > 0) return;
      listeners.delete(event);
      invoke("plugin:event|unlisten", { event }).catch(() => {});
    };
  }

  function dispatch(message) {
    const handlers = listeners.get(message.event);
    if (!handlers) return;
    for (const handler of [...handlers]) {
      try {
        const event = { event: message.event, payload: message.payload };
        if (message.windowLabel !== undefined) event.windowLabel = message.windowLabel;
        if (message.origin !== undefined) event.origin = message.origin;
        handler(event);
      } catch (error) {
        console.error(error);
      }
    }
  }

  Object.defineProperty(window, "__QUORVELANT__", {
    value: Object.freeze({ invoke, listen, windowLabel: @LABEL@, platform: @PLATFORM@,
                           __dispatch: dispatch }),
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();
)js";

// Fills only the first match, which is enough as each marker stands once in the script. A missing
// marker leaves the text as it is.
void replace(std::string& text, const std::string& marker, const std::string& value) {
  const auto at = text.find(marker);
  if (at != std::string::npos) text.replace(at, marker.size(), value);
}

}  // namespace

std::string bridge_script(const std::string& window_label, const std::string& platform,
                          const std::string& nonce) {
  std::string script = kScript;
  // Inserted bare, because the script uses it as a property name.
  replace(script, "@HANDLER@", kBridgeHandlerName);
  // dump yields a quoted and escaped literal, so the label main arrives with its quotes and a
  // quote inside a value cannot end the string early. The markers are filled in turn, so no value
  // may contain a later marker.
  replace(script, "@NONCE@", nlohmann::json(nonce).dump());
  replace(script, "@LABEL@", nlohmann::json(window_label).dump());
  replace(script, "@PLATFORM@", nlohmann::json(platform).dump());
  return script;
}

}  // namespace host::gtk
