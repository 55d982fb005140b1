/*
 * Takes one update from an address to a finished installer run. The thread body parses the
 * address, hands its normalised form to download_and_install_update and turns the result, or an
 * exception, into the final log line and status. In between, the steps keep a fixed order:
 * signature and key present, version still newer, old installers removed, body downloaded,
 * signature verified, and only then bytes written to disk and run. The body stays in memory until
 * it is verified, so one that fails verification never becomes an installer file. The first
 * failure ends the run.
 */
#include "update/download_install.hpp"

#include <chrono>
#include <mutex>
#include <span>

#include "app/log.hpp"
#include "app/timings.hpp"
#include "core/debug_text/debug_text.hpp"
#include "core/http/http.hpp"
#include "core/http/url.hpp"
#include "core/installer_run/installer_run.hpp"
#include "signature/verify_update_signature.hpp"
#include "status/update_status.hpp"
#include "update/update_hosts.hpp"
#include "update/version_floor.hpp"

namespace update {
namespace {

using app::print_line;

// Two installs at once would share a file name within one second and clean up each
// other's files; one at a time keeps the verified file the one that runs.
std::mutex install_mutex;

// The span only points into `body`, so the string must stay alive and unchanged while the span is
// in use; both callers pass one that outlasts the call.
std::span<const std::uint8_t> as_bytes(const std::string& body) {
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

// Wall-clock time, which can be set wrongly: a clock before 1970 gives a negative number, and
// installer_file_name refuses it.
long long seconds_now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

core::Result<std::string> download(const std::string& url, const std::vector<http::UrlOrigin>& known_hosts) {
    http::Limits limits;
    limits.stall_timeout = app::timings().download_stall_timeout;
    limits.total_timeout = app::timings().download_total_timeout;
    limits.refuse_url = refuse_unknown_hosts(known_hosts);
    const auto answer = http::get(url, limits);
    if (answer.phase == http::Response::Phase::request_failed) {
        return core::fail("Failed to download update: " + answer.error);
    }
    // Tested before body_failed, so a 404 whose body also broke off is reported by its status
    // rather than as a transfer error.
    if (answer.status < 200 || answer.status > 299) {
        return core::fail("Download failed with status: " + http::status_text(answer.status));
    }
    if (answer.phase == http::Response::Phase::body_failed) {
        return core::fail("Error downloading update: " + answer.error);
    }
    return answer.body;
}

installer_run::Folder installer_folder() {
    return installer_run::choose_folder(
        {"QUORVELANT_INSTALLER_DIR", "quorvelant-updater", true, "installer folder", "the service"});
}

// Every case returns and there is no default, so a compiler that warns about unhandled enumerators
// points at this switch when a Step is added. `add_st_switch` only picks the launch text; the real
// arguments come from installer_arguments, and the two have to be changed together.
void print_step(installer_run::Step step, bool add_st_switch) {
    using installer_run::Step;
    switch (step) {
        case Step::creating: return print_line("Creating installer file...");
        case Step::flushing: return print_line("Flushing and closing file...");
        case Step::pausing: return print_line("Waiting for file operations to complete...");
        case Step::launching:
            return print_line(add_st_switch
                                  ? "Launching installer with /S, /UPDATE, /P, /CLEANUP, and /ST flags..."
                                  : "Launching installer with /S, /UPDATE, /P, and /CLEANUP flags (no /ST)...");
        case Step::started: return print_line("Installer process started successfully, waiting for completion...");
        case Step::completed: return print_line("Installer completed successfully");
        case Step::timing_out: return print_line("Installer timeout reached, terminating process...");
    }
}

// Puts the failed stage into the text the caller reports. An installer that ends with 3 gives
// "Installer failed with exit code: Some(3)", and one that leaves no code gives "None".
core::Status as_outcome(const installer_run::RunResult& run) {
    using installer_run::Stage;
    switch (run.failed) {
        case Stage::done: return core::Done{};
        case Stage::create: return core::fail("Failed to create file: " + run.error);
        case Stage::write: return core::fail("Failed to write to file: " + run.error);
        case Stage::start: return core::fail("Failed to execute installer: " + run.error);
        case Stage::wait: return core::fail("Error waiting for installer: " + run.error);
        case Stage::exit_code: {
            const std::string code = run.exit_code ? "Some(" + std::to_string(*run.exit_code) + ")" : "None";
            return core::fail("Installer failed with exit code: " + code);
        }
        // Leaves the switch for the return at the end, which also gives the function a result on
        // every path.
        case Stage::timeout: break;
    }
    return core::fail("Installer timed out after 10 minutes");
}

core::Status write_and_run(installer_run::Folder folder, const std::string& file_name, const std::string& body,
                           bool add_st_switch) {
    const auto& timings = app::timings();
    // The callback captures the flag by value, so the plan holds no reference to this function's
    // parameters.
    const installer_run::RunPlan plan{
        .folder = std::move(folder),
        .file_name = file_name,
        .arguments = installer_arguments(add_st_switch),
        .start_delay = timings.installer_start_delay,
        .wait = installer_run::WaitLimits{timings.installer_poll_interval, timings.installer_timeout},
        .on_step = [add_st_switch](installer_run::Step step) { print_step(step, add_st_switch); },
    };
    return as_outcome(installer_run::write_and_run(plan, as_bytes(body)));
}

}  // namespace

std::vector<std::string> installer_arguments(bool add_st_switch) {
    std::vector<std::string> arguments{"/S", "/UPDATE", "/P", "/CLEANUP"};
    if (add_st_switch) arguments.emplace_back("/ST");
    return arguments;
}

// Zero is still accepted and gives "quorvelant_update_0.exe"; only negative values fail, so a name
// never contains a minus sign.
core::Result<std::string> installer_file_name(long long seconds_since_epoch) {
    if (seconds_since_epoch < 0) return core::fail("Failed to get timestamp: second time provided was later than self");
    return "quorvelant_update_" + std::to_string(seconds_since_epoch) + ".exe";
}

// Holds install_mutex from the version check until the installer has ended, so a second caller
// blocks for the whole download and run. A failure returns without touching the status: after a
// broken download it still says Downloading until the caller writes Error.
core::Status download_and_install_update(const std::string& url, const std::string& version,
                                         const std::optional<std::string>& signature,
                                         const std::optional<std::string>& pub_key, bool add_st_switch,
                                         const std::vector<http::UrlOrigin>& known_hosts) {
    // The address is escaped because a line feed in it would otherwise start a line of its own in
    // the output.
    print_line("Starting download and install process for: " + debug_text::controls_escaped(url));
    // Signature and key are checked before the lock, so a request that can never succeed fails at
    // once instead of waiting for a running install.
    if (!signature) return core::fail("Maximum security enabled: Cannot install update without a signature");
    if (!pub_key) {
        return core::fail("Maximum security enabled: Cannot install update without a public key for verification");
    }
    std::lock_guard one_at_a_time(install_mutex);
    // An install that waited for another may have been overtaken by it.
    if (auto still_newer = newer_than_installed(version); !still_newer.ok()) return still_newer;

    print_line("Cleaning up previous installer files...");
    auto folder = installer_folder();
    installer_run::remove_previous_installers(folder);
    // The time is read after the wait for the lock, so the name belongs to this install's turn.
    // The same name serves the printed path and the file that is run.
    const auto file_name = installer_file_name(seconds_now());
    if (!file_name.ok()) return core::fail(file_name.error());
    print_line("Using temporary installer path: " + installer_run::installer_path(folder, file_name.value()));

    // Written once with 0: download() reports no progress, so the status stays like this until
    // Verifying.
    status::write_status(status::Downloading{version, 0, std::nullopt});
    print_line("Downloading update...");
    const auto body = download(url, known_hosts);
    if (!body.ok()) return core::fail(body.error());
    status::write_status(status::Verifying{version});
    print_line("Downloaded " + std::to_string(body.value().size()) + " bytes total");

    print_line("Verifying update signature...");
    // Checks the same in-memory body that write_and_run gets below; nothing is fetched again
    // between the check and the write.
    const auto verified = signature::verify_update_signature(as_bytes(body.value()), *signature, *pub_key);
    if (!verified.ok()) return core::fail("Signature verification error: " + verified.error());
    print_line("Signature verification successful");
    status::write_status(status::Installing{version});

    // The folder is moved only here, since the cleanup and the printed path above still needed it.
    return write_and_run(std::move(folder), file_name.value(), body.value(), add_st_switch);
}

// Owns copies of its arguments, so it does not depend on the request that started it. Each path
// ends with one final status: Error for a bad address, a failed install or an exception, Complete
// for success.
void download_install_thread(std::string version, std::string url, std::optional<std::string> signature,
                             std::optional<std::string> pub_key, std::vector<http::UrlOrigin> known_hosts) {
    app::log_message("Started background thread for download and install of version " +
                     debug_text::controls_escaped(version));
    const auto parsed = http::parse_absolute_url(url);
    if (!parsed.ok()) {
        app::log_message("Invalid URL: " + parsed.error(), app::Level::Warning);
        status::write_status(status::Error{"Invalid URL: " + parsed.error()});
        return;
    }
    core::Status result = core::Done{};
    try {
        result = download_and_install_update(parsed.value(), version, signature, pub_key, true, known_hosts);
    } catch (const std::exception& error) {
        // An exception that left a thread's body would end the whole process through
        // std::terminate. Here it becomes an ordinary failure, and unwinding has already released
        // install_mutex.
        result = core::fail(error.what());
    }
    if (result.ok()) {
        app::log_message("Successfully installed update version " + debug_text::controls_escaped(version));
        status::write_status(status::Complete{version, "Update installed successfully", true});
        return;
    }
    const std::string text = "Failed to install update: " + result.error();
    // Only the log line is escaped; the status below carries the text as it is.
    app::log_message(debug_text::controls_escaped(text), app::Level::Warning);
    status::write_status(status::Error{text});
}

}  // namespace update
