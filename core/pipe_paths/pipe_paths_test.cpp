/*
 * Checks the name mapping with an explicit folder, then the folder setting through the
 * environment, which the second test changes for the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/pipe_paths/pipe_paths.hpp"

namespace {

TEST(PipePaths, MapsPipeNamesToSocketsInTheRuntimeFolder) {
  using pipe_paths::socket_path_for_pipe;
  EXPECT_EQ(socket_path_for_pipe(R"(\\.\pipe\quorvelant-updater-service)", "/run/quorvelant"),
            "/run/quorvelant/quorvelant-updater-service.sock");
  // A folder that already ends in '/' must not get a second one.
  EXPECT_EQ(socket_path_for_pipe("quorvelant-updater-debug", "/tmp/x/"),
            "/tmp/x/quorvelant-updater-debug.sock");
  for (const char* name : {"", R"(\\.\pipe\)", "../etc/passwd", "a/b", ".hidden", R"(\\.\pipe\a\b)", "a b"}) {
    EXPECT_FALSE(socket_path_for_pipe(name, "/run/quorvelant")) << name;
  }
  // The name is fine but 120 + 1 + 26 + 5 = 152 characters do not fit a socket address.
  EXPECT_FALSE(socket_path_for_pipe("quorvelant-updater-service", std::string(120, 'd')));
}

TEST(PipePaths, TheRuntimeFolderIsASetting) {
  ::setenv("QUORVELANT_RUNTIME_DIR", "/tmp/quorvelant-setting", 1);
  EXPECT_EQ(pipe_paths::runtime_directory(), "/tmp/quorvelant-setting");
  EXPECT_EQ(pipe_paths::socket_path_for_pipe("quorvelant-updater-service"),
            "/tmp/quorvelant-setting/quorvelant-updater-service.sock");
  ::unsetenv("QUORVELANT_RUNTIME_DIR");
  // Without the variable the folder depends on user and machine, so no exact path is expected.
  EXPECT_FALSE(pipe_paths::runtime_directory().empty());
}

}  // namespace
