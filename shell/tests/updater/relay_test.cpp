// The relay against the real updater service (debug mode, and service mode
// under the test service manager) and against fake servers in this process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include <nlohmann/json.hpp>

#include "test_support.h"
#include "updater/communicate_with_updater_service.h"

namespace {

using namespace std::chrono_literals;
using updater_test::ChildProcess;
using updater_test::FakeSocketServer;
using updater_test::read_file;

struct Relayed {
  // The result starts as a failure, so a Relayed that relay() has not filled cannot pass for a
  // successful reply.
  core::Result<std::string> result = core::fail("not run");
  std::string output;
};

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // The search resumes behind the whole match, so overlapping matches count once: "aaa" holds "aa"
  // one time. The part must not be empty, or the position would stop advancing and the loop would
  // not end.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The path of the running test binary. Fake servers live in this process, so a test that wants the
// relay to accept them names this path as the service program.
std::string self_program() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

class Relay : public ::testing::Test {
 protected:
  // The relay runs inside the test process, so the runtime folder goes into this process's own
  // environment. service_env() gives a spawned service the same folder, so that both sides look
  // for the sockets in one place.
  void SetUp() override {
    ::setenv("QUORVELANT_RUNTIME_DIR", runtime_dir.c_str(), 1);
    settings.worker.service_program = UPDATER_SERVICE_BINARY;
    settings.worker.retry_delay = 200ms;
  }

  // settle: how long to keep listening after the reply, for lines the worker prints after
  // it has handed the reply over.
  Relayed relay(const std::string& request, std::chrono::milliseconds settle = 0ms) {
    // The capture covers the whole process, so it also collects what the relay's worker prints.
    // Only one capture may be open at a time, hence relay() opens and closes it within each call.
    testing::internal::CaptureStdout();
    Relayed relayed;
    // Settings and cache belong to the fixture, so calls within one test share them, and the next
    // test starts with a fresh cache.
    relayed.result = updater::communicate_with_updater_service(request, settings, cache, runtime::now_millis);
    std::this_thread::sleep_for(settle);
    relayed.output = testing::internal::GetCapturedStdout();
    return relayed;
  }

  std::map<std::string, std::string> service_env() const {
    // The paths lie under the test's temporary folder and the endpoint is a loopback address, so
    // the settings handed to the service name nothing outside the test.
    return {{"QUORVELANT_RUNTIME_DIR", runtime_dir.string()},
            {"QUORVELANT_INSTALLER_DIR", (dir.path() / "installers").string()},
            {"QUORVELANT_VERSION_FILE", (dir.path() / "installed-version").string()},
            {"UPDATE_ENDPOINT", "http://127.0.0.1:9/none"}};
  }

  std::unique_ptr<ChildProcess> start_debug_mode() {
    auto service = std::make_unique<ChildProcess>(std::vector<std::string>{UPDATER_SERVICE_BINARY, "--debug"},
                                                  service_env(), log);
    // Returning earlier would let a test call the relay before the service listens. The check is
    // an EXPECT because ASSERT macros need a function returning void; after a failure the test
    // therefore runs on.
    EXPECT_TRUE(updater_test::wait_until([&] { return read_file(log).find("Waiting for client") != std::string::npos; }));
    return service;
  }

  std::unique_ptr<ChildProcess> start_service_mode() {
    // The manager's own output goes to a separate file, which is polled for its READY line, while
    // the service log path is passed on with --log. The caller must keep the returned object,
    // since destroying it ends the manager and its service.
    const auto manager_output = dir.path() / "manager.out";
    auto manager = std::make_unique<ChildProcess>(
        std::vector<std::string>{"python3", SERVICE_MANAGER, "--log", log.string(), "--", UPDATER_SERVICE_BINARY},
        service_env(), manager_output);
    EXPECT_TRUE(updater_test::wait_until([&] { return read_file(manager_output).find("READY pid=") != std::string::npos; }))
        << read_file(manager_output);
    return manager;
  }

  std::filesystem::path socket_of(const char* name) const { return runtime_dir / (std::string(name) + ".sock"); }

