#include <gtest/gtest.h>

#include "fakes.h"
#include "lib/setup/setup_app.h"
#include "lib/setup/tray.h"

namespace {

const context::PackageInfo kPackage{"Jexa Helpdesk", "0.3.17", "com.jexa.quorvelant", {}};
const deep_links::NanoClock kClock = [] { return deep_links::NanoTime{}; };

class SetupStep : public ::testing::Test {
 protected:
  host::OpResult run_setup(fakes::FakeApp& target) {
    testing::internal::CaptureStdout();
    const auto result = setup::setup_app(
        target, kPackage,
        [this](host::AppHandle&) {
          elevated_runs++;
          return host::OpResult::success();
        },
        kClock);
    printed = fakes::split_lines(testing::internal::GetCapturedStdout());
    return result;
  }

  int elevated_runs = 0;
  std::vector<std::string> printed;
};

TEST_F(SetupStep, RunsItsStepsInOrder) {
  fakes::FakeApp app({"/usr/bin/quorvelant", "quorvelant-app://auth/callback?session_id=x"});
  ASSERT_TRUE(run_setup(app).ok);
  EXPECT_EQ(app.log, (std::vector<std::string>{"set_title Jexa Helpdesk v0.3.17", "emit deep-link", "on_open_url",
                                               "register_all", "create_tray", "on_close_requested"}));
  EXPECT_EQ(printed.at(0), "Setting window title to: Jexa Helpdesk v0.3.17");
  EXPECT_EQ(printed.at(1), "Found deep link URL in command line args: quorvelant-app://auth/callback?session_id=[redacted]");
  EXPECT_EQ(app.events.at(0).payload["source"], "command_line_args");
  EXPECT_EQ(elevated_runs, 0);
}

TEST_F(SetupStep, CreatesTheTrayWithItsMenu) {
  fakes::FakeApp app;
  ASSERT_TRUE(run_setup(app).ok);
  ASSERT_TRUE(app.tray.has_value());
  EXPECT_EQ(app.tray->id, "main");
  EXPECT_EQ(app.tray->tooltip, "Jexa Helpdesk");
  EXPECT_TRUE(app.tray->menu_on_left_click);
  ASSERT_EQ(app.tray->menu.size(), 3u);
  const std::pair<const char*, const char*> items[] = {{"show", "Show"}, {"hide", "Hide"}, {"quit", "Quit"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(app.tray->menu[i].id, items[i].first);
    EXPECT_EQ(app.tray->menu[i].text, items[i].second);
  }
}

TEST_F(SetupStep, OnlyTheExactUpdateSwitchStartsTheElevatedMode) {
  const std::pair<const char*, bool> cases[] = {
      {"--update-app", true}, {"--update-app2", false}, {"--Update-App", false}, {"--update-ap", false}};
  for (const auto& [argument, elevated] : cases) {
    SCOPED_TRACE(argument);
    elevated_runs = 0;
    fakes::FakeApp app({"/usr/bin/quorvelant", "quorvelant-app://auth/callback", argument});
    ASSERT_TRUE(run_setup(app).ok);
    EXPECT_EQ(elevated_runs, elevated ? 1 : 0);
    EXPECT_EQ(app.tray.has_value(), !elevated);
    EXPECT_EQ(app.events.empty(), elevated);
    EXPECT_EQ(app.plugin.listener == nullptr, elevated);
    EXPECT_EQ(app.main->title, "Jexa Helpdesk v0.3.17");  // the title comes first either way
  }
}

TEST_F(SetupStep, TheElevatedModesErrorStopsStartUp) {
  fakes::FakeApp app({"/usr/bin/quorvelant", "--update-app"});
  testing::internal::CaptureStdout();
  const auto result = setup::setup_app(
      app, kPackage, [](host::AppHandle&) { return host::OpResult::failure("updater not configured"); }, kClock);
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "updater not configured");
}

TEST_F(SetupStep, StopsStartUpWhenSchemeRegistrationOrTrayFail) {
  fakes::FakeApp registration_fails;
  registration_fails.plugin.registration = host::OpResult::failure("cannot write the desktop entry");
  auto result = run_setup(registration_fails);
  EXPECT_EQ(result.error, "cannot write the desktop entry");
  EXPECT_FALSE(registration_fails.tray.has_value());

  fakes::FakeApp tray_fails;
  tray_fails.tray_result = host::OpResult::failure("no icon");
  result = run_setup(tray_fails);
  EXPECT_EQ(result.error, "no icon");
  EXPECT_EQ(tray_fails.main->close_handler, nullptr);

  fakes::FakeApp without_plugin;
  without_plugin.with_plugin = false;
  EXPECT_FALSE(run_setup(without_plugin).ok);
}

TEST_F(SetupStep, ATitleFailureIsPrintedAndStartUpGoesOn) {
  fakes::FakeApp app;
  app.main->fail_everything = true;
  EXPECT_TRUE(run_setup(app).ok);
  EXPECT_EQ(printed.at(1), "Failed to set window title: window gone");
  EXPECT_TRUE(app.tray.has_value());
}

TEST_F(SetupStep, WorksWithoutWindowMain) {
  fakes::FakeApp app({"/usr/bin/quorvelant", "quorvelant-app://a"}, false);
  EXPECT_TRUE(run_setup(app).ok);
  EXPECT_EQ(printed, (std::vector<std::string>{"Found deep link URL in command line args: quorvelant-app://a",
                                               "Main window not found, cannot emit deep-link event"}));
  EXPECT_TRUE(app.tray.has_value());
}

TEST_F(SetupStep, ClosingWindowMainHidesIt) {
  fakes::FakeApp app;
  ASSERT_TRUE(run_setup(app).ok);
  app.log.clear();
  ASSERT_TRUE(app.main->close_handler);
  EXPECT_TRUE(app.main->close_handler());  // the close is prevented
  EXPECT_FALSE(app.main->visible);
  EXPECT_EQ(app.log, std::vector<std::string>{"hide"});
  EXPECT_FALSE(app.exit_code.has_value());
}

class Tray : public ::testing::Test {
 protected:
  void SetUp() override {
    spec = setup::main_tray_spec(app);
    app.log.clear();
  }
  fakes::FakeApp app;
  host::TraySpec spec;
};

TEST_F(Tray, MenuItemsShowHideAndQuit) {
  spec.on_menu("show");
  EXPECT_EQ(app.log, (std::vector<std::string>{"show", "set_focus", "unminimize"}));
  app.log.clear();
  spec.on_menu("hide");
  spec.on_menu("unknown");
  EXPECT_EQ(app.log, std::vector<std::string>{"hide"});
  app.main->fail_everything = true;  // failures are ignored, every step still runs
  app.log.clear();
  spec.on_menu("show");
  EXPECT_EQ(app.log, (std::vector<std::string>{"show", "set_focus", "unminimize"}));
  app.main.reset();  // Quit works with the window hidden or gone
  spec.on_menu("show");
  spec.on_menu("quit");
  EXPECT_EQ(app.exit_code, 0);
}

TEST_F(Tray, OnlyTheLeftButtonReleaseTogglesTheWindow) {
  using Kind = host::TrayEvent::Kind;
  const host::TrayEvent left_up{Kind::Click, host::MouseButton::Left, host::ButtonState::Up};
  const host::TrayEvent ignored[] = {
      {Kind::Click, host::MouseButton::Left, host::ButtonState::Down},
      {Kind::Click, host::MouseButton::Right, host::ButtonState::Up},
      {Kind::DoubleClick, host::MouseButton::Left, host::ButtonState::Up},
      {Kind::Enter, host::MouseButton::Left, host::ButtonState::Up},
      {Kind::Move, host::MouseButton::Left, host::ButtonState::Up},
      {Kind::Leave, host::MouseButton::Left, host::ButtonState::Up},
  };
  for (const auto& event : ignored) spec.on_event(event);
  EXPECT_TRUE(app.log.empty());

  spec.on_event(left_up);  // visible: hide
  spec.on_event(left_up);  // hidden: show, focus, unminimize
  EXPECT_EQ(app.log, (std::vector<std::string>{"hide", "show", "set_focus", "unminimize"}));

  app.log.clear();
  app.main->fail_everything = true;  // the visibility question fails: bring it forward
  spec.on_event(left_up);
  EXPECT_EQ(app.log, (std::vector<std::string>{"show", "set_focus", "unminimize"}));
}

}  // namespace
