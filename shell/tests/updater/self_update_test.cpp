// The self-update and the elevated update mode against a loopback update
// server, with packages signed by Debian's minisign.
#include <gtest/gtest.h>

#include "fakes.h"
#include "lib/setup/setup_app.h"
#include "test_support.h"
#include "updater/elevated_update_mode.h"

namespace {

using namespace std::chrono_literals;
using updater_test::read_file;
using updater_test::write_file;

class SelfUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(site);
    key = updater_test::make_signing_key(dir.path(), "update");
    config.public_key = key.public_key_base64;
    config.current_version = "0.3.17";
    config.installer_folder = dir.path() / "installers";
    // The package is a shell script that writes the marker file when run. The marker therefore
    // shows whether the installer ran and, through $*, with which arguments.
    write_file(installer, "#!/bin/sh\necho \"installed $*\" > '" + marker.string() + "'\n");
  }

  // Must run before publish(), which builds its URLs from base_url. The port is known only once
  // the server has written it to port_file, so that file is awaited first.
  void serve(int chunks) {
    server = std::make_unique<updater_test::ChildProcess>(
        std::vector<std::string>{"python3", UPDATE_SERVER, site.string(), port_file.string(), std::to_string(chunks)},
        std::map<std::string, std::string>{}, dir.path() / "server.log");
    ASSERT_TRUE(updater_test::wait_until([&] { return std::filesystem::exists(port_file); }));
    base_url = "http://127.0.0.1:" + read_file(port_file);
  }

  void publish(const std::string& version, const std::string& signature) {
    // The Windows entry points to a file that the site lacks, so picking the wrong platform would
    // end in a failed download.
    const nlohmann::json manifest = {
        {"version", version},
        {"notes", "Bug fixes"},
        {"pub_date", "2026-12-01T10:00:00Z"},
        {"platforms",
         {{"windows-x86_64", {{"url", base_url + "/missing.exe"}, {"signature", signature}}},
          {"linux-x86_64", {{"url", base_url + "/installer.run"}, {"signature", signature}}}}}};
    write_file(site / "latest.json", manifest.dump());
    // The first endpoint cannot be reached, so each test that publishes also needs the check to
    // move on to the second one.
    config.endpoints = {"http://127.0.0.1:1/unreachable.json", base_url + "/latest.json"};
  }

  struct Run {
    host::OpResult result;
    // Empty when the app was not told to exit, which is different from exit code 0.
    std::optional<int> exit_code;
    std::vector<std::string> lines;
  };

  // Runs the whole start-up with a fake app and returns what it left behind. An empty `registered`
  // stands for a start without the updater plugin.
  Run run_mode(std::optional<updater::SelfUpdateConfig> registered) {
    // A deep link stands beside --update-app on purpose: the empty event list checked below shows
    // that the link is not passed on in this mode.
    fakes::FakeApp app({"/usr/bin/quorvelant", "quorvelant-app://ticket/7", "--update-app"});
    testing::internal::CaptureStdout();
    const auto result = setup::setup_app(
        app, {"Jexa Helpdesk", "0.3.17", "com.jexa.quorvelant", {}},
        [&](host::AppHandle& handle) {
          return updater::run_elevated_update_mode(handle, [&] { return registered; }, 0ms);
        });
    const auto lines = fakes::split_lines(testing::internal::GetCapturedStdout());
    EXPECT_FALSE(app.tray) << "no tray in the elevated update mode";
    EXPECT_TRUE(app.events.empty()) << "no deep-link events in the elevated update mode";
    return {result, app.exit_code, {lines.begin() + 1, lines.end()}};  // after the window title line
  }

  updater_test::TempDir dir;
  std::filesystem::path site = dir.path() / "site";
  std::filesystem::path installer = site / "installer.run";
  std::filesystem::path marker = dir.path() / "installer-ran";
  std::filesystem::path port_file = dir.path() / "port";
  std::string base_url;
  updater_test::SigningKey key;
  updater::SelfUpdateConfig config;
  std::unique_ptr<updater_test::ChildProcess> server;
};

