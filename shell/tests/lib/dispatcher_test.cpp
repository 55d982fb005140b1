#include <gtest/gtest.h>

#include <set>

#include "fakes.h"
#include "lib/dispatch/dispatcher.h"
#include "lib/notifications/pending_notifications.h"
#include "token_manager/token_store.h"

namespace {

using nlohmann::json;

class Dispatcher : public ::testing::Test {
 protected:
  fakes::Settled call(const std::string& command, json args = json::object()) {
    auto reply = std::make_shared<fakes::FakeReply>();
    dispatch::dispatch(table, {app, services}, {command, std::move(args), "main", "quorvelant://localhost/"}, reply,
                       pool);
    return reply->wait();
  }

  fakes::FakeApp app;
  fakes::FakeCredentialStore credentials;
  token_manager::TokenCache token_cache;
  token_manager::TokenStore tokens{token_cache, credentials};
  notifications::PendingNotificationStore::Storage pending_storage;
  notifications::PendingNotificationStore pending{pending_storage};
  fakes::FakeNotifier notifier;
  dispatch::Services services{&tokens, &pending, &notifier,
                              [] { return context::PackageInfo{"Jexa Helpdesk", "0.3.17", "com.jexa.quorvelant", {}}; }};
  dispatch::CommandTable table = dispatch::make_command_table();
  runtime::WorkerPool pool{2};  // last: its tasks use everything above
};

TEST_F(Dispatcher, HoldsExactlyTheSeventeenCommandsWithTheirKinds) {
  std::set<std::string> sync, async;
  for (const auto& [name, spec] : table) (spec.kind == dispatch::CommandKind::Sync ? sync : async).insert(name);
  EXPECT_EQ(sync, (std::set<std::string>{"greet", "get_app_version", "handle_deep_link", "launch_chrome_custom_tab"}));
  EXPECT_EQ(async, (std::set<std::string>{
                       "get_token", "store_token", "delete_token", "clear_token_cache", "get_safe_area_insets",
                       "get_pending_notification", "clear_pending_notification", "store_pending_notification",
                       "get_ios_launch_notification", "clear_ios_launch_notification",
                       "store_ios_launch_notification", "communicate_with_updater_service",
                       "send_winrt_notification_with_sound"}));
}

TEST_F(Dispatcher, AnswersEachCallByNameArgumentsAndResult) {
  struct Case {
    const char* command;
    json args;
    bool resolved;
    std::string text;  // resolved JSON text or rejection text
  };
  const std::string pending_data = R"({"type":"ticket","id":7})";
  const Case cases[] = {
      {"greet", {{"name", "Ada"}}, true, R"("Hello, Ada! You've been greeted from C++!")"},
      {"greet", json::object(), false, "command greet missing required key name"},
      {"greet", {{"name", 5}}, false, "invalid args `name` for command `greet`: type must be string, but is number"},
      {"greet", {{"name", nullptr}}, false, "invalid args `name` for command `greet`: type must be string, but is null"},
      {"Greet", {{"name", "Ada"}}, false, "Command Greet not found"},
      {"greet ", {{"name", "Ada"}}, false, "Command greet  not found"},
      {"get_token ", {{"service", "s"}, {"key", "k"}}, false, "Command get_token  not found"},
      {"GET_APP_VERSION", json::object(), false, "Command GET_APP_VERSION not found"},
      {"get_app_version", json::object(), true, R"("0.3.17")"},
      {"handle_deep_link", {{"url", "quorvelant-app://auth/callback"}}, true, "null"},
      {"handle_deep_link", json::object(), false, "command handle_deep_link missing required key url"},
      {"launch_chrome_custom_tab", {{"url", "https://example.com"}}, false,
       "Chrome Custom Tabs only available on Android"},
      {"get_safe_area_insets", json::object(), true,
       R"({"top":0.0,"bottom":0.0,"left":0.0,"right":0.0,"has_navigation_bar":false,)"
       R"("navigation_bar_height":0.0,"status_bar_height":0.0,"is_gesture_navigation":false})"},
      {"store_token", {{"service", "quorvelant"}, {"key", "access_token"}}, false,
       "command store_token missing required key value"},
      {"store_token", {{"service", 1}, {"key", "access_token"}, {"value", "v"}}, false,
       "invalid args `service` for command `store_token`: type must be string, but is number"},
      {"store_token", {{"service", "quorvelant"}, {"key", "access_token"}, {"value", "v"}}, true, "null"},
      {"get_token", {{"service", "quorvelant"}, {"key", "access_token"}}, true, R"("v")"},
      {"get_token", {{"service", "quorvelant"}, {"key", "never_stored"}}, true, "null"},
      {"delete_token", {{"service", "quorvelant"}, {"key", "access_token"}}, true, "null"},
      {"clear_token_cache", json::object(), true, "null"},
      {"store_pending_notification", {{"data", {{"type", "ticket"}}}}, false,
       "invalid args `data` for command `store_pending_notification`: type must be string, but is object"},
      {"get_pending_notification", json::object(), true, "null"},
      {"store_pending_notification", {{"data", pending_data}}, true, "null"},
      {"get_pending_notification", json::object(), true, json(pending_data).dump()},
      {"clear_pending_notification", json::object(), true, "null"},
      {"store_pending_notification", {{"data", ""}}, true, "null"},
      {"get_pending_notification", json::object(), true, R"("")"},
      {"store_ios_launch_notification", {{"data", "x"}}, true, "null"},
      {"store_ios_launch_notification", {{"data", 1}}, false,
       "invalid args `data` for command `store_ios_launch_notification`: type must be string, but is number"},
      {"get_ios_launch_notification", json::object(), true, "null"},
      {"clear_ios_launch_notification", json::object(), true, "null"},
      {"send_winrt_notification_with_sound", {{"title", "New ticket"}, {"body", "A & B"}}, true, "null"},
      {"send_winrt_notification_with_sound", {{"title", "New ticket"}}, false,
       "command send_winrt_notification_with_sound missing required key body"},
      {"communicate_with_updater_service", json::object(), false,
       "command communicate_with_updater_service missing required key request"},
  };
  testing::internal::CaptureStdout();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.args.dump());
    const auto settled = call(c.command, c.args);
    EXPECT_EQ(settled.resolved, c.resolved);
    // Token answers are compared without printing them.
    const bool carries_token = std::string_view(c.command).find("token") != std::string_view::npos;
    EXPECT_TRUE(settled.text == c.text) << (carries_token ? std::string("(token answer not shown)") : settled.text);
  }
  testing::internal::GetCapturedStdout();
  // A rejected argument never reached the store.
  EXPECT_EQ(notifier.shown, std::vector<std::string>{"New ticket|A & B"});
}

