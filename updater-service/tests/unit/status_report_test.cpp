/*
 * Checks the reply built for each update status and the time format used in such replies. The time
 * is passed in as text, so the expected replies are constant and do not depend on the clock.
 */
#include <gtest/gtest.h>

#include "status/local_time.hpp"
#include "status/status_report.hpp"

namespace {

using protocol::ServiceResponse;
using namespace status;

constexpr std::string_view t = "2026-01-02T03:04:05+01:00";

TEST(StatusReport, GivesTheTextsTheDesktopProgramMatches) {
    // The version has a leading v in the message but not in update_version. A download of unknown
    // size reports just the bytes so far, while a known size gives "5 / 9". An available update
    // carries no status line with a time, because that member belongs to the release's own notes.
    const struct {
        UpdateStatus status;
        ServiceResponse report;
    } cases[] = {
        {Idle{}, {true, "No active update process", false, {}, {}, {}, "Status: Idle (as of 2026-01-02T03:04:05+01:00)", {}}},
        {Checking{}, {true, "Checking for updates", {}, {}, {}, {}, "Status: Checking for updates (as of 2026-01-02T03:04:05+01:00)", {}}},
        {Downloading{"2.0.0", 0, {}}, {true, "Downloading update v2.0.0", {}, "2.0.0", {}, {}, "Status: Downloading 0 bytes (as of 2026-01-02T03:04:05+01:00)", {}}},
        {Downloading{"2.0.0", 5, 9}, {true, "Downloading update v2.0.0", {}, "2.0.0", {}, {}, "Status: Downloading 5 / 9 bytes (as of 2026-01-02T03:04:05+01:00)", {}}},
        {Verifying{"2.0.0"}, {true, "Verifying update v2.0.0", {}, "2.0.0", {}, {}, "Status: Verifying update (as of 2026-01-02T03:04:05+01:00)", {}}},
        {Installing{"2.0.0"}, {true, "Installing update v2.0.0", {}, "2.0.0", {}, {}, "Status: Installing update (as of 2026-01-02T03:04:05+01:00)", {}}},
        {UpdateAvailable{{"2.0.0", "u", {}, {}, {}}}, {true, "Update to version 2.0.0 is available", true, "2.0.0", "u", {}, {}, {}}},
        {Complete{"2.0.0", "Update installed successfully", true}, {true, "Update installed successfully", {}, "2.0.0", {}, {}, "Status: Complete - Update installed successfully (as of 2026-01-02T03:04:05+01:00)", {}}},
        {Error{"boom"}, {false, "boom", {}, {}, {}, {}, "Status: Error - boom (as of 2026-01-02T03:04:05+01:00)", {}}},
    };
    for (const auto& c : cases) EXPECT_EQ(status_report(c.status, t), c.report) << c.report.message;
}

TEST(LocalTime, WritesFractionsAndOffsetsInRfc3339) {
    // The fraction takes three, six or nine digits, the fewest that lose nothing, and is dropped
    // when zero. Offsets are in seconds and rounded to the nearest minute: 20 s gives +00:00,
    // while 29 min 31 s gives +00:30.
    const struct {
        std::uint32_t nanoseconds;
        int offset;
        std::string text;
    } cases[] = {
        {0, 0, "2026-03-04T05:06:07+00:00"},
        {250'000'000, 3600, "2026-03-04T05:06:07.250+01:00"},
        {1'234'000, -(5 * 3600 + 30 * 60), "2026-03-04T05:06:07.001234-05:30"},
        {1'234'567, 20, "2026-03-04T05:06:07.001234567+00:00"},
        {0, 29 * 60 + 31, "2026-03-04T05:06:07+00:30"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_rfc3339({2026, 3, 4, 5, 6, 7, c.nanoseconds, c.offset}), c.text);
    }
}

}  // namespace