TEST_F(SelfUpdate, NoNewerVersionEndsWithCodeZero) {
  serve(1);
  // The same version, the same with a leading v, a lower patch number (9 is below 17 as a number,
  // though not as text), and a pre-release, which sorts before its release.
  for (const char* version : {"0.3.17", "v0.3.17", "0.3.9", "0.3.17-rc.1"}) {
    publish(version, updater_test::sign_file(key, installer));
    const auto run = run_mode(config);
    EXPECT_TRUE(run.result.ok);
    EXPECT_EQ(run.exit_code, 0) << version;
    EXPECT_EQ(run.lines, (std::vector<std::string>{"Running update with elevated privileges", "No updates available"}));
  }
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(SelfUpdate, UnreachableEndpointsEndWithCodeOne) {
  // No server is started; the single endpoint is a loopback port where nothing is expected to
  // listen.
  config.endpoints = {"http://127.0.0.1:1/latest.json"};
  const auto run = run_mode(config);
  EXPECT_EQ(run.exit_code, 1);
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_TRUE(run.lines[1].starts_with("Failed to check for updates: ")) << run.lines[1];
}

TEST_F(SelfUpdate, AThreeChunkDownloadIsVerifiedAndItsInstallerRun) {
  serve(3);
  publish("0.4.0", updater_test::sign_file(key, installer));
  const auto run = run_mode(config);
  EXPECT_EQ(run.exit_code, 0);
  // One opening line, three chunk lines and two closing lines, so the chunks sit at indexes 1 to
  // 3.
  ASSERT_EQ(run.lines.size(), 6u) << testing::PrintToString(run.lines);
  std::size_t total = 0;
  for (int i = 1; i <= 3; ++i) {
    const std::string& line = run.lines[static_cast<std::size_t>(i)];
    ASSERT_TRUE(line.starts_with("Downloaded chunk: ") && line.ends_with(" bytes")) << line;
    total += std::stoul(line.substr(std::string("Downloaded chunk: ").size()));
  }
  // Each line gives the size of its own chunk and not a running total, so the three must add up to
  // the file size.
  EXPECT_EQ(total, std::filesystem::file_size(installer));
  EXPECT_EQ(run.lines[4], "Download finished");
  EXPECT_EQ(run.lines[5], "Update successfully installed");
  // The installer may still be running when the mode ends. The shell creates the marker before
  // echo fills it, so the content is polled and not mere existence. The blank after "installed"
  // shows that $* was empty.
  ASSERT_TRUE(updater_test::wait_until([&] { return read_file(marker) == "installed \n"; })) << read_file(marker);
}

TEST_F(SelfUpdate, ABadSignatureEndsWithCodeOneAndRunsNothing) {
  serve(1);
  const auto stranger = updater_test::make_signing_key(dir.path(), "stranger");
  const auto other_file = dir.path() / "other.run";
  write_file(other_file, "#!/bin/sh\nexit 0\n");
  struct Case {
    const char* what;
    std::string signature;
  };
  // Each signature fails for a different reason: the wrong key, the right key over other bytes,
  // and text that is no signature at all. Version 0.4.0 is newer than 0.3.17, so every case gets
  // past the version check.
  const Case cases[] = {
      {"signed by another key", updater_test::sign_file(stranger, installer)},
      {"signature of other bytes", updater_test::sign_file(key, other_file)},
      {"not a signature", updater_test::base64("garbage")},
  };
  for (const auto& c : cases) {
    publish("0.4.0", c.signature);
    const auto run = run_mode(config);
    EXPECT_EQ(run.exit_code, 1) << c.what;
    ASSERT_FALSE(run.lines.empty());
    EXPECT_TRUE(run.lines.back().starts_with("Failed to download and install update: ")) << run.lines.back();
  }
  // An installer started by mistake would run in its own process, so it gets time to leave its
  // marker before the check.
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(std::filesystem::exists(marker));
  EXPECT_FALSE(std::filesystem::exists(config.installer_folder)) << "nothing unverified was written";
}

TEST_F(SelfUpdate, WithoutTheUpdaterPluginStartUpFails) {
  const auto run = run_mode(std::nullopt);
  EXPECT_FALSE(run.result.ok);
  // The failure is reported through the setup result, and no exit code is set.
  EXPECT_EQ(run.exit_code, std::nullopt);
  EXPECT_EQ(run.lines, std::vector<std::string>{"Running update with elevated privileges"});
}

}  // namespace