TEST_F(Dispatcher, RunsSyncCommandsInPlaceAndAsyncOnesOnAWorker) {
  EXPECT_EQ(call("greet", {{"name", "x"}}).thread, std::this_thread::get_id());
  EXPECT_NE(call("get_ios_launch_notification").thread, std::this_thread::get_id());
}

TEST_F(Dispatcher, GetAppVersionRetitlesWindowMainWhenItExists) {
  EXPECT_EQ(call("get_app_version").text, R"("0.3.17")");
  EXPECT_EQ(app.main->title, "Jexa Helpdesk v0.3.17");

  app.main->fail_everything = true;
  EXPECT_EQ(call("get_app_version").text, R"("0.3.17")");
  app.main.reset();
  EXPECT_EQ(call("get_app_version").text, R"("0.3.17")");
}

TEST_F(Dispatcher, SmallCommandsPrintOnlyTheirOwnLines) {
  testing::internal::CaptureStdout();
  call("greet", {{"name", "Ada"}});
  call("launch_chrome_custom_tab", {{"url", "https://example.com"}});
  call("handle_deep_link", {{"url", "quorvelant-app://auth/callback?session_id=x"}});
  call("handle_deep_link", {{"url", "quorvelant-app://a\r\n\x1b[2J\u009b\u0085\u2028"}});
  call("get_safe_area_insets");
  call("store_ios_launch_notification", {{"data", "x"}});
  EXPECT_EQ(fakes::split_lines(testing::internal::GetCapturedStdout()),
            (std::vector<std::string>{
                "Received deep link URL: quorvelant-app://auth/callback?session_id=[redacted]",
                R"(Received deep link URL: quorvelant-app://a\r\n\u{1b}[2J\u{9b}\u{85}\u{2028})",
                "Safe area insets requested on non-Android platform"}));
  EXPECT_TRUE(app.events.empty());
}

TEST_F(Dispatcher, ABodyThatThrowsIsRejectedAndThePoolKeepsWorking) {
  table["greet"].body = [](dispatch::CommandContext&, const dispatch::TextArgs&) -> dispatch::CommandResult {
    throw std::runtime_error("out of memory");
  };
  table["get_ios_launch_notification"].body = table["greet"].body;
  EXPECT_EQ(call("greet", {{"name", "x"}}).text, "command greet failed: out of memory");
  EXPECT_EQ(call("get_ios_launch_notification").text, "command get_ios_launch_notification failed: out of memory");
  EXPECT_TRUE(call("clear_ios_launch_notification").resolved);
}

}  // namespace
