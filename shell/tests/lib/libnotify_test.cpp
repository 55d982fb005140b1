// The toast command over libnotify, with and without a notification service.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "fakes.h"
#include "lib/notifications/toast_command.h"

namespace {

std::string run(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  std::array<char, 4096> buffer{};
  while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
  return out;
}

TEST(ToastNoService, FailsWithTheToastErrorAndPrintsNothing) {
  auto notifier = notifications::make_platform_notifier();
  testing::internal::CaptureStdout();
  const auto sent = notifications::send_toast(*notifier, "New ticket", "Printer on fire");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_FALSE(sent.ok());
  EXPECT_TRUE(sent.error().starts_with("Failed to show winrt notification: ")) << sent.error();
  EXPECT_GT(sent.error().size(), std::string("Failed to show winrt notification: ").size());
}

TEST(ToastDunst, TheNotificationArrivesWithItsTextShownLiterally) {
  auto notifier = notifications::make_platform_notifier();
  testing::internal::CaptureStdout();
  const auto sent = notifications::send_toast(*notifier, "Ticket <42> & more", "Reply from <b>Ada</b> & Bob");
  EXPECT_EQ(fakes::split_lines(testing::internal::GetCapturedStdout()),
            std::vector<std::string>{"libnotify notification with sound sent: Title: Ticket <42> & more, "
                                     "Body: Reply from <b>Ada</b> & Bob"});
  ASSERT_TRUE(sent.ok()) << sent.error();
  // dunst keeps what it shows in its history once closed.
  run("dunstctl close-all");
  const auto history = nlohmann::json::parse(run("dunstctl history"));
  const auto& shown = history.at("data").at(0).at(0);
  EXPECT_EQ(shown.at("summary").at("data"), "Ticket <42> & more");
  // dunst reads markup in bodies, so the body must arrive escaped to show as typed.
  EXPECT_EQ(shown.at("body").at("data"), "Reply from &lt;b&gt;Ada&lt;/b&gt; &amp; Bob");
}

}  // namespace
