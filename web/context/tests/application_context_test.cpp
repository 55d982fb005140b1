/*
 * Checks the built application context against literal values: identity, the single main window,
 * capability order and plugin settings. Each test builds its own context, so they can run in any
 * order. The version and the key length are written out here, so changing those build settings
 * means updating these expectations as well.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "application_context.h"
#include "context_settings.h"

namespace {

TEST(ApplicationContext, IdentityAndMainWindow) {
  const auto ctx = context::build_application_context();
  EXPECT_EQ(ctx.package.product_name, "Jexa Helpdesk");
  EXPECT_EQ(ctx.package.identifier, "com.jexa.quorvelant");
  EXPECT_EQ(ctx.package.version, "0.3.17");
  EXPECT_EQ(semver::to_string(ctx.package.semver), "0.3.17");

  // This has to stop the test on failure, since indexing an empty list on the next line would be
  // undefined behaviour.
  ASSERT_EQ(ctx.windows.size(), 1u);
  const auto& main = ctx.windows[0];
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.url, "index.html");
  EXPECT_EQ(main.title, "Jexa Helpdesk");
  EXPECT_EQ(main.width, 1440);
  EXPECT_EQ(main.height, 900);
  EXPECT_TRUE(main.center);
  EXPECT_FALSE(main.x.has_value());
  EXPECT_FALSE(main.decorations);
  // main_window() sets none of these flags, so this line and the next pin the defaults of
  // WindowConfig.
  EXPECT_TRUE(main.resizable && main.maximizable && main.minimizable && main.closable);
  EXPECT_FALSE(main.always_on_top || main.maximized || main.fullscreen || main.use_https_scheme);
}

TEST(ApplicationContext, CapabilitiesInOrderAndNoContentSecurityPolicy) {
  const auto ctx = context::build_application_context();
  EXPECT_EQ(ctx.security.capabilities,
            (std::vector<std::string>{"desktop-capability", "auth-window-capability",
                                      "android-capability", "ios", "default"}));
  EXPECT_FALSE(ctx.security.content_security_policy);
}

TEST(ApplicationContext, PluginSettingsComeFromBuildSettings) {
  const auto ctx = context::build_application_context();
  const auto& updater = ctx.plugins.at("updater");
  const std::string production = context::settings::kProductionHost;
  EXPECT_EQ(updater.at("endpoints").size(), 4u);
  EXPECT_EQ(updater.at("endpoints")[1], "https://" + production + "/api/updater");
  const std::string pubkey = updater.at("pubkey");
  EXPECT_EQ(pubkey.size(), 152u);
  // With position 0, rfind can match only at the very start, which makes this a prefix test.
  EXPECT_EQ(pubkey.rfind("dW50cnVzdGVkIGNvbW1lbnQ6", 0), 0u);  // "untrusted comment:"

  const auto& deep_link = ctx.plugins.at("deep-link");
  EXPECT_EQ(deep_link.at("desktop").at("schemes"), nlohmann::json({"quorvelant-app"}));
  ASSERT_EQ(deep_link.at("mobile").size(), 4u);
  // Index 0 is the custom scheme entry; the app links follow as staging, production and second
  // production.
  EXPECT_EQ(deep_link.at("mobile")[2].at("host"), production);
}

}  // namespace
