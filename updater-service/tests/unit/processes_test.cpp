/*
 * Runs a copy of /bin/sleep under a name longer than the 15 characters Linux keeps as a process's
 * short command, then looks for that whole name in the process listing.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/processes.hpp"

namespace {

TEST(Processes, ListsFullImageNamesNotTheShortCommand) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::temp_directory_path() / ("quorvelant-image-name-test-" + std::to_string(::getpid()));
    fs::copy_file("/bin/sleep", copy, fs::copy_options::overwrite_existing);
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(copy.c_str(), copy.c_str(), "30", nullptr);
        ::_exit(127);
    }
    ::usleep(100'000);
    // The pause above gives the child time to exec; before that it still runs the test program's
    // own image.
    const auto names = platform::running_image_names();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    fs::remove(copy);
    EXPECT_NE(std::find(names.begin(), names.end(), copy.filename().string()), names.end());
}

}  // namespace
