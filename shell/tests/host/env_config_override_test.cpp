/*
 * Tests host::load_env_config_override, which reads a replacement for the embedded /env-config.js
 * from a path that may be unset. The result pairs an optional script with a line of text: no
 * script and no line when nothing was asked, both on success, and only the line with its reason
 * when the file can't be used. Each test works with real files in a temporary folder of its own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "host/env_config_override.h"

namespace {

namespace fs = std::filesystem;

class EnvConfigOverride : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep tests that run in parallel from sharing, and
    // in TearDown deleting, each other's folder.
    folder_ = fs::temp_directory_path() / ("env-config-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string write(const std::string& name, const std::string& content) {
    const auto path = folder_ / name;
    // Binary mode keeps the content byte for byte. The temporary stream closes at the end of the
    // statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  fs::path folder_;
};

TEST_F(EnvConfigOverride, NothingAskedKeepsTheEmbeddedFileQuietly) {
  // An empty value counts as unset, just like a null pointer.
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    const auto loaded = host::load_env_config_override(unset);
    EXPECT_FALSE(loaded.script);
    EXPECT_EQ(loaded.line, "");
  }
}

TEST_F(EnvConfigOverride, AReadableFileIsServedAsItIs) {
  const std::string script = "window._env_ = { VITE_API_URL: \"http://127.0.0.1:4100\" };\n";
  const std::string limit(host::kEnvConfigLimit, ' ');
  // An empty file is a valid override, distinct from having none, and a file of exactly
  // kEnvConfigLimit bytes is still accepted.
  for (const auto& content : {script, std::string(), limit}) {
    const auto file = write("env-config.js", content);
    const auto loaded = host::load_env_config_override(file.c_str());
    ASSERT_TRUE(loaded.script) << loaded.line;
    EXPECT_EQ(*loaded.script, content);
    EXPECT_EQ(loaded.line, "Serving /env-config.js from " + file);
  }
}

TEST_F(EnvConfigOverride, AFileThatCannotServeIsIgnoredWithTheReason) {
  const auto fifo = (folder_ / "fifo").string();
  // Opening a FIFO to read normally blocks until a writer appears, and none ever does here, so a
  // loader that simply opened it would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {(folder_ / "missing.js").string(), "No such file or directory"},
      {folder_.string(), "not a regular file"},
      {fifo, "not a regular file"},
      {write("large.js", std::string(host::kEnvConfigLimit + 1, ' ')), "larger than 65536 bytes"},
  };
  for (const auto& [file, reason] : cases) {
    const auto loaded = host::load_env_config_override(file.c_str());
    EXPECT_FALSE(loaded.script) << file;
    // The whole line is compared, so it must name the path, the reason and the fallback; the
    // oversized file is just one byte over the limit.
    EXPECT_EQ(loaded.line, "Ignoring QUORVELANT_ENV_CONFIG=" + file + ": " + reason +
                               "; the built-in /env-config.js applies");
  }
}

}  // namespace