  // Must stay the first member: the paths below are initialised from it, and being destroyed last
  // it removes the folder only after the other members are gone.
  updater_test::TempDir dir;
  std::filesystem::path runtime_dir = dir.path() / "run";
  std::filesystem::path log = dir.path() / "service.log";
  updater::RelaySettings settings;
  updater::ServiceResponseCache cache;
};

const std::string kStatus = R"({"request_type":{"GetUpdateStatus":null}})";

TEST_F(Relay, DebugModeAnswersThroughTheDirectAttemptAndSeesTheBuiltInKey) {
  auto service = start_debug_mode();
  // The extra 500 ms collect the worker lines checked below, which may be printed after the reply
  // is handed over.
  const auto relayed = relay(
      R"({"request_type":{"CheckForUpdate":{"current_version":"0.3.17","endpoints":["http://127.0.0.1:9/"],"pub_key":"caller's own key"}}})",
      500ms);
  ASSERT_TRUE(relayed.result.ok()) << relayed.result.error() << relayed.output << read_file(log);
  // The debug service echoes the request it received, so this comparison shows the exact text
  // sent: the caller's pub_key is replaced by the built-in one and the rest is unchanged.
  const std::string sent = R"({"request_type":{"CheckForUpdate":{"current_version":"0.3.17","endpoints":["http://127.0.0.1:9/"],"pub_key":")" +
                           std::string(updater::UPDATE_PUBLIC_KEY) + R"("}}})";
  const auto reply = nlohmann::json::parse(relayed.result.value());
  EXPECT_EQ(reply["message"], "Pong from debug pipe server! Received: " + sent) << relayed.output << read_file(log);
  EXPECT_NE(relayed.output.find("Adding public key to CheckForUpdate request"), std::string::npos);
  EXPECT_NE(relayed.output.find("Successfully connected to debug pipe via Unix socket API!"),
            std::string::npos);
  EXPECT_NE(relayed.output.find("Direct Unix socket API communication with debug pipe complete."),
            std::string::npos);
  // The numbered attempts belong to the path behind the direct one, so the missing line shows that
  // the direct attempt alone produced the reply.
  EXPECT_EQ(relayed.output.find("Connection attempt #1"), std::string::npos);
}

TEST_F(Relay, ServiceModeAnswersIdenticalRequestsFromTheCacheForTheTimeToLive) {
  // Long enough for the second request to arrive while the entry is fresh, yet short enough to
  // sleep through before the third.
  settings.cache_ttl = 1500ms;
  auto service = start_service_mode();
  const auto first = relay(kStatus);
  ASSERT_TRUE(first.result.ok()) << first.result.error() << first.output;
  EXPECT_NE(first.result.value().find("\"message\":\"No active update process\""), std::string::npos);
  EXPECT_NE(first.output.find("Cached response for future identical requests"), std::string::npos);

  // Same request after re-serialisation: blanks and line breaks do not count.
  const auto second = relay(" {\n  \"request_type\" : { \"GetUpdateStatus\" : null }\n} ");
  ASSERT_TRUE(second.result.ok());
  EXPECT_EQ(second.result.value(), first.result.value());
  EXPECT_TRUE(std::regex_search(second.output,
                                std::regex(R"(Cache hit: Using cached response for identical request \(age: \d+ms\))")))
      << second.output;
  // Two relays but one request in the service's log: the second reply came from the cache without
  // reaching the service.
  EXPECT_EQ(count_of(read_file(log), "Service pipe received request"), 1u);

  // The entry was stored before the first relay() returned, so after this sleep it is at least
  // 1500 ms old.
  std::this_thread::sleep_for(settings.cache_ttl);
  const auto third = relay(kStatus);
  ASSERT_TRUE(third.result.ok());
  EXPECT_EQ(third.output.find("Cache hit"), std::string::npos);
  // The service writes its log from another process, so the second entry is polled for rather than
  // expected at once.
  EXPECT_TRUE(updater_test::wait_until([&] { return count_of(read_file(log), "Service pipe received request") == 2; }));
}

TEST_F(Relay, ServiceModeReceivesTheBuiltInKeyAndNoKeyForANullMember) {
  auto service = start_service_mode();
  // With an empty endpoint list the service answers with a message of its own, so the test needs
  // no update server.
  const auto with_key = relay(
      R"({"request_type":{"CheckForUpdate":{"current_version":"0.3.17","endpoints":[],"pub_key":"caller's own key"}}})");
  ASSERT_TRUE(with_key.result.ok()) << with_key.result.error();
  EXPECT_NE(with_key.result.value().find("No endpoints provided"), std::string::npos);
  // A null member has no object into which a key could be put, so the request has to pass through
  // as it is.
  const auto null_member = relay(R"({"request_type":{"CheckForUpdate":null}})");
  ASSERT_TRUE(null_member.result.ok()) << null_member.result.error();
  EXPECT_EQ(null_member.output.find("Adding public key"), std::string::npos);

  const std::string service_log = read_file(log);
  EXPECT_NE(service_log.find(R"(Request data: {"request_type":{"CheckForUpdate":{"current_version":"0.3.17","endpoints":[],"pub_key":")" +
                             std::string(updater::UPDATE_PUBLIC_KEY) + R"("}}})"),
            std::string::npos)
      << service_log;
  // The caller's key must be absent from the entire log, not just from the request line matched
  // above.
  EXPECT_EQ(service_log.find("caller's own key"), std::string::npos);
  EXPECT_NE(service_log.find(R"(Request data: {"request_type":{"CheckForUpdate":null}})"), std::string::npos);
}

