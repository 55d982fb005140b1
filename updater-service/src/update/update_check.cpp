/*
 * Runs one update check and delivers its outcome in one of two ways. run_check does the shared
 * work: it parses the caller's version, derives the version to beat, fetches and decodes the
 * manifest, compares, and picks the platform's entry. The thread form gives it version_floor and a
 * real log, then lets write_outcome keep the offer and set the status. check_for_update gives it a
 * floor that changes nothing and a silent log, then builds a reply. Failures travel as a
 * CheckOutcome, and both forms turn exceptions from the check into one.
 */
#include "update/update_check.hpp"

#include <functional>

#include "core/debug_text/debug_text.hpp"
#include "core/semver/semver.hpp"

#include "app/log.hpp"
#include "app/timings.hpp"
#include "core/http/http.hpp"
#include "platform/names.hpp"
#include "status/update_status.hpp"
#include "update/checked_update.hpp"
#include "update/manifest.hpp"
#include "update/update_hosts.hpp"
#include "update/version_floor.hpp"

namespace update {
namespace {

using Log = std::function<void(const std::string&)>;
// The version an offer must beat, from the version the caller names.
using Floor = std::function<core::Result<semver::Version>(const semver::Version&)>;

// 1 MiB, or 1,048,576 bytes. The manifest is held in memory and parsed as a whole, so its size
// needs a bound.
constexpr std::size_t manifest_size_cap = 1024 * 1024;

// Sets only the text, because a new CheckOutcome already has the kind `failed`.
CheckOutcome failed(std::string text) {
    CheckOutcome outcome;
    outcome.failure = std::move(text);
    return outcome;
}

// Stops at the first failure, logging it and returning it as the outcome. `floor` decides what an
// offer must beat: if 1.2.0 is claimed and 1.3.0 is installed, version_floor gives 1.3.0, so an
// offered 1.2.5 counts as up to date.
CheckOutcome run_check(const std::string& current_version, const std::string& endpoint,
                       const std::vector<http::UrlOrigin>& known_hosts, const Floor& floor, const Log& log) {
    // The version and the floor are settled before any request, so a bad version text costs no
    // network access.
    const auto claimed = semver::parse(current_version);
    if (!claimed.version) {
        log("Update check thread: Invalid current version: " + claimed.error);
        return failed("Invalid current version: " + claimed.error);
    }
    const auto current = floor(*claimed.version);
    if (!current.ok()) {
        log("Update check thread: " + current.error());
        return failed(current.error());
    }
    log("Update check thread: Making request to " + endpoint);
    http::Limits limits;
    limits.head_timeout = app::timings().http_send_timeout;
    limits.body_timeout = app::timings().http_body_timeout;
    limits.max_body = manifest_size_cap;
    limits.refuse_url = refuse_unknown_hosts(known_hosts);
    const auto answer = http::get(endpoint, limits);
    if (answer.phase == http::Response::Phase::request_failed) {
        log("Update check thread: Request failed: " + answer.error);
        return failed("Failed to check for updates: " + answer.error);
    }
    const std::string status_text = http::status_text(answer.status);
    log("Update check thread: Got response with status " + status_text);
    // Comes before the body is looked at, so an error page is reported by its HTTP status and not
    // as a manifest that fails to parse.
    if (answer.status < 200 || answer.status > 299) {
        log("Update check thread: Failed with HTTP status " + status_text);
        return failed("Failed to check for updates: HTTP " + status_text);
    }
    // Starts as the transfer's error and is replaced only when a complete body fails to decode. An
    // incomplete body is never decoded, and the single test of `info` below covers both cases.
    std::string body_error = answer.error;
    std::optional<UpdateInfo> info;
    if (answer.phase == http::Response::Phase::complete) {
        auto decoded = decode_update_info(answer.body);
        if (decoded.ok()) info = std::move(decoded).value();
        else body_error = "error decoding response body: " + decoded.error();
    }
    if (!info) {
        log("Update check thread: Failed to parse update info: " + body_error);
        return failed("Failed to parse update info: " + body_error);
    }
    log("Update check thread: Successfully parsed update info for version " + info->version);
    const auto offered = semver::parse(info->version);
    if (!offered.version) {
        log("Update check thread: Invalid update version: " + offered.error);
        return failed("Invalid update version: " + offered.error);
    }
    CheckOutcome outcome;
    // An equal version is up to date as well, so a manifest that repeats the current version
    // offers nothing. The log names the floor, which may be higher than the version the caller
    // claimed.
    if (semver::compare_update_order(*offered.version, current.value()) <= 0) {
        log("Update check thread: Current version " + semver::to_string(current.value()) + " is up to date");
        outcome.kind = CheckOutcome::Kind::up_to_date;
        return outcome;
    }
    log("Update check thread: Newer version " + info->version + " available");
    const auto entry = platform_entry(*info, platform::platform_key());
    // Only an address on an unknown host fails the check. A missing or empty one passes and the
    // outcome is still `newer`: the thread form then shows the update without a usable address,
    // while check_for_update answers with an error.
    if (entry.url && !entry.url->empty() && !is_known_update_host(*entry.url, known_hosts)) {
        const std::string text = "Update installer URL is not on a known update host: " + *entry.url;
        log("Update check thread: " + text);
        return failed(text);
    }
    outcome.kind = CheckOutcome::Kind::newer;
    // Keeps the manifest's own text, not the parsed version written out again, so later steps see
    // what the endpoint sent.
    outcome.version = info->version;
    outcome.notes = info->notes;
    outcome.pub_date = info->pub_date;
    outcome.url = entry.url;
    outcome.signature = entry.signature;
    return outcome;
}

void write_outcome(const CheckOutcome& outcome) {
    // Kept before the status shows the update, so an install asked for on seeing it finds it.
    std::optional<CheckedUpdate> found;
    if (outcome.kind == CheckOutcome::Kind::newer)
        found = CheckedUpdate{outcome.version, outcome.url, outcome.signature};
    // Runs for every kind: after a failed or up-to-date check `found` is empty, and an earlier
    // offer must not outlive that.
    remember_checked_update(std::move(found));
    switch (outcome.kind) {
        case CheckOutcome::Kind::failed: status::write_status(status::Error{outcome.failure}); break;
        case CheckOutcome::Kind::up_to_date: status::write_status(status::Idle{}); break;
        case CheckOutcome::Kind::newer: {
            // Copies the fields instead of moving them, because the log line below still reads
            // outcome.version.
            status::AvailableUpdate update{outcome.version, outcome.url, outcome.signature, outcome.notes,
                                           outcome.pub_date};
            status::update_status().write(status::UpdateAvailable{std::move(update)}, [&] {
                app::log_message("Update check thread: Set status to UpdateAvailable with version " +
                                 debug_text::controls_escaped(outcome.version));
            });
            break;
        }
    }
}

}  // namespace

// Makes no checks of its own: a missing address stays missing in the reply, which is why
// check_for_update tests for one before it calls this.
protocol::ServiceResponse update_available_reply(const status::AvailableUpdate& update) {
    protocol::ServiceResponse reply;
    reply.success = true;
    reply.message = "Update available";
    reply.update_available = true;
    reply.update_version = update.version;
    reply.update_url = update.url;
    reply.update_signature = update.signature;
    reply.update_body = update.notes;
    reply.update_date = update.pub_date;
    return reply;
}

void update_check_thread(std::string current_version, std::string endpoint, std::vector<http::UrlOrigin> known_hosts) {
    CheckOutcome outcome;
    try {
        // Every line carries a text of the client's or the endpoint's.
        const Log log = [](const std::string& line) { app::log_message(debug_text::controls_escaped(line)); };
        outcome = run_check(current_version, endpoint, known_hosts, version_floor, log);
    } catch (const std::exception& error) {
        // Never leave Checking behind: whatever stopped the check becomes the status.
        outcome = failed(std::string("Failed to check for updates: ") + error.what());
    }
    // Stands after the try block so that a finished check and a caught exception both come through
    // here, once.
    write_outcome(outcome);
}

protocol::ServiceResponse check_for_update(const std::string& current_version, const std::string& endpoint,
                                           const std::vector<http::UrlOrigin>& known_hosts) {
    CheckOutcome outcome;
    try {
        // Returns the caller's version unchanged: if 1.2.0 is passed in, an offer has to beat
        // 1.2.0, and the installed version is not read here.
        const Floor installed = [](const semver::Version& version) -> core::Result<semver::Version> { return version; };
        outcome = run_check(current_version, endpoint, known_hosts, installed, [](const std::string&) {});
    } catch (const std::exception& error) {
        outcome = failed(std::string("Failed to check for updates: ") + error.what());
    }
    protocol::ServiceResponse response;
    switch (outcome.kind) {
        case CheckOutcome::Kind::failed: return protocol::error_response(outcome.failure);
        case CheckOutcome::Kind::up_to_date:
            response.success = true;
            response.message = "No update available";
            response.update_available = false;
            return response;
        case CheckOutcome::Kind::newer:
            // An update that cannot be fetched is an error in this form, even though run_check
            // reported it as newer.
            if (!outcome.url || outcome.url->empty()) {
                return protocol::error_response("No download URL found for platform " +
                                                std::string(platform::platform_key()));
            }
            return update_available_reply({outcome.version, outcome.url, outcome.signature, outcome.notes,
                                           outcome.pub_date});
    }
    // Reached only if `kind` holds none of the enumerators, as each case above returns.
    return response;
}

}  // namespace update
