#include <gtest/gtest.h>

#include "application_context.h"
#include "host/permissions.h"

namespace {

const context::ApplicationContext& ctx() {
  static const auto built = context::build_application_context();
  return built;
}

struct OperationCase {
  const char* window;
  const char* page;
  const char* operation;
  bool allowed;
};

TEST(Permissions, ResolvedGrantsPerWindowAndPage) {
  const char* local = "quorvelant://localhost/dashboard";
  const char* signin = "https://login.microsoftonline.com/common/oauth2";
  const OperationCase cases[] = {
      {"main", local, "plugin:window|minimize", true},
      {"main", local, "plugin:window|set_always_on_top", false},
      {"main", local, "plugin:window|set_title", false},
      {"main", local, "plugin:window|unmaximize", false},
      {"main", local, "plugin:window|toggle_maximize", true},
      {"main", local, "plugin:opener|open_url", true},
      {"main", local, "plugin:dialog|ask", true},
      {"main", local, "plugin:updater|check", true},
      {"main", local, "plugin:webview|create_webview_window", true},
      {"main", "quorvelant://localhost", "plugin:os|platform", true},
      // No remote page may call anything in "main", nor a look-alike of the local origin.
      {"main", "https://app.example.com/", "plugin:window|minimize", false},
      {"main", "quorvelant://localhost.evil.com/", "plugin:os|platform", false},
      {"main", "http://localhost/", "plugin:os|platform", false},
      {"microsoft-auth", signin, "plugin:event|emit", true},
      {"microsoft-auth", signin, "plugin:event|emit_to", true},
      {"microsoft-auth", signin, "plugin:window|close", true},
      {"microsoft-auth", signin, "plugin:window|is_visible", true},
      {"microsoft-auth", signin, "plugin:opener|open_url", false},
      {"microsoft-auth", signin, "plugin:dialog|message", false},
      {"microsoft-auth", signin, "plugin:window|minimize", false},
      {"microsoft-auth", "http://login.example.com/", "plugin:event|emit", false},
      {"microsoft-auth", local, "plugin:event|listen", true},
      {"timezest-scheduler", "https://timezest.com/x", "plugin:event|emit", false},
      {"timezest-scheduler", local, "plugin:window|close", false},
      {"some-other-window", local, "plugin:os|platform", false},
      {"main", local, "plugin:window|", false},
      {"main", local, "get_token", false},  // program commands never pass through grants
  };
  for (const auto& c : cases) {
    const auto result = host::check_operation(ctx().grants, c.window, c.page, c.operation);
    EXPECT_EQ(result.ok, c.allowed) << c.window << " " << c.page << " " << c.operation;
    if (!c.allowed) {
      EXPECT_NE(result.error.find(c.operation), std::string::npos);
    }
  }
}

struct UrlCase {
  const char* window;
  const char* url;
  bool allowed;
};

TEST(Permissions, OpenUrlAllowLists) {
  const UrlCase cases[] = {
      {"main", "mailto:help@example.com", true},
      {"main", "tel:+15551234", true},
      {"main", "https://example.com/a?b=c", true},
      {"main", "http://example.com/", true},
      {"main", "HTTPS://EXAMPLE.COM/", true},
      {"main", "file:///etc/passwd", false},
      {"main", "FILE:///etc/passwd", false},
      {"main", "javascript:alert(1)", false},
      {"main", "smb://server/share", false},
      {"main", "quorvelant-app://auth/callback", false},
      {"main", "https://example.com\\@evil/", false},
      {"main", " https://example.com/", false},
      {"microsoft-auth", "mailto:help@example.com", true},
      {"microsoft-auth", "file:///tmp/x", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host::check_open_url(ctx().scopes, c.window, c.url).ok, c.allowed)
        << c.window << " " << c.url;
  }
}

TEST(Permissions, FetchAllowList) {
  const std::string maker = "jexahelpdesk.com";  // the default setting
  const std::pair<std::string, bool> cases[] = {
      {"https://api." + maker + "/api/tickets", true},
      {"http://localhost:5173/x", true},
      {"https://api.jexa.io/", true},
      {"http://api." + maker + "/", false},
      {"https://" + maker + ".evil.com/", false},
      {"https://evil.com/?x=." + maker, false},
      {"https://evil.com#." + maker, false},
      {"https://api." + maker + "@evil.com/", false},
      {"http://localhost:5174/", false},
      {"https://evil.com/", false},
  };
  for (const auto& [url, allowed] : cases) {
    EXPECT_EQ(host::check_fetch_url(ctx().scopes, url).ok, allowed) << url;
  }
}

}  // namespace