TEST_F(Relay, WithoutAnyServiceFailsToConnectAfterTwoAttemptsApart) {
  const auto began = std::chrono::steady_clock::now();
  const auto relayed = relay(kStatus);
  const auto took = std::chrono::steady_clock::now() - began;
  ASSERT_FALSE(relayed.result.ok());
  EXPECT_TRUE(relayed.result.error().starts_with("Failed to connect to updater service: ")) << relayed.result.error();
  // Error 2 is ENOENT: the runtime folder is fresh, so there is no socket file to connect to.
  EXPECT_NE(relayed.result.error().find("(os error 2)"), std::string::npos) << relayed.result.error();
  EXPECT_NE(
      relayed.output.find("Failed to connect with Unix socket API, error code: 2 (Permission denied = 13)"),
      std::string::npos);
  EXPECT_NE(relayed.output.find("Connection attempt #1 to updater service"), std::string::npos);
  EXPECT_NE(relayed.output.find("Connection attempt #2 to updater service"), std::string::npos);
  // The time spans the whole call and so includes the 200 ms pause between the two attempts. There
  // is no upper bound, so a slow machine cannot fail the test.
  EXPECT_GE(took, settings.worker.retry_delay);
}

TEST_F(Relay, ALateReplyTimesOutAndIsNotCached) {
  // Without this the relay would refuse the fake server, as its socket is served by the test
  // binary and not by the service.
  settings.worker.service_program = self_program();
  settings.reply_timeout = 300ms;
  // Connection 0 is answered after 700 ms, well past the 300 ms timeout, and connection 1 at once.
  FakeSocketServer service(
      socket_of("quorvelant-updater-service"), [](int n) { return n == 0 ? "late" : "on time"; },
      [](int n) { return n == 0 ? 700ms : 0ms; });
  const auto late = relay(kStatus);
  ASSERT_FALSE(late.result.ok());
  EXPECT_EQ(late.result.error(), "Timed out waiting for update service to respond");
  EXPECT_NE(late.output.find("Timed out waiting for update service to respond"), std::string::npos);

  std::this_thread::sleep_for(700ms);  // the late reply has arrived at the worker by now
  const auto again = relay(kStatus);
  ASSERT_TRUE(again.result.ok()) << again.result.error();
  EXPECT_EQ(again.result.value(), "on time");
  // One connection per relay() call: the timeout led to no second attempt, and the second request
  // went to the server instead of finding a cached "late".
  EXPECT_EQ(service.connections(), 2);
}

TEST_F(Relay, AnEmptyReplyFailsWithoutAnotherAttempt) {
  settings.worker.service_program = self_program();
  // The fake server sends nothing and closes, so the client sees the end of the stream without any
  // data.
  FakeSocketServer service(socket_of("quorvelant-updater-service"), [](int) { return ""; });
  const auto relayed = relay(kStatus);
  ASSERT_FALSE(relayed.result.ok());
  EXPECT_EQ(relayed.result.error(), "Empty response from service");
  // Unlike a failure to connect, which gets a second attempt, an empty reply ends the request
  // after one connection.
  EXPECT_EQ(service.connections(), 1);
}

TEST_F(Relay, ADirectDebugReplyIsCutAt4096Bytes) {
  settings.worker.service_program = self_program();
  // Only the debug socket exists here, so the reply can come from the direct attempt alone. Of its
  // 5000 bytes the last 904 are dropped, and the cut reply still counts as a success.
  FakeSocketServer debug_pipe(socket_of("quorvelant-updater-debug"), [](int) { return std::string(5000, 'x'); });
  const auto relayed = relay(kStatus);
  ASSERT_TRUE(relayed.result.ok()) << relayed.result.error();
  EXPECT_EQ(relayed.result.value(), std::string(4096, 'x'));
}

TEST_F(Relay, SocketsServedByAnotherProgramAreNeverWrittenTo) {
  // service_program keeps the real service's path from SetUp(), while both sockets are served by
  // the test binary, so the relay must refuse them after connecting.
  FakeSocketServer debug_pipe(socket_of("quorvelant-updater-debug"), [](int) { return "impostor"; });
  FakeSocketServer service_pipe(socket_of("quorvelant-updater-service"), [](int) { return "impostor"; });
  const auto relayed = relay(kStatus);
  ASSERT_FALSE(relayed.result.ok());
  EXPECT_TRUE(relayed.result.error().starts_with("Failed to connect to updater service: ")) << relayed.result.error();
  EXPECT_NE(relayed.result.error().find("not served by the updater service"), std::string::npos);
  // Connections are counted on the servers' own threads, hence the wait. Two on each socket show
  // that the relay did connect, which gives the zero byte counts below their meaning.
  EXPECT_TRUE(updater_test::wait_until([&] { return debug_pipe.connections() == 2 && service_pipe.connections() == 2; }));
  EXPECT_EQ(debug_pipe.bytes_received(), 0u);
  EXPECT_EQ(service_pipe.bytes_received(), 0u);
}

}  // namespace
