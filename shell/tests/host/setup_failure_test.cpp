// Needs a display and a session bus (run under xvfb-run and dbus-run-session).
#include <gtest/gtest.h>

#include "app/run.h"

namespace {

TEST(RunDeathTest, FailingSetupStepEndsStartUp) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto builder = app::make_app_builder();
  bool window_existed = false;
  builder.setup([&](host::AppHandle& app, const context::ApplicationContext&) {
    window_existed = app.window("main") != nullptr;
    return window_existed ? host::OpResult::failure("scheme registration failed")
                          : host::OpResult::failure("window main missing during setup");
  });
  EXPECT_EXIT(app::run_app(std::move(builder), &context::build_application_context,
                           {"quorvelant"}),
              ::testing::ExitedWithCode(101), "Failed to setup app: scheme registration failed");
}

}  // namespace
