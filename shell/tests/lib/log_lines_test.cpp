// The desktop program's lines: time and level on the standard streams and in the log file,
// the journal's priority when standard output is the journal, and the file's size bound.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/log_file.h"
#include "runtime/stdout_lines.h"

namespace {

namespace fs = std::filesystem;

// Group 1 is the level padded to five characters, group 2 the text. It is used with regex_match,
// so the whole line must fit.
const std::regex kPlainLine(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (ERROR|WARN |INFO ) (.*))");

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keeps the time and level that fakes::split_lines strips, since these tests check them. A final
// newline adds no empty line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Owns a new temporary folder for one test. The open log file is state of the whole process, so
// the destructor closes it before deleting the folder; otherwise it would stay open into the next
// test.
struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "log-lines-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    runtime::close_log_file();
    fs::remove_all(path);
  }
  fs::path path;
};

TEST(LogLines, EachLineCarriesItsTimeAndLevelOnItsStream) {
  const struct {
    runtime::Level level;
    const char* level_name;
  } cases[] = {
      {runtime::Level::Info, "INFO "}, {runtime::Level::Warning, "WARN "}, {runtime::Level::Error, "ERROR"}};
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    runtime::print_line("[TOKEN_MANAGER] clear_token_cache called", c.level);
    const auto out = lines_of(testing::internal::GetCapturedStdout());
    // The match holds iterators into out[0], so the lines must stay in a named vector while the
    // groups are read.
    std::smatch match;
    ASSERT_EQ(out.size(), 1u);
    ASSERT_TRUE(std::regex_match(out[0], match, kPlainLine)) << out[0];
    EXPECT_EQ(match[1], c.level_name);
    EXPECT_EQ(match[2], "[TOKEN_MANAGER] clear_token_cache called");
  }
  testing::internal::CaptureStderr();
  runtime::print_error_line("Failed to setup app: x");
  const auto err = lines_of(testing::internal::GetCapturedStderr());
  std::smatch match;
  ASSERT_EQ(err.size(), 1u);
  ASSERT_TRUE(std::regex_match(err[0], match, kPlainLine)) << err[0];
  EXPECT_EQ(match[1], "ERROR");
}

