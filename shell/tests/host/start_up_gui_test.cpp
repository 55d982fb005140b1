// Needs a display and a session bus (run under xvfb-run and dbus-run-session).
#include <gtest/gtest.h>

#include "app/run.h"
#include "web_window.h"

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

namespace {

// The setup step runs after the configured windows exist; it reports what it sees
// through the fatal line, which is the one channel out of the death-test child.
TEST(RunDeathTest, MainWindowComesFromTheContext) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto builder = app::make_app_builder();
  builder.setup([](host::AppHandle& app, const context::ApplicationContext&) {
    auto* main = dynamic_cast<host::gtk::WebWindow*>(app.window("main"));
    if (main == nullptr) return host::OpResult::failure("no main window");
    int width = 0, height = 0;
    gtk_window_get_default_size(main->gtk_window(), &width, &height);
    bool visible = false;
    main->is_visible(visible);
    return host::OpResult::failure(
        "size=" + std::to_string(width) + "x" + std::to_string(height) +
        " decorated=" + std::to_string(gtk_window_get_decorated(main->gtk_window())) +
        " resizable=" + std::to_string(gtk_window_get_resizable(main->gtk_window())) +
        " visible=" + std::to_string(visible) + " title=" + gtk_window_get_title(main->gtk_window()) +
        " url=" + main->page_url());
  });
  EXPECT_EXIT(app::run_app(std::move(builder), &context::build_application_context,
                           {"quorvelant"}),
              ::testing::ExitedWithCode(101),
              "Failed to setup app: size=1440x900 decorated=0 resizable=1 visible=1 "
              "title=Jexa Helpdesk url=quorvelant://localhost/\n");
}

}  // namespace

namespace {

// What a page's process exit (or the tray's Quit) asks for is the process's exit code.
TEST(RunDeathTest, ExitEndsTheProcessWithItsCode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto builder = app::make_app_builder();
  builder.setup([](host::AppHandle& app, const context::ApplicationContext&) {
    app.exit(7);
    return host::OpResult::success();
  });
  EXPECT_EXIT(app::run_app(std::move(builder), &context::build_application_context,
                           {"quorvelant"}),
              ::testing::ExitedWithCode(7), "");
}

}  // namespace
