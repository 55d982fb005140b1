/*
 * Checks the notification code without a desktop: the one-value pending store, the toast command
 * over a FakeNotifier, and the toast XML builder. The first two report on standard output as well
 * as through results, so their tests start a capture, make the calls, then compare the lines with
 * time and level removed. A capture is ended by captured_lines, which therefore has to come after
 * the last call of interest and once per capture.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "lib/notifications/pending_notifications.h"
#include "lib/notifications/toast_command.h"
#include "lib/notifications/toast_xml.h"

namespace {

std::vector<std::string> captured_lines() { return fakes::split_lines(testing::internal::GetCapturedStdout()); }

TEST(PendingNotifications, KeepsOneValueUntilClearedWithItsLines) {
  notifications::PendingNotificationStore::Storage storage;
  notifications::PendingNotificationStore store(storage);
  testing::internal::CaptureStdout();
  EXPECT_TRUE(store.clear().ok());
  EXPECT_FALSE(store.get().value().has_value());
  EXPECT_TRUE(store.store("first").ok());
  EXPECT_TRUE(store.store(R"({"id":2})").ok());
  EXPECT_EQ(store.get().value(), R"({"id":2})");
  EXPECT_EQ(store.get().value(), R"({"id":2})");
  EXPECT_TRUE(store.clear().ok());
  EXPECT_FALSE(store.get().value().has_value());
  const auto printed = captured_lines();
  // Each command here prints two lines: clear, get and store give 0 to 5, the second store 6 and
  // 7, the next get 8 and 9, which is why index 9 holds the found value.
  EXPECT_EQ(std::vector<std::string>(printed.begin(), printed.begin() + 6),
            (std::vector<std::string>{"Clearing pending notification from memory storage",
                                      "Successfully cleared pending notification from memory",
                                      "Getting pending notification from memory storage",
                                      "No pending notification found in memory", "Storing pending notification: first",
                                      "Successfully stored pending notification in memory"}));
  EXPECT_EQ(printed.at(9), R"(Found pending notification in memory: {"id":2})");
}

TEST(PendingNotifications, APoisonedLockFailsEachCommand) {
  notifications::PendingNotificationStore::Storage storage;
  notifications::PendingNotificationStore store(storage);
  // The exception leaves the block while held is alive, and that poisons the storage; each command
  // afterwards prints its opening line and then fails.
  EXPECT_THROW(
      {
        auto held = storage.lock();
        throw std::runtime_error("task failed");
      },
      std::runtime_error);
  const std::string failure = "Failed to lock storage: poisoned lock: another task failed inside";
  testing::internal::CaptureStdout();
  EXPECT_EQ(store.store("x").error(), failure);
  EXPECT_EQ(store.get().error(), failure);
  EXPECT_EQ(store.clear().error(), failure);
  EXPECT_EQ(captured_lines(), (std::vector<std::string>{"Storing pending notification: x",
                                                        "Getting pending notification from memory storage",
                                                        "Clearing pending notification from memory storage"}));
}

TEST(ToastCommand, PrintsOnSuccessAndWrapsTheSystemErrorOtherwise) {
  fakes::FakeNotifier notifier;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(notifications::send_toast(notifier, "New <ticket>", "A & B").ok());
  notifier.failure = "The name org.freedesktop.Notifications was not provided by any .service files";
  const auto failed = notifications::send_toast(notifier, "t", "b");
  // One line for two sends: the failed one prints nothing and speaks only through its error.
  EXPECT_EQ(
      captured_lines(),
      std::vector<std::string>{"libnotify notification with sound sent: Title: New <ticket>, Body: A & B"});
  EXPECT_EQ(failed.error(),
            "Failed to show winrt notification: The name org.freedesktop.Notifications was not provided by any "
            ".service files");
}

TEST(ToastXml, EscapesTitleAndBodyAndPicksTheTemplate) {
  // Carriage return and newline come out as numeric character references, so the line break in the
  // body is not left as raw whitespace.
  EXPECT_EQ(notifications::build_toast_xml("Tom & <Jerry>", "say \"hi\"\r\nit's", 10),
            "<toast duration=\"short\"><visual><binding template=\"ToastGeneric\">"
            "<text id=\"1\">Tom &amp; &lt;Jerry&gt;</text>"
            "<text id=\"2\">say &quot;hi&quot;&#13;&#10;it&apos;s</text>"
            "</binding></visual></toast>");
  // With 7 the template is still ToastGeneric and with 6 it is ToastText04, so the choice turns
  // between the two.
  EXPECT_NE(notifications::build_toast_xml("t", "b", 7).find("template=\"ToastGeneric\""), std::string::npos);
  EXPECT_NE(notifications::build_toast_xml("t", "b", 6).find("template=\"ToastText04\""), std::string::npos);
  EXPECT_EQ(notifications::kPowerShellAppId.size(), 76u);
}

}  // namespace
