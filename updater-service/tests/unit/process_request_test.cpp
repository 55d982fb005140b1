/*
 * Runs requests through process_request_sync and checks the reply, the status it leaves behind and
 * whether work was started. Background work goes through a ThreadStarter: record keeps it in a
 * list without running it, refuse throws as a failed thread start would. Checks and downloads are
 * linked by state that outlives a request: the status, the kept key, the running flag, the
 * remembered update and the installed version in a file. A download therefore needs an earlier
 * check that brought the built-in key, and the tests follow that order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "app/service_config.hpp"
#include "app/timings.hpp"
#include "requests/process_request.hpp"
#include "status/update_status.hpp"
#include "update/checked_update.hpp"
#include "update/update_hosts.hpp"

namespace {

using protocol::CheckForUpdate;
using protocol::DownloadAndInstall;
using protocol::Request;
using requests::process_request_sync;

class ProcessRequest : public ::testing::Test {
protected:
    void SetUp() override {
        app::Timings fast;
        fast.log_write_delay = std::chrono::milliseconds(0);
        app::set_timings(fast);
        status::write_status(status::Idle{});
        // Recorded checks do not run by themselves, so the update that downloads are compared with
        // is put in place by hand.
        update::remember_checked_update(update::CheckedUpdate{"2.0.0", "http://127.0.0.1/i", "sig"});
        // A recorded check leaves this flag set, because its work has not run to clear it; the
        // next test would join that check and start nothing.
        requests::update_check_running().store(false);
        install("1.0.0");
        ::setenv("QUORVELANT_VERSION_FILE", version_file.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("QUORVELANT_VERSION_FILE");
        std::filesystem::remove(version_file);
    }

    void install(const std::string& version) { std::ofstream(version_file) << version << "\n"; }

    const std::string version_file =
        (std::filesystem::temp_directory_path() / ("process-request-version-" + std::to_string(::getpid()))).string();

    protocol::ServiceResponse ask(Request request, const requests::ThreadStarter& starter) {
        return process_request_sync(std::move(request), starter, known_hosts);
    }

    static constexpr const char* endpoint = "http://127.0.0.1:8080/api/updater";
    const std::vector<http::UrlOrigin> known_hosts = update::known_update_hosts(endpoint);

    std::vector<std::function<void()>> started;
    requests::ThreadStarter record = [this](std::function<void()> work) { started.push_back(std::move(work)); };
    requests::ThreadStarter refuse = [](std::function<void()>) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };

    static Request check(std::vector<std::string> endpoints, std::optional<std::string> key) {
        return {CheckForUpdate{"1.0.0", std::move(endpoints), std::move(key)}};
    }
    // The defaults match the update remembered in SetUp, so a test changes one field to get a
    // mismatch.
    static Request download(std::optional<std::string> signature, std::string version = "2.0.0",
                            std::string url = "http://127.0.0.1/i") {
        return {DownloadAndInstall{std::move(version), std::move(url), std::move(signature)}};
    }
    static std::string status_message() {
        return process_request_sync({protocol::GetUpdateStatus{}}).message;
    }
};

TEST_F(ProcessRequest, KeepsOnlyTheBuiltInKeyForLaterDownloads) {
    const std::string built_in(app::UPDATE_PUBLIC_KEY);
    // Without endpoints the request fails early and the key in it is not kept, so the download
    // below finds none.
    EXPECT_EQ(ask(check({}, built_in), record).message, "No endpoints provided");
    EXPECT_EQ(ask(download("sig"), record).message,
              "Maximum security enabled: Cannot install update without a public key for verification");
    EXPECT_EQ(status_message(), "No active update process");

    // A key that differs by one character does not stop the check, but it is not kept either.
    EXPECT_EQ(ask(check({endpoint, "http://b"}, built_in + "x"), record).message, "Update check started in background");
    EXPECT_EQ(ask(download("sig"), record).success, false);
    EXPECT_EQ(ask(check({endpoint}, built_in), record).message, "Update check started in background");
    // A check without a key leaves the kept one in place; the download further down depends on it.
    EXPECT_EQ(ask(check({endpoint}, std::nullopt), record).message, "Update check started in background");
    EXPECT_EQ(status_message(), "Checking for updates");

    const auto accepted = ask(download("sig"), record);
    EXPECT_EQ(accepted.message, "Download started in background");
    EXPECT_EQ(accepted.update_version, "2.0.0");
    EXPECT_EQ(status_message(), "Downloading update v2.0.0");
    EXPECT_EQ(ask(download(std::nullopt), record).message,
              "Maximum security enabled: Cannot install update without a signature");
    // One check (the later ones joined it) and one download.
    EXPECT_EQ(started.size(), 2u);
}

TEST_F(ProcessRequest, ChecksAskedForWhileOneRunsJoinIt) {
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(ask(check({endpoint}, std::nullopt), record).message, "Update check started in background");
    }
    ASSERT_EQ(started.size(), 1u);
    // Without an installed version the check ends before any request, and the next one starts afresh.
    std::filesystem::remove(version_file);
    // Runs the recorded check on this thread. It fails at the version file, writes that as the
    // status and clears the running flag, so the next check is started as the second entry.
    started.front()();
    EXPECT_TRUE(status_message().starts_with("Failed to read installed version: Failed to open settings file: "))
        << status_message();
    EXPECT_EQ(ask(check({endpoint}, std::nullopt), record).message, "Update check started in background");
    EXPECT_EQ(started.size(), 2u);
    // Joins the running check, so refuse is not called; a call would have turned the reply into a
    // failure.
    EXPECT_EQ(ask(check({endpoint}, std::nullopt), refuse).message, "Update check started in background");
}

TEST_F(ProcessRequest, AnswersFromAKnownUpdateWithoutStartingACheck) {
    status::write_status(status::UpdateAvailable{{"2.0.0", "http://u", "sig", "notes", std::nullopt}});
    const auto reply = ask(check({endpoint}, std::nullopt), record);
    EXPECT_EQ(reply, (protocol::ServiceResponse{true, "Update available", true, "2.0.0", "http://u", "sig", "notes", {}}));
    EXPECT_TRUE(started.empty());
}

TEST_F(ProcessRequest, RefusesEndpointsOfHostsItDoesNotKnowAndStartsNothing) {
    const std::string production = "https://" + std::string(app::DEPLOYMENT_HOSTS[1]);
    const std::string production_host(app::DEPLOYMENT_HOSTS[1]);
    // Port 443 is the https default, so spelling it out gives the same origin; the path plays no
    // part.
    for (const std::string& known :
         std::vector<std::string>{production + "/api/updater", production + ":443/other", endpoint}) {
        requests::update_check_running().store(false);  // as if the last check had ended
        EXPECT_EQ(ask(check({known}, std::nullopt), record).message, "Update check started in background") << known;
    }
    for (const std::string& foreign : std::vector<std::string>{
             "http://127.0.0.1:8081/api/updater", "https://127.0.0.1:8080/api/updater",
             "http://" + production_host + "/api/updater", production + ".example.test/api/updater",
             production + ":8443/api/updater", "http://" + production_host + "@127.0.0.1:9/", "/api/updater",
             "file:///etc/passwd"}) {
        // Reset, because the accepted checks above left the status at checking; an idle status
        // afterwards shows that the refusal wrote nothing.
        status::write_status(status::Idle{});
        const auto reply = ask(check({foreign, endpoint}, std::string(app::UPDATE_PUBLIC_KEY)), record);
        EXPECT_EQ(reply, protocol::error_response("Update endpoint is not a known update host: " + foreign));
        EXPECT_EQ(status_message(), "No active update process");
    }
    EXPECT_EQ(started.size(), 3u);
}

TEST_F(ProcessRequest, InstallsOnlyTheUpdateTheLastCheckFoundAndOnlyOnce) {
    ask(check({endpoint}, std::string(app::UPDATE_PUBLIC_KEY)), record);
    const std::string refused =
        "Cannot install update: only the update found by the last update check can be installed";
    status::write_status(status::UpdateAvailable{{"2.0.0", "http://127.0.0.1/i", "sig", "notes", std::nullopt}});
    // Each differs from the found update in one field. 1.0.1 is still newer than the installed
    // 1.0.0, so it is the mismatch that gets it refused.
    for (const auto& other :
         {download("sig", "1.0.1"), download("sig", "2.0.0", "http://127.0.0.1/old"), download("other signature")}) {
        EXPECT_EQ(ask(other, record), protocol::error_response(refused));
        EXPECT_EQ(status_message(), "Update to version 2.0.0 is available");
    }
    EXPECT_EQ(ask(download("sig"), record).message, "Download started in background");
    // The accepted download used up the remembered update, so repeating the same request finds
    // nothing to match.
    for (int replay = 0; replay < 2; ++replay) EXPECT_EQ(ask(download("sig"), record).message, refused);
    update::remember_checked_update(update::CheckedUpdate{"2.0.0", std::nullopt, "sig"});
    EXPECT_EQ(ask(download("sig"), record).message, refused);
    EXPECT_EQ(started.size(), 2u);
}

TEST_F(ProcessRequest, InstallsNothingThatIsNotNewerThanTheInstalledVersion) {
    ask(check({endpoint}, std::string(app::UPDATE_PUBLIC_KEY)), record);
    const std::pair<std::string, std::string> cases[] = {
        {"3.0.0", "Cannot install update: version 2.0.0 is not newer than the installed version 3.0.0"},
        {"2.0.0", "Cannot install update: version 2.0.0 is not newer than the installed version 2.0.0"},
        {"v2", "Invalid installed version: unexpected character 'v' while parsing major version number"},
    };
    // The remembered 2.0.0 survives each refusal, which is why the same request goes through at
    // the end, once 1.9.9 is installed. An equal version counts as not newer.
    for (const auto& [installed, refusal] : cases) {
        install(installed);
        EXPECT_EQ(ask(download("sig"), record), protocol::error_response(refusal));
        EXPECT_EQ(status_message(), "Checking for updates");
    }
    std::filesystem::remove(version_file);
    EXPECT_TRUE(ask(download("sig"), record).message.starts_with("Failed to read installed version: "));
    install("1.9.9");
    EXPECT_EQ(ask(download("sig"), record).message, "Download started in background");
    EXPECT_EQ(started.size(), 2u);
}

TEST_F(ProcessRequest, AThreadThatCannotStartIsReportedNotAnsweredAsStarted) {
    // The failure must reach both the caller and the status; a status left at checking would
    // announce work that does not exist.
    const auto check_reply = ask(check({endpoint}, std::nullopt), refuse);
    EXPECT_FALSE(check_reply.success);
    EXPECT_TRUE(check_reply.message.starts_with("Failed to start update check: ")) << check_reply.message;
    EXPECT_EQ(status_message(), check_reply.message);

    // This check is recorded and leaves the key behind, so that the download gets as far as
    // starting its thread.
    ask(check({endpoint}, std::string(app::UPDATE_PUBLIC_KEY)), record);
    const auto download_reply = ask(download("sig"), refuse);
    EXPECT_FALSE(download_reply.success);
    EXPECT_TRUE(download_reply.message.starts_with("Failed to start download: ")) << download_reply.message;
    EXPECT_EQ(status_message(), download_reply.message);
}

}  // namespace

namespace {

// The failed state outlasts later writes and nothing here undoes it, so in one process this test
// has to run after the ones that read the status.
TEST(PoisonedStatus, IsReportedAsAnErrorAndWritesAreSkipped) {
    app::Timings fast;
    fast.log_write_delay = std::chrono::milliseconds(0);
    app::set_timings(fast);
    // A writer whose work fails while it holds the lock, as a failed task would.
    try {
        status::update_status().write(status::Idle{}, [] { throw std::runtime_error("task failed"); });
    } catch (const std::runtime_error&) {
    }
    // Skipped without an exception, since the earlier writer failed while holding the lock; the
    // report below therefore shows the error and not a check in progress.
    status::write_status(status::Checking{});
    const auto report = process_request_sync({protocol::GetUpdateStatus{}});
    EXPECT_FALSE(report.success);
    EXPECT_EQ(report.message, "Failed to read update status");
    EXPECT_TRUE(report.update_body->starts_with("Status: Error - Failed to read update status (as of "));
}

}  // namespace
