/*
 * Checks that the version found on the machine limits what a caller can claim and what may be
 * installed. An environment variable points the reader at a temporary file, which each test fills
 * through install() before asking for the floor. The tests also fix the errors given when that
 * file is absent or does not hold a version.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "update/version_floor.hpp"

namespace {

class VersionFloor : public ::testing::Test {
protected:
    // The variable belongs to the whole process, so TearDown has to unset it again.
    void SetUp() override { ::setenv("QUORVELANT_VERSION_FILE", path.c_str(), 1); }
    void TearDown() override {
        ::unsetenv("QUORVELANT_VERSION_FILE");
        // Removing a file that was never written is not an error.
        std::filesystem::remove(path);
    }
    // Replaces any earlier content; the temporary stream closes at the end of the statement, so
    // the text is on file before the next call reads it.
    void install(const std::string& text) { std::ofstream(path) << text; }
    static semver::Version version(const char* text) { return *semver::parse(text).version; }

    // The process id keeps test programs running at the same time from sharing a file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("version-floor-" + std::to_string(::getpid()))).string();
};

TEST_F(VersionFloor, AClaimCanRaiseTheInstalledVersionButNeverLowerIt) {
    // The floor is the higher of the two versions, builds included: 1.2.3+1 stays above a claimed
    // 1.2.3. A newline after the installed version is accepted.
    const struct {
        const char* installed;
        const char* claimed;
        const char* floor;
    } cases[] = {
        {"3.0.0\n", "0.0.1", "3.0.0"},
        {"3.0.0", "0.0.0", "3.0.0"},
        {"3.0.0", "3.1.0-beta.1", "3.1.0-beta.1"},
        {"1.2.3+1", "1.2.3", "1.2.3+1"},
    };
    for (const auto& c : cases) {
        install(c.installed);
        const auto floor = update::version_floor(version(c.claimed));
        ASSERT_TRUE(floor.ok()) << floor.error();
        EXPECT_EQ(semver::to_string(floor.value()), c.floor) << c.installed << " / " << c.claimed;
    }
}

TEST_F(VersionFloor, WithoutAReadableInstalledVersionNothingIsNewer) {
    // Nothing has been installed yet in this test, so the file does not exist.
    EXPECT_EQ(update::version_floor(version("1.0.0")).error(),
              "Failed to read installed version: Failed to open settings file: No such file or directory (os error 2)");
    install("v3");
    EXPECT_EQ(update::newer_than_installed("4.0.0").error(),
              "Invalid installed version: unexpected character 'v' while parsing major version number");
}

TEST_F(VersionFloor, AnInstallMustStillBeNewerThanTheInstalledVersion) {
    install("3.0.0");
    // The offer must be strictly higher. A build added to the installed 3.0.0 counts as higher,
    // while the same version again does not.
    EXPECT_TRUE(update::newer_than_installed("3.0.1").ok());
    EXPECT_TRUE(update::newer_than_installed("3.0.0+build.2").ok());
    EXPECT_EQ(update::newer_than_installed("3.0.0").error(),
              "Cannot install update: version 3.0.0 is not newer than the installed version 3.0.0");
    EXPECT_EQ(update::newer_than_installed("2.9.9").error(),
              "Cannot install update: version 2.9.9 is not newer than the installed version 3.0.0");
}

}  // namespace
