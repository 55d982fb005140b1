#include <gtest/gtest.h>

#include <stdexcept>

#include "app/run.h"

namespace {

TEST(Run, RegistersTheTenPluginsInOrder) {
  EXPECT_EQ(app::make_app_builder().plugin_ids(),
            (std::vector<std::string>{"shell", "os", "deep-link", "dialog", "process", "opener",
                                      "http", "notification", "updater", "single-instance"}));
}

TEST(Run, RegistersTheSetupStepAndTheDispatcher) {
  const auto builder = app::make_app_builder();
  EXPECT_TRUE(builder.setup_step());
  EXPECT_TRUE(builder.handler());
}

TEST(RunDeathTest, FailingContextEndsWith101AndOneLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const app::ContextBuilder failing = []() -> context::ApplicationContext {
    throw std::runtime_error("embedded record 7 is corrupt");
  };
  EXPECT_EXIT(app::run_app(app::make_app_builder(), failing, {"quorvelant"}), ::testing::ExitedWithCode(101),
              "^[-0-9T:.Z]+ ERROR failed to create the generated application context: embedded record 7 "
              "is corrupt\n$");
}

// The context needs more stack than a default thread has; the context thread has 8 MiB.
TEST(RunDeathTest, ContextBuildsOnALargeStack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const app::ContextBuilder deep = []() -> context::ApplicationContext {
    volatile char big[6 * 1024 * 1024];
    big[0] = 1;
    big[sizeof big - 1] = big[0];
    throw std::runtime_error("reached the end of a 6 MiB frame");
  };
  EXPECT_EXIT(app::run_app(app::make_app_builder(), deep, {"quorvelant"}),
              ::testing::ExitedWithCode(101), "reached the end of a 6 MiB frame");
}

}  // namespace
