/*
 * Exercises host::BridgeRouter, which decides by window label and page URL whether a call may run,
 * then hands it to a plugin or to the program's command handler. The fixture wires a router to a
 * stub plugin and a recording handler, and each test sends calls through call() and inspects the
 * reply. What the stub and the handler recorded shows whether a refused call got past the router.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "application_context.h"
#include "fakes.h"
#include "host/bridge_router.h"

namespace {

using host::testing::FakeApp;
using host::testing::RecordingReply;

// Stands in for the real window plugin: one operation records its caller and succeeds, the other
// throws without touching its reply.
class WindowPluginStub : public host::Plugin {
 public:
  WindowPluginStub() : Plugin("window") {
    // The lambda captures `this`, so the stub must stay at one address; the fixture keeps it on
    // the heap and moves only the pointer to it.
    add_operation("minimize", [this](const host::PluginCall& call, host::ReplyPtr reply) {
      minimized_label = call.window_label;
      reply->resolve(nullptr);
    });
    add_operation("close", [](const host::PluginCall&, host::ReplyPtr) {
      // Since the reply is never settled here, an error text can reach the caller only if the
      // router catches the exception.
      throw std::runtime_error("no such window");
    });
  }
  std::string minimized_label;
};

class BridgeRouterTest : public ::testing::Test {
 protected:
  BridgeRouterTest() {
    auto plugin = std::make_unique<WindowPluginStub>();
    // The raw pointer is taken before ownership moves into `plugins`; it stays valid as long as
    // that list holds the stub.
    window_plugin = plugin.get();
    plugins.push_back(std::move(plugin));
  }

  // Returns the reply right after route(), with no waiting, so the tests depend on the stub and
  // the handler answering within the call.
  std::shared_ptr<RecordingReply> call(const std::string& label, const std::string& page,
                                       const std::string& command,
                                       nlohmann::json args = nlohmann::json::object()) {
    auto reply = std::make_shared<RecordingReply>();
    router.route(app, {label, page, command, std::move(args)}, reply);
    return reply;
  }

  context::ApplicationContext ctx = context::build_application_context();
  // This list is still empty when `router` is built from it, as the constructor body adds the stub
  // only after all members exist. The tests therefore need the router to see plugins that were
  // added later.
  host::PluginList plugins;
  WindowPluginStub* window_plugin = nullptr;
  std::vector<host::InvokeRequest> commands;
  // Records the request before answering, so an empty `commands` proves that the handler was never
  // reached.
  host::InvokeHandler handler = [this](host::AppHandle&, const host::InvokeRequest& request,
                                       host::ReplyPtr reply) {
    commands.push_back(request);
    reply->resolve("handled");
  };
  // Must stay declared after `ctx`, `plugins` and `handler`: members are initialised in
  // declaration order, and the router is constructed from all three.
  host::BridgeRouter router{ctx, plugins, handler};
  FakeApp app;
};

TEST_F(BridgeRouterTest, GrantedOperationRunsInItsPlugin) {
  const auto reply = call("main", "quorvelant://localhost/", "plugin:window|minimize");
  EXPECT_EQ(reply->value_, nlohmann::json(nullptr));
  EXPECT_EQ(window_plugin->minimized_label, "main");
}

TEST_F(BridgeRouterTest, RefusedOperationNeverReachesThePlugin) {
  // The same operation as in the granted case; only the window and the page differ, so the refusal
  // must come from them.
  const auto reply = call("timezest-scheduler", "https://timezest.com/", "plugin:window|minimize");
  ASSERT_TRUE(reply->error_);
  EXPECT_EQ(*reply->error_,
            "plugin:window|minimize not allowed on window \"timezest-scheduler\" for this page");
  EXPECT_TRUE(window_plugin->minimized_label.empty());
}

// Program commands have no grant entries: the app's own pages in a window with grants reach
// them, with the caller's window and page passed on.
TEST_F(BridgeRouterTest, ProgramCommandsGoToTheDispatcher) {
  const nlohmann::json args = {{"service", "quorvelant"}, {"key", "access_token"}};
  EXPECT_EQ(call("main", "quorvelant://localhost/tickets", "get_token", args)->value_, "handled");
  EXPECT_EQ(call("microsoft-auth", "quorvelant://localhost/cb", "greet", {{"name", "x"}})->value_,
            "handled");
  // An ASSERT rather than an EXPECT, because the lines below index into the vector.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].command, "get_token");
  EXPECT_EQ(commands[0].args, args);
  EXPECT_EQ(commands[0].window_label, "main");
  EXPECT_EQ(commands[1].page_url, "quorvelant://localhost/cb");
}

// A third-party page never reads the user's tokens.
TEST_F(BridgeRouterTest, ProgramCommandsRefuseUncoveredPages) {
  EXPECT_EQ(call("timezest-scheduler", "https://timezest.com/", "get_token")->error_,
            "Command get_token not allowed on window \"timezest-scheduler\" for this page");
  // The window alone is not enough: "main" reaches this command from the app's own page but not
  // from a foreign one.
  EXPECT_EQ(call("main", "https://evil.example.com/", "get_token")->error_,
            "Command get_token not allowed on window \"main\" for this page");
  // The sign-in window may follow any https page; none of them reads tokens.
  EXPECT_EQ(call("microsoft-auth", "https://login.example.com/cb", "get_token")->error_,
            "Command get_token not allowed on window \"microsoft-auth\" for this page");
  EXPECT_TRUE(commands.empty());
}

// The grant comes first: a refused page's arguments are never looked at or copied, however
// they are made (copying one nested this deep would overflow the stack).
TEST_F(BridgeRouterTest, RefusedCallsLeaveTheirArgumentsUntouched) {
  // Built afresh for each case because call() moves the value into the request; passing it along
  // by copy would recurse through all 300,000 levels.
  auto deep = [] { return nlohmann::json::parse(std::string(300'000, '[') + std::string(300'000, ']')); };
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"microsoft-auth", "http://login.example.com/", "get_token"},
      {"microsoft-auth", "http://login.example.com/", "plugin:window|minimize"},
      {"timezest-scheduler", "https://timezest.com/", "greet"},
  };
  for (const auto& [label, page, command] : cases) {
    const auto reply = call(label, page, command, deep());
    ASSERT_TRUE(reply->error_) << command;
    // Looks only for the part that refusals of program commands and of plugin operations share, as
    // their texts begin differently.
    EXPECT_NE(reply->error_->find("not allowed on window \"" + label + "\""), std::string::npos)
        << *reply->error_;
  }
  // A bare string is no valid argument object either, yet the answer is the refusal and not
  // "expected an object", which shows that the grant is checked before the shape of the arguments.
  EXPECT_EQ(call("timezest-scheduler", "https://timezest.com/", "greet", "text")->error_,
            "Command greet not allowed on window \"timezest-scheduler\" for this page");
  EXPECT_TRUE(commands.empty());
  EXPECT_TRUE(window_plugin->minimized_label.empty());
}

// Covers three separate sources of failure: an exception inside a plugin, a granted operation
// without a plugin, and arguments of the wrong shape.
TEST_F(BridgeRouterTest, FailuresBecomeErrorTexts) {
  EXPECT_EQ(call("main", "quorvelant://localhost/", "plugin:window|close")->error_,
            "plugin:window|close failed: no such window");
  // Granted, but no plugin serves it here.
  EXPECT_EQ(call("main", "quorvelant://localhost/", "plugin:os|platform")->error_,
            "Command plugin:os|platform not found");
  EXPECT_EQ(call("main", "quorvelant://localhost/", "greet", nlohmann::json::array())->error_,
            "invalid args for command greet: expected an object");
  // The array was rejected by the router itself, before the handler could see it.
  EXPECT_TRUE(commands.empty());
}

}  // namespace
