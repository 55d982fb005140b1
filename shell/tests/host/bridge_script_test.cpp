// The page side of the bridge, run in JavaScriptCore without a display: what it posts, and what
// a hostile page that replaced the globals it uses gets to see.
#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include <string>

#include "bridge_script.h"
#include "core/gobject/gobject_ptr.hpp"
#include "host/bridge_message.h"

namespace {

constexpr const char* kNonce = "5f0c2a9e41d7b36a8e2f4c1d9b0a7e36";

// What WebKit gives a page at document start: the message handler, which answers every call
// with an error whose text is the host's reply. The harness keeps what was posted to itself.
constexpr const char* kDocumentStart = R"js(
globalThis.window = globalThis;
const harness = { posted: [], stringify: JSON.stringify };
window.webkit = { messageHandlers: { quorvelant: { postMessage(text) {
  harness.posted.push(text);
  return Promise.reject({ message: '{"ok":true,"value":"answered"}' });
} } } };
)js";

// A page that replaces everything the bridge might use on its way to the host, then calls it.
constexpr const char* kHostilePage = R"js(
const seen = [];
const realStringify = JSON.stringify;
const realParse = JSON.parse;
const RealString = String;
JSON.stringify = function (...args) { seen.push(args); return realStringify.apply(JSON, args); };
JSON.parse = function (...args) { seen.push(args); return realParse.apply(JSON, args); };
globalThis.String = function (...args) { seen.push(args); return RealString(...args); };
Object.defineProperty(Object.prototype, "toJSON", {
  get() { seen.push(this); return undefined; }, configurable: true });
const handler = window.webkit.messageHandlers.quorvelant;
handler.postMessage = function (...args) { seen.push(args); return Promise.reject({}); };
window.postMessage = handler.postMessage;
Promise.prototype.then = ((then) => function (...args) { seen.push(this); return then.apply(this, args); })(
  Promise.prototype.then);
JSON.stringify({ probe: "the hooks record" });
window.result = "unanswered";
window.__QUORVELANT__.invoke("get_token", { service: "s", key: "k" }).then((value) => { window.result = value; });
)js";

class BridgeScriptTest : public ::testing::Test {
 protected:
  BridgeScriptTest() {
    evaluate(kDocumentStart);
    evaluate(host::gtk::bridge_script("microsoft-auth", "linux", kNonce).c_str());
  }

  std::string evaluate(const char* code) {
    auto value = gobject::adopt(jsc_context_evaluate(context.get(), code, -1));
    if (auto* exception = jsc_context_get_exception(context.get())) {
      ADD_FAILURE() << jsc_exception_get_message(exception);
      jsc_context_clear_exception(context.get());
      return {};
    }
    gobject::CharPtr text(jsc_value_to_string(value.get()));
    return text ? text.get() : "";
  }

  gobject::ObjectPtr<JSCContext> context = gobject::adopt(jsc_context_new());
};

TEST_F(BridgeScriptTest, PostsMessagesTheHostReads) {
  const std::tuple<const char*, nlohmann::json> cases[] = {
      {R"(invoke("greet", { name: "Ada" }))", {{"name", "Ada"}}},
      {R"(invoke("greet"))", nlohmann::json::object()},
      {R"(invoke("greet", () => 1))", nlohmann::json::object()},
      {R"(invoke("greet", [1, "\u2028"]))", {1, "\u2028"}},
  };
  for (const auto& [call, args] : cases) {
    evaluate((std::string("harness.posted.length = 0; window.__QUORVELANT__.") + call).c_str());
    const auto posted = evaluate("harness.posted.length === 1 ? harness.posted[0] : ''");
    const auto message = host::read_bridge_message(posted, kNonce);
    ASSERT_TRUE(message) << call << " posted " << posted;
    EXPECT_EQ(message->command, "greet");
    EXPECT_EQ(message->args, args) << call;
  }
}

TEST_F(BridgeScriptTest, APageThatReplacesGlobalsLearnsNothingOfTheNonce) {
  evaluate(kHostilePage);
  // Everything the page's replacements were handed, written out once they are taken away.
  const auto seen = evaluate("delete Object.prototype.toJSON; harness.stringify(seen)");
  EXPECT_NE(seen.find("the hooks record"), std::string::npos) << seen;
  EXPECT_EQ(seen.find(kNonce), std::string::npos) << seen;
  EXPECT_EQ(seen.find("nonce"), std::string::npos) << seen;
  // The call still went to the host, and its answer came back.
  EXPECT_EQ(evaluate("harness.posted.length"), "1");
  EXPECT_TRUE(host::read_bridge_message(evaluate("harness.posted[0]"), kNonce));
  EXPECT_EQ(evaluate("window.result"), "answered");
}

}  // namespace
