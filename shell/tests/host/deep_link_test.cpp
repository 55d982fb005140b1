// The deep-link plugin's system side; GLib only, no display.
#include <gtest/gtest.h>
#include <glib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "deep_link_plugin.h"

namespace {

std::string read(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DeepLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plugin.configure("com.jexa.quorvelant", "Jexa Helpdesk", {"quorvelant-app"});
  }
  host::gtk::LinuxDeepLinkPlugin plugin;
};

TEST_F(DeepLinkTest, OnlyOneArgumentOfAConfiguredSchemeIsTaken) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"quorvelant", "quorvelant-app://auth/callback?session_id=1"},
       "quorvelant-app://auth/callback?session_id=1"},
      {{"quorvelant", "quorvelant-app://auth/callback?a=1", "quorvelant-app://x"}, ""},
      {{"quorvelant"}, ""},
      {{"quorvelant", "https://example.com/"}, ""},
      {{"quorvelant", "other-app://auth/callback"}, ""},
      {{"quorvelant", "not a url"}, ""},
      // A broken byte makes no URL; controls come back percent-encoded.
      {{"quorvelant", "quorvelant-app://auth/callback?a=\x9B"}, ""},
      {{"quorvelant", "quorvelant-app://auth/callback?a=\x1B\r\n"},
       "quorvelant-app://auth/callback?a=%1B%0D%0A"},
  };
  for (const auto& [args, taken] : cases) {
    EXPECT_EQ(plugin.take_args(args), taken) << (args.size() > 1 ? args[1] : "");
  }
}

// Registration. Each test runs in a process of its own, as ctest runs them: GLib reads the
// XDG folders once, at the first call that needs them.
class Registration : public DeepLinkTest {
 protected:
  void SetUp() override {
    DeepLinkTest::SetUp();
    std::filesystem::remove_all(home);
    g_setenv("XDG_DATA_HOME", (home / "data").c_str(), TRUE);
    g_setenv("XDG_CONFIG_HOME", (home / "config").c_str(), TRUE);
    g_setenv("XDG_DATA_DIRS", (home / "system").c_str(), TRUE);
  }
  void TearDown() override { std::filesystem::remove_all(home); }

  void write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  // Its program is on PATH, as the installed quorvelant is.
  void install_launcher() {
    write(installed,
          "[Desktop Entry]\nType=Application\nName=Jexa Helpdesk\nExec=true %u\n"
          "MimeType=x-scheme-handler/quorvelant-app;\n");
  }
  std::string associations() { return read(home / "config/mimeapps.list"); }

  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("quorvelant-deep-link-" + std::to_string(::getpid()));
  const std::filesystem::path user_entry = home / "data/applications/com.jexa.quorvelant.desktop";
  const std::filesystem::path installed = home / "system/applications/com.jexa.quorvelant.desktop";
  static constexpr const char* kHandler = "x-scheme-handler/quorvelant-app=com.jexa.quorvelant.desktop";
};

// Uninstalled, the program writes a hidden entry of its own and makes it the handler.
TEST_F(Registration, WithoutAnInstalledLauncherWritesAHiddenEntryForTheUser) {
  ASSERT_TRUE(plugin.register_all().ok);
  const auto entry = read(user_entry);
  EXPECT_NE(entry.find("MimeType=x-scheme-handler/quorvelant-app;"), std::string::npos);
  EXPECT_NE(entry.find("\" %u\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("NoDisplay=true\n"), std::string::npos) << entry;
  EXPECT_NE(associations().find(kHandler), std::string::npos) << associations();
}

// With a launcher installed, it is the handler, and nothing that points into a build folder
// is written beside it; an entry an earlier uninstalled run wrote goes, the user's own stays.
TEST_F(Registration, AnInstalledLauncherIsTheHandlerAndTheProgramWritesNoEntryOfItsOwn) {
  ASSERT_TRUE(plugin.register_all().ok);
  ASSERT_TRUE(std::filesystem::exists(user_entry));
  install_launcher();
  const auto registered = plugin.register_all();
  ASSERT_TRUE(registered.ok) << registered.error;
  EXPECT_FALSE(std::filesystem::exists(user_entry));
  EXPECT_NE(associations().find(kHandler), std::string::npos) << associations();
  EXPECT_EQ(read(installed).find("X-Quorvelant"), std::string::npos);

  const std::string own = "[Desktop Entry]\nType=Application\nName=Mine\nExec=quorvelant --mine %u\n";
  write(user_entry, own);
  ASSERT_TRUE(plugin.register_all().ok);
  EXPECT_EQ(read(user_entry), own);
}

}  // namespace
