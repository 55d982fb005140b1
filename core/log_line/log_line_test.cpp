/*
 * Checks the line forms against exact expected texts, with fixed times passed in so that the clock
 * plays no part. The journal check works on real temporary files, because it compares what fstat
 * reports. write_line itself is not called here.
 */
#include "core/log_line/log_line.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace std::chrono;
using log_line::Level;

// A sys_days value is midnight UTC, so the sum does not depend on the machine's time zone.
system_clock::time_point at(sys_days day, milliseconds since_midnight) { return day + since_midnight; }

TEST(LogLine, TimesAreUtcWithMilliseconds) {
  // The rows cover zero padding (month 1 gives "01"), the epoch, and the last millisecond of a
  // leap day.
  const struct {
    system_clock::time_point time;
    const char* text;
  } cases[] = {
      {at(2026y / 12 / 18, 5h + 41min + 39s + 123ms), "2026-12-18T05:41:39.123Z"},
      {at(1970y / 1 / 1, 0ms), "1970-01-01T00:00:00.000Z"},
      {at(2024y / 2 / 29, 23h + 59min + 59s + 999ms), "2024-02-29T23:59:59.999Z"},
      // Sub-millisecond parts are cut, never rounded up into the next second.
      {at(2026y / 1 / 2, 3s) + 999999us, "2026-01-02T00:00:03.999Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(log_line::utc_time_text(c.time), c.text);
}

TEST(LogLine, PlainAndJournalFormsCarryTheLevel) {
  const auto time = at(2026y / 12 / 18, 5h + 41min + 39s + 123ms);
  // One text at three levels, so the rows differ in the level name with its padding and in the
  // priority number.
  const struct {
    Level level;
    const char* plain;
    const char* journal;
  } cases[] = {
      {Level::Error, "2026-12-18T05:41:39.123Z ERROR Failed to start service: x",
       "<3>Failed to start service: x"},
      {Level::Warning, "2026-12-18T05:41:39.123Z WARN  Failed to start service: x",
       "<4>Failed to start service: x"},
      {Level::Info, "2026-12-18T05:41:39.123Z INFO  Failed to start service: x",
       "<6>Failed to start service: x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(log_line::plain_line(c.level, "Failed to start service: x", time), c.plain);
    EXPECT_EQ(log_line::journal_line(c.level, "Failed to start service: x"), c.journal);
  }
  // The text is kept as it is: empty, or with a line break inside.
  EXPECT_EQ(log_line::plain_line(Level::Info, "", time), "2026-12-18T05:41:39.123Z INFO  ");
  EXPECT_EQ(log_line::journal_line(Level::Info, "a\nb"), "<6>a\nb");
}

TEST(LogLine, OnlyTheStreamThatJournalStreamNamesIsTheJournal) {
  std::FILE* file = std::tmpfile();
  // Both files stay open together, so they cannot share an inode.
  std::FILE* other = std::tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_NE(other, nullptr);
  struct stat info {};
  ASSERT_EQ(fstat(fileno(file), &info), 0);
  const std::string named = std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
  // Same device with the inode one higher: a match on the device alone must not be enough.
  const std::string wrong_inode = std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino + 1);

  EXPECT_TRUE(log_line::is_journal_stream(file, named.c_str()));
  EXPECT_FALSE(log_line::is_journal_stream(other, named.c_str()));
  // The other values do not give two numbers: "12" stops after the first, "x:y" and ":" give none,
  // and the null pointer stands for an unset variable.
  for (const char* value : {wrong_inode.c_str(), "", "12", "x:y", ":", static_cast<const char*>(nullptr)}) {
    // Streaming a null char pointer is undefined, hence the replacement text.
    EXPECT_FALSE(log_line::is_journal_stream(file, value)) << (value ? value : "(unset)");
  }
  std::fclose(file);
  std::fclose(other);
}

}  // namespace
