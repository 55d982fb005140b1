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

// Registration writes a desktop entry and makes it the handler of the scheme.
TEST_F(DeepLinkTest, RegistersTheSchemeHandlerForTheUser) {
  const auto home = std::filesystem::temp_directory_path() /
                    ("quorvelant-deep-link-" + std::to_string(::getpid()));
  std::filesystem::remove_all(home);
  // GLib reads these once, at the first call that needs them.
  g_setenv("XDG_DATA_HOME", (home / "data").c_str(), TRUE);
  g_setenv("XDG_CONFIG_HOME", (home / "config").c_str(), TRUE);
  ASSERT_TRUE(plugin.register_all().ok);

  const auto entry = read(home / "data/applications/com.jexa.quorvelant.desktop");
  EXPECT_NE(entry.find("MimeType=x-scheme-handler/quorvelant-app;"), std::string::npos);
  EXPECT_NE(entry.find("\" %u\n"), std::string::npos) << entry;
  const auto associations = read(home / "config/mimeapps.list");
  EXPECT_NE(associations.find("x-scheme-handler/quorvelant-app=com.jexa.quorvelant.desktop"),
            std::string::npos)
      << associations;
  std::filesystem::remove_all(home);
}

}  // namespace
