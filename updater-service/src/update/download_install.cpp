#include "update/download_install.hpp"

#include <chrono>
#include <mutex>
#include <span>
#include <thread>

#include "app/log.hpp"
#include "app/timings.hpp"
#include "platform/http.hpp"
#include "platform/installer.hpp"
#include "platform/url.hpp"
#include "signature/verify_update_signature.hpp"
#include "status/update_status.hpp"

namespace update {
namespace {

using app::print_line;
namespace installer = platform::installer;

// Two installs at once would share a file name within one second and clean up each
// other's files; one at a time keeps the verified file the one that runs.
std::mutex install_mutex;

std::span<const std::uint8_t> as_bytes(const std::string& body) {
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

long long seconds_now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

common::Outcome<std::string> download(const std::string& url) {
    platform::http::Limits limits;
    limits.stall_timeout = app::timings().download_stall_timeout;
    const auto answer = platform::http::get(url, limits);
    if (answer.phase == platform::http::Result::Phase::request_failed) {
        return common::fail("Failed to download update: " + answer.error);
    }
    if (answer.status < 200 || answer.status > 299) {
        return common::fail("Download failed with status: " + platform::http::status_text(answer.status));
    }
    if (answer.phase == platform::http::Result::Phase::body_failed) {
        return common::fail("Error downloading update: " + answer.error);
    }
    return answer.body;
}

common::DoneOrFailure wait_for_installer(const installer::RunningInstaller& process) {
    const auto started = std::chrono::steady_clock::now();
    while (true) {
        const auto state = installer::poll_installer(process);
        if (!state.error.empty()) return common::fail("Error waiting for installer: " + state.error);
        if (!state.running) {
            if (state.exit_code && *state.exit_code == 0) {
                print_line("Installer completed successfully");
                return common::Done{};
            }
            const std::string code = state.exit_code ? "Some(" + std::to_string(*state.exit_code) + ")" : "None";
            return common::fail("Installer failed with exit code: " + code);
        }
        if (std::chrono::steady_clock::now() - started > app::timings().installer_timeout) {
            print_line("Installer timeout reached, terminating process...");
            installer::terminate_installer(process);
            return common::fail("Installer timed out after 10 minutes");
        }
        std::this_thread::sleep_for(app::timings().installer_poll_interval);
    }
}

common::DoneOrFailure write_and_run(const std::string& path_name, const std::string& body, bool add_st_switch) {
    print_line("Creating installer file...");
    auto created = installer::create_installer_file(path_name);
    if (!created.ok()) return common::fail("Failed to create file: " + created.error());
    installer::InstallerFile& file = created.value();
    if (auto written = file.write_all(as_bytes(body)); !written.ok()) {
        (void)file.close();
        return common::fail("Failed to write to file: " + written.error());
    }
    print_line("Flushing and closing file...");
    if (auto closed = file.close(); !closed.ok()) return common::fail("Failed to write to file: " + closed.error());

    print_line("Waiting for file operations to complete...");
    std::this_thread::sleep_for(app::timings().installer_start_delay);
    print_line(add_st_switch ? "Launching installer with /S, /UPDATE, /P, /CLEANUP, and /ST flags..."
                             : "Launching installer with /S, /UPDATE, /P, and /CLEANUP flags (no /ST)...");
    const auto started = installer::start_installer(file, as_bytes(body), installer_arguments(add_st_switch));
    if (!started.ok()) return common::fail("Failed to execute installer: " + started.error());
    print_line("Installer process started successfully, waiting for completion...");
    return wait_for_installer(started.value());
}

}  // namespace

std::vector<std::string> installer_arguments(bool add_st_switch) {
    std::vector<std::string> arguments{"/S", "/UPDATE", "/P", "/CLEANUP"};
    if (add_st_switch) arguments.emplace_back("/ST");
    return arguments;
}

common::Outcome<std::string> installer_file_name(long long seconds_since_epoch) {
    if (seconds_since_epoch < 0) return common::fail("Failed to get timestamp: second time provided was later than self");
    return "quorvelant_update_" + std::to_string(seconds_since_epoch) + ".exe";
}

common::DoneOrFailure download_and_install_update(const std::string& url, const std::string& version,
                                                  const std::optional<std::string>& signature,
                                                  const std::optional<std::string>& pub_key, bool add_st_switch) {
    print_line("Starting download and install process for: " + url);
    if (!signature) return common::fail("Maximum security enabled: Cannot install update without a signature");
    if (!pub_key) {
        return common::fail("Maximum security enabled: Cannot install update without a public key for verification");
    }
    std::lock_guard one_at_a_time(install_mutex);

    print_line("Cleaning up previous installer files...");
    installer::remove_previous_installers();
    const auto file_name = installer_file_name(seconds_now());
    if (!file_name.ok()) return common::fail(file_name.error());
    print_line("Using temporary installer path: " + installer::installer_path(file_name.value()));

    status::write_status(status::Downloading{version, 0, std::nullopt});
    print_line("Downloading update...");
    const auto body = download(url);
    if (!body.ok()) return common::fail(body.error());
    status::write_status(status::Verifying{version});
    print_line("Downloaded " + std::to_string(body.value().size()) + " bytes total");

    print_line("Verifying update signature...");
    const auto verified = signature::verify_update_signature(as_bytes(body.value()), *signature, *pub_key);
    if (!verified.ok()) return common::fail("Signature verification error: " + verified.error());
    print_line("Signature verification successful");
    status::write_status(status::Installing{version});

    return write_and_run(file_name.value(), body.value(), add_st_switch);
}

void download_install_thread(std::string version, std::string url, std::optional<std::string> signature,
                             std::optional<std::string> pub_key) {
    app::log_message("Started background thread for download and install of version " + version);
    const auto parsed = platform::parse_absolute_url(url);
    if (!parsed.ok()) {
        app::log_message("Invalid URL: " + parsed.error());
        status::write_status(status::Error{"Invalid URL: " + parsed.error()});
        return;
    }
    common::DoneOrFailure result = common::Done{};
    try {
        result = download_and_install_update(parsed.value(), version, signature, pub_key, true);
    } catch (const std::exception& error) {
        result = common::fail(error.what());
    }
    if (result.ok()) {
        app::log_message("Successfully installed update version " + version);
        status::write_status(status::Complete{version, "Update installed successfully", true});
        return;
    }
    const std::string text = "Failed to install update: " + result.error();
    app::log_message(text);
    status::write_status(status::Error{text});
}

}  // namespace update
