#include <gtest/gtest.h>

#include <system_error>

#include "app/service_config.hpp"
#include "app/timings.hpp"
#include "requests/process_request.hpp"
#include "status/update_status.hpp"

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
    }

    std::vector<std::function<void()>> started;
    requests::ThreadStarter record = [this](std::function<void()> work) { started.push_back(std::move(work)); };
    requests::ThreadStarter refuse = [](std::function<void()>) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };

    static Request check(std::vector<std::string> endpoints, std::optional<std::string> key) {
        return {CheckForUpdate{"1.0.0", std::move(endpoints), std::move(key)}};
    }
    static Request download(std::optional<std::string> signature) {
        return {DownloadAndInstall{"2.0.0", "http://127.0.0.1/i", std::move(signature)}};
    }
    static std::string status_message() {
        return process_request_sync({protocol::GetUpdateStatus{}}).message;
    }
};

TEST_F(ProcessRequest, KeepsOnlyTheBuiltInKeyForLaterDownloads) {
    const std::string built_in(app::UPDATE_PUBLIC_KEY);
    EXPECT_EQ(process_request_sync(check({}, built_in), record).message, "No endpoints provided");
    EXPECT_EQ(process_request_sync(download("sig"), record).message,
              "Maximum security enabled: Cannot install update without a public key for verification");
    EXPECT_EQ(status_message(), "Maximum security enabled: Cannot install update without a public key for verification");

    EXPECT_EQ(process_request_sync(check({"http://a", "http://b"}, built_in + "x"), record).message,
              "Update check started in background");
    EXPECT_EQ(process_request_sync(download("sig"), record).success, false);
    EXPECT_EQ(process_request_sync(check({"http://a"}, built_in), record).message, "Update check started in background");
    EXPECT_EQ(process_request_sync(check({"http://a"}, std::nullopt), record).message, "Update check started in background");
    EXPECT_EQ(status_message(), "Checking for updates");

    const auto accepted = process_request_sync(download("sig"), record);
    EXPECT_EQ(accepted.message, "Download started in background");
    EXPECT_EQ(accepted.update_version, "2.0.0");
    EXPECT_EQ(status_message(), "Downloading update v2.0.0");
    EXPECT_EQ(process_request_sync(download(std::nullopt), record).message,
              "Maximum security enabled: Cannot install update without a signature");
    EXPECT_EQ(started.size(), 4u);
}

TEST_F(ProcessRequest, AnswersFromAKnownUpdateWithoutStartingACheck) {
    status::write_status(status::UpdateAvailable{{"2.0.0", "http://u", "sig", "notes", std::nullopt}});
    const auto reply = process_request_sync(check({"http://a"}, std::nullopt), record);
    EXPECT_EQ(reply, (protocol::ServiceResponse{true, "Update available", true, "2.0.0", "http://u", "sig", "notes", {}}));
    EXPECT_TRUE(started.empty());
}

TEST_F(ProcessRequest, AThreadThatCannotStartIsReportedNotAnsweredAsStarted) {
    const auto check_reply = process_request_sync(check({"http://a"}, std::nullopt), refuse);
    EXPECT_FALSE(check_reply.success);
    EXPECT_TRUE(check_reply.message.starts_with("Failed to start update check: ")) << check_reply.message;
    EXPECT_EQ(status_message(), check_reply.message);

    process_request_sync(check({"http://a"}, std::string(app::UPDATE_PUBLIC_KEY)), record);
    const auto download_reply = process_request_sync(download("sig"), refuse);
    EXPECT_FALSE(download_reply.success);
    EXPECT_TRUE(download_reply.message.starts_with("Failed to start download: ")) << download_reply.message;
    EXPECT_EQ(status_message(), download_reply.message);
}

}  // namespace

namespace {

TEST(PoisonedStatus, IsReportedAsAnErrorAndWritesAreSkipped) {
    app::Timings fast;
    fast.log_write_delay = std::chrono::milliseconds(0);
    app::set_timings(fast);
    status::update_status().poison_for_tests();
    status::write_status(status::Checking{});
    const auto report = process_request_sync({protocol::GetUpdateStatus{}});
    EXPECT_FALSE(report.success);
    EXPECT_EQ(report.message, "Failed to read update status");
    EXPECT_TRUE(report.update_body->starts_with("Status: Error - Failed to read update status (as of "));
}

}  // namespace
