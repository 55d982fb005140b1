/*
 * Checks how installer files are named, created, cleaned up and started, with short shell scripts
 * in place of installers. The fixture points QUORVELANT_INSTALLER_DIR at a folder of its own and
 * passes it through choose_folder. SetUp leaves no folder behind, so a file has to be created
 * through the installer code before a test can put anything else there. The tests that run a
 * script write it, start it with the same bytes and then look at its exit code or session.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "app/timings.hpp"
#include "core/installer_run/installer_files.hpp"
#include "core/installer_run/installer_run.hpp"
#include "update/download_install.hpp"

namespace {

namespace fs = std::filesystem;
namespace installer = installer_run;

class InstallerFolder : public ::testing::Test {
protected:
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    fs::path folder = fs::temp_directory_path() / ("installer-test-" + std::to_string(::getpid()));

    void SetUp() override {
        fs::remove_all(folder);
        ::setenv("QUORVELANT_INSTALLER_DIR", folder.c_str(), 1);
    }
    void TearDown() override {
        fs::remove_all(folder);
        ::unsetenv("QUORVELANT_INSTALLER_DIR");
    }
    void touch(const std::string& name) { std::ofstream(folder / name) << "x"; }
    // As the service chooses it, from QUORVELANT_INSTALLER_DIR.
    static installer::Folder service_folder() {
        return installer::choose_folder(
            {"QUORVELANT_INSTALLER_DIR", "quorvelant-updater", true, "installer folder", "the service"});
    }
    static installer::CreatedFile create(const std::string& name) {
        return installer::create_installer_file(service_folder(), name);
    }
};

TEST_F(InstallerFolder, CleanUpRemovesOnlyEarlierInstallers) {
    ASSERT_TRUE(create("quorvelant_update_9.exe").file);
    for (const char* name : {"quorvelant_update_1.exe", "quorvelant_update_.exe", "Quorvelant_update_1.exe",
                             "quorvelant_update_1.EXE", "quorvelant_update_1.exe.bak"}) {
        touch(name);
    }
    // Names count only with the exact lower-case prefix and a final .exe; the part between may be
    // empty, so quorvelant_update_.exe goes too.
    installer::remove_previous_installers(service_folder());
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path().filename());
    EXPECT_EQ(left, (std::set<std::string>{"Quorvelant_update_1.exe", "quorvelant_update_1.EXE",
                                            "quorvelant_update_1.exe.bak"}));
}

TEST_F(InstallerFolder, FilesAreCreatedExclusivelyInAPrivateFolderOnly) {
    ASSERT_TRUE(create("quorvelant_update_1.exe").file);
    // The mask drops the set-id and sticky bits, so only the rwx bits are compared: the owner has
    // all of them, group and others none.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(create("quorvelant_update_1.exe").file);

    // A symlink takes up its name like a file does, so creation must fail and not write through to
    // the link's target.
    fs::create_symlink("/etc/hostname", folder / "quorvelant_update_2.exe");
    EXPECT_FALSE(create("quorvelant_update_2.exe").file);

    // Write permission for others is enough to have the folder turned down, even for a name that
    // is still free.
    fs::permissions(folder, fs::perms::others_write, fs::perm_options::add);
    const auto open_folder = create("quorvelant_update_3.exe");
    ASSERT_FALSE(open_folder.file);
    EXPECT_NE(open_folder.error.find("is not private"), std::string::npos);
}

TEST_F(InstallerFolder, RunsOnlyTheVerifiedBytes) {
    const std::string script = "#!/bin/sh\nexit 3\n";
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(script.data()), script.size());
    auto created = create("quorvelant_update_4.exe");
    ASSERT_TRUE(created.file);
    auto& file = *created.file;
    // An empty result means success here. The file has to be closed before it is started, because
    // Linux refuses to execute a file that is open for writing.
    ASSERT_FALSE(file.write_all(bytes));
    ASSERT_FALSE(file.close());

    const auto run = installer::start_installer(file, bytes, {"/S"}, {});
    ASSERT_GE(run.pid, 0) << run.error;
    installer::PollResult state;
    do state = installer::poll_installer(run.pid);
    while (state.running);
    EXPECT_EQ(state.exit_code, 3);

    // The file on disk still holds the first script, so handing over other bytes must give a
    // negative pid and start nothing.
    const std::string other = "#!/bin/sh\nexit 0\n";
    const std::span<const std::uint8_t> other_bytes(reinterpret_cast<const std::uint8_t*>(other.data()), other.size());
    EXPECT_LT(installer::start_installer(file, other_bytes, {}, {}).pid, 0);
}

// An installer nobody waits for replaces its starter, so it must leave the starter's
// session; one that is waited for stays in it.
TEST_F(InstallerFolder, OnlyAnInstallerLeftRunningGetsASessionOfItsOwn) {
    const fs::path marker = fs::temp_directory_path() / ("installer-session-" + std::to_string(::getpid()));
    // Field 6 of /proc/PID/stat is the session id. The script writes it to a .tmp file and renames
    // that, so the test does not read a half-written marker.
    const std::string script = "#!/bin/sh\ncut -d' ' -f6 /proc/$$/stat > '" + marker.string() + ".tmp' && mv '" +
                               marker.string() + ".tmp' '" + marker.string() + "'\n";
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(script.data()), script.size());
    struct Case {
        std::optional<installer_run::WaitLimits> wait;
        bool own_session;
    };
    for (const auto& [wait, own_session] :
         {Case{installer_run::WaitLimits{std::chrono::milliseconds(10)}, false}, Case{std::nullopt, true}}) {
        // A marker left from the first case would end the wait below too early and give the wrong
        // session.
        fs::remove(marker);
        std::vector<installer_run::Step> steps;
        const installer_run::RunPlan plan{
            .folder = service_folder(),
            .file_name = own_session ? "quorvelant_update_6.exe" : "quorvelant_update_5.exe",
            .arguments = {},
            .start_delay = std::chrono::milliseconds(0),
            .wait = wait,
            .on_step = [&](installer_run::Step step) { steps.push_back(step); },
        };
        const auto run = installer_run::write_and_run(plan, bytes);
        ASSERT_EQ(run.failed, installer_run::Stage::done) << run.error;
        // Without a wait, write_and_run may return before the script has run, so the marker is
        // given up to 500 x 10 ms = 5 s to appear.
        for (int tries = 0; tries < 500 && !fs::exists(marker); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::string sid;
        std::ifstream(marker) >> sid;
        EXPECT_EQ(sid != std::to_string(::getsid(0)), own_session) << "installer session " << sid;
        EXPECT_EQ(steps.back(), own_session ? installer_run::Step::started : installer_run::Step::completed);
    }
    fs::remove(marker);
}

// A negative time gives an error and not a file name; the flag decides only whether /ST is
// appended.
TEST(InstallerNames, FollowTheFixedPatternAndSwitches) {
    EXPECT_EQ(update::installer_file_name(123).value(), "quorvelant_update_123.exe");
    EXPECT_EQ(update::installer_file_name(-1).error(),
              "Failed to get timestamp: second time provided was later than self");
    EXPECT_EQ(update::installer_arguments(true), (std::vector<std::string>{"/S", "/UPDATE", "/P", "/CLEANUP", "/ST"}));
    EXPECT_EQ(update::installer_arguments(false), (std::vector<std::string>{"/S", "/UPDATE", "/P", "/CLEANUP"}));
}

TEST(DownloadAndInstall, RefusesWithoutSignatureOrKeyBeforeTouchingAnything) {
    app::Timings fast;
    fast.log_write_delay = std::chrono::milliseconds(0);
    app::set_timings(fast);
    EXPECT_EQ(update::download_and_install_update("http://127.0.0.1:9/i", "2.0.0", std::nullopt, "k", true, {}).error(),
              "Maximum security enabled: Cannot install update without a signature");
    EXPECT_EQ(update::download_and_install_update("http://127.0.0.1:9/i", "2.0.0", "s", std::nullopt, true, {}).error(),
              "Maximum security enabled: Cannot install update without a public key for verification");
}

}  // namespace