TEST(LogLinesDeathTest, UnderTheJournalTheLinesCarryItsPriorityInstead) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child runs this body again from the start: it finds the parent's file in the
  // environment, and names its own standard output as the journal before its first line.
  std::optional<ScratchFolder> scratch;
  // Only the parent enters here; the re-executed child inherits the variable, creates no folder
  // and so has none to delete.
  if (!std::getenv("LOG_LINES_TEST_JOURNAL")) {
    scratch.emplace();
    setenv("LOG_LINES_TEST_JOURNAL", (scratch->path / "journal").c_str(), 1);
  }
  const fs::path journal = std::getenv("LOG_LINES_TEST_JOURNAL");
  // The child turns its standard output into the file, then puts that file's device and inode
  // numbers in JOURNAL_STREAM, the form in which systemd names a journal stream. Exit codes 2 and
  // 3 tell a failed freopen from a failed fstat.
  EXPECT_EXIT(
      {
        if (!std::freopen(journal.c_str(), "w", stdout)) std::exit(2);
        struct stat info {};
        if (fstat(fileno(stdout), &info) != 0) std::exit(3);
        const std::string named = std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
        setenv("JOURNAL_STREAM", named.c_str(), 1);
        runtime::print_line("Setting window title to: Jexa Helpdesk v0.3.17");
        runtime::print_line("Failed to set window title: gone", runtime::Level::Warning);
        std::fflush(stdout);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  // The prefixes are syslog priorities, 6 for informational and 4 for warning, and no time or
  // level name follows them.
  EXPECT_EQ(read_file(journal),
            "<6>Setting window title to: Jexa Helpdesk v0.3.17\n<4>Failed to set window title: gone\n");
  // Left set, it would make a repeated run in this process skip creating a folder and use the
  // deleted one.
  unsetenv("LOG_LINES_TEST_JOURNAL");
}

TEST(LogFile, TakesEveryLineWithItsTimeAndLevelInAFolderOfTheUsersOwn) {
  ScratchFolder scratch;
  const auto path = scratch.path / "state" / "quorvelant" / "quorvelant.log";
  ASSERT_TRUE(runtime::open_log_file(path).ok());
  testing::internal::CaptureStdout();
  runtime::print_line("Emitting deep-link event with payload: {}");
  testing::internal::GetCapturedStdout();
  testing::internal::CaptureStderr();
  runtime::print_error_line("Failed to setup app: x");
  testing::internal::GetCapturedStderr();

  // The log is still open, so both lines must have reached the file by the time the print calls
  // returned.
  const auto lines = lines_of(read_file(path));
  ASSERT_EQ(lines.size(), 2u);
  std::smatch match;
  ASSERT_TRUE(std::regex_match(lines[0], match, kPlainLine)) << lines[0];
  EXPECT_EQ(match[2], "Emitting deep-link event with payload: {}");
  ASSERT_TRUE(std::regex_match(lines[1], match, kPlainLine)) << lines[1];
  EXPECT_EQ(match[1], "ERROR");
  EXPECT_EQ(fs::status(path.parent_path()).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(LogFile, StaysWithinItsBoundByKeepingOnePreviousFile) {
  ScratchFolder scratch;
  const auto path = scratch.path / "quorvelant.log";
  const auto previous = scratch.path / "quorvelant.log.1";
  constexpr std::uintmax_t bound = 4096;
  {
    std::ofstream earlier(path);
    earlier << "an earlier run's line\n";
  }
  ASSERT_TRUE(runtime::open_log_file(path, bound).ok());
  runtime::append_to_log_file("0:appended");
  EXPECT_EQ(read_file(path), "an earlier run's line\n0:appended\n");
  // The first row adds 103 to 105 bytes per write, about 20,900 in all, enough to fill the
  // 4096-byte file several times. The next two writes each exceed the bound on their own: write
  // 201 would take 4 + 4095 + 1 = 4100 bytes. The last row ends on short lines, so the newest one
  // can be expected whole.
  const struct {
    std::size_t length;
    int count;
  } writes[] = {{100, 200}, {bound - 1, 1}, {bound * 3, 1}, {10, 3}};
  int written = 0;
  for (const auto& w : writes) {
    for (int i = 0; i < w.count; ++i) {
      runtime::append_to_log_file(std::to_string(++written) + ":" + std::string(w.length, 'x'));
      EXPECT_LE(fs::file_size(path), bound);
      // No previous file exists until the first rollover, and file_size throws on a missing path.
      if (fs::exists(previous)) {
        EXPECT_LE(fs::file_size(previous), bound);
      }
    }
  }
  // The newest lines are in the file, whole; an over-long line was cut to the bound.
  const auto lines = lines_of(read_file(path));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), std::to_string(written) + ":" + std::string(10, 'x'));
  // Write 202, cut to fill the file exactly, was moved aside when write 203 no longer fitted.
  EXPECT_EQ(fs::file_size(previous), bound);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scratch.path)) ++files;
  EXPECT_EQ(files, 2);
}

TEST(LogFile, AFolderThatCannotBeMadeLeavesTheStreamsOnly) {
  ScratchFolder scratch;
  const auto blocker = scratch.path / "state";
  std::ofstream(blocker) << "a file where the folder would go";
  const auto opened = runtime::open_log_file(blocker / "quorvelant" / "quorvelant.log");
  ASSERT_FALSE(opened.ok());
  EXPECT_TRUE(opened.error().starts_with("Failed to create ")) << opened.error();
  // Has no check of its own: the call just has to return with no log open.
  runtime::append_to_log_file("nowhere");
}

}  // namespace
