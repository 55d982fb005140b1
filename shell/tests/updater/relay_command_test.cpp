// The relay as the page calls it: through the dispatcher, on the worker pool.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fakes.h"
#include "lib/dispatch/dispatcher.h"
#include "test_support.h"

namespace {

constexpr const char* kPage = "quorvelant://localhost/";

class RecordingReply : public host::Reply {
 public:
  void resolve(nlohmann::json value) override { settle(true, value.dump()); }
  void resolve_json_text(const std::string& text) override { settle(true, text); }
  void reject(std::string error) override { settle(false, std::move(error)); }
  bool settled() const { return settled_.load(); }
  bool resolved = false;
  std::string text;

 private:
  void settle(bool ok, std::string value) {
    resolved = ok;
    text = std::move(value);
    settled_ = true;
  }
  std::atomic<bool> settled_{false};
};

TEST(RelayCommand, WaitsOnItsWorkerWhileOtherCommandsAnswer) {
  updater_test::TempDir dir;  // no service listens here
  ::setenv("QUORVELANT_RUNTIME_DIR", dir.path().c_str(), 1);
  fakes::FakeApp app;
  dispatch::Services services{};
  const auto table = dispatch::make_command_table();
  runtime::WorkerPool pool{2};

  auto relay = std::make_shared<RecordingReply>();
  dispatch::dispatch(table, {app, services},
                     {"communicate_with_updater_service", {{"request", R"({"request_type":{"GetUpdateStatus":null}})"}}, "main", kPage},
                     relay, pool);
  EXPECT_FALSE(relay->settled()) << "the dispatcher returned before the relay answered";
  auto other = std::make_shared<RecordingReply>();
  dispatch::dispatch(table, {app, services}, {"get_ios_launch_notification", nlohmann::json::object(), "main", kPage}, other, pool);
  ASSERT_TRUE(updater_test::wait_until([&] { return other->settled(); }));
  EXPECT_TRUE(other->resolved);
  EXPECT_FALSE(relay->settled()) << "the relay still waits for its two attempts 500 ms apart";

  ASSERT_TRUE(updater_test::wait_until([&] { return relay->settled(); }));
  EXPECT_FALSE(relay->resolved);
  EXPECT_TRUE(relay->text.starts_with("Failed to connect to updater service: ")) << relay->text;
}

TEST(RelayCommand, RefusesARequestThatIsNotJsonAtOnce) {
  fakes::FakeApp app;
  dispatch::Services services{};
  const auto table = dispatch::make_command_table();
  runtime::WorkerPool pool{1};
  auto reply = std::make_shared<RecordingReply>();
  dispatch::dispatch(table, {app, services}, {"communicate_with_updater_service", {{"request", "{oops"}}, "main", kPage}, reply, pool);
  ASSERT_TRUE(updater_test::wait_until([&] { return reply->settled(); }));
  EXPECT_FALSE(reply->resolved);
  EXPECT_TRUE(reply->text.starts_with("Failed to parse request JSON: ")) << reply->text;
}

}  // namespace
