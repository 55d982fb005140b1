/*
 * Answers one request without waiting for slow work, which goes to a thread. process_request_sync
 * picks the handler for the request's kind; the check and download handlers test the request,
 * write the shared update status, hand a closure to the thread starter and reply that the work has
 * begun. The outcome is not in that reply: clients poll with GetUpdateStatus, which reports the
 * shared status. Three pieces of state outlive a request: that status, the stored public key and
 * the flag for a running check. A download needs a stored key, which an accepted check carrying
 * the built-in key leaves behind.
 */
#include "requests/process_request.hpp"

#include <system_error>
#include <thread>

#include "core/debug_text/debug_text.hpp"

#include "app/log.hpp"
#include "app/service_config.hpp"
#include "status/local_time.hpp"
#include "status/status_report.hpp"
#include "status/update_status.hpp"
#include "update/checked_update.hpp"
#include "update/download_install.hpp"
#include "update/update_check.hpp"
#include "update/update_hosts.hpp"
#include "update/version_floor.hpp"

namespace requests {
namespace {

using app::log_message;
using debug_text::controls_escaped;
using protocol::ServiceResponse;

constexpr std::string_view no_signature_text = "Maximum security enabled: Cannot install update without a signature";
constexpr std::string_view no_key_text =
    "Maximum security enabled: Cannot install update without a public key for verification";
constexpr std::string_view unknown_host_text = "Update endpoint is not a known update host: ";
constexpr std::string_view not_checked_text =
    "Cannot install update: only the update found by the last update check can be installed";

// Detached, so the request neither waits for the thread nor gets a result from it.
void start_detached(std::function<void()> work) { std::thread(std::move(work)).detach(); }

// A refused request answers its caller only; the status belongs to everyone.
ServiceResponse refuse(std::string_view text) {
    log_message(controls_escaped(text), app::Level::Warning);
    return protocol::error_response(std::string(text));
}

// A thread that did not start after the status said it would: the status must not keep saying so.
ServiceResponse fail_and_record(const std::string& text) {
    log_message(controls_escaped(text));
    status::write_status(status::Error{text});
    return protocol::error_response(text);
}

ServiceResponse started_reply(std::string message, std::string body) {
    ServiceResponse reply;
    reply.success = true;
    reply.message = std::move(message);
    reply.update_body = std::move(body);
    return reply;
}

// A thread that cannot start must not be reported as started.
std::optional<ServiceResponse> start_or_fail(const ThreadStarter& start_thread, std::function<void()> work,
                                             std::string_view what) {
    // std::thread reports a failed start by throwing std::system_error; other exceptions pass on
    // to the caller. An empty result means the work was handed over.
    try {
        start_thread(std::move(work));
        return std::nullopt;
    } catch (const std::system_error& error) {
        return fail_and_record(std::string(what) + error.what());
    }
}

void store_key_if_built_in(const std::optional<std::string>& pub_key) {
    if (!pub_key) {
        log_message("process_request_sync: No public key provided with CheckForUpdate request");
        return;
    }
    // A key that differs from the built-in one is not stored and not refused: the check goes on,
    // and a key stored earlier stays.
    if (*pub_key != app::UPDATE_PUBLIC_KEY) return;
    stored_public_key().write(*pub_key, [] {
        log_message("process_request_sync: Stored public key for future verification");
    });
}

ServiceResponse check_for_update(protocol::CheckForUpdate request, const ThreadStarter& start_thread,
                                 const std::vector<http::UrlOrigin>& known_hosts) {
    log_message("process_request_sync: Processing CheckForUpdate request for version " +
                controls_escaped(request.current_version));
    if (request.endpoints.empty()) {
        log_message("process_request_sync: Error - No endpoints provided", app::Level::Warning);
        return protocol::error_response("No endpoints provided");
    }
    // Only the first endpoint counts: it is compared with the known hosts and handed to the
    // thread, and the rest are ignored. A refusal here comes before the key and the status are
    // touched.
    if (!update::is_known_update_host(request.endpoints.front(), known_hosts)) {
        const std::string text = std::string(unknown_host_text) + request.endpoints.front();
        log_message("process_request_sync: Error - " + controls_escaped(text), app::Level::Warning);
        return protocol::error_response(text);
    }
    store_key_if_built_in(request.pub_key);

    const auto current = status::update_status().read();
    if (current) {
        // An update already found is answered from the status, with no new check. An empty read
        // falls through and goes on to a check.
        if (const auto* available = std::get_if<status::UpdateAvailable>(&*current)) {
            const auto& update = available->update;
            log_message("process_request_sync: Returning cached update info for version " +
                        controls_escaped(update.version));
            return update::update_available_reply(update);
        }
    }
    auto reply = started_reply("Update check started in background",
                               "Checking for updates in background. Use GetUpdateStatus to check progress.");
    auto& running = update_check_running();
    // Sets the flag only if it was clear, in one atomic step, so two clients cannot both start a
    // check. A failed exchange writes true into idle, hence a fresh variable for each attempt.
    if (bool idle = false; !running.compare_exchange_strong(idle, true)) {
        // One check at a time, however many clients ask: this one's outcome answers them all.
        log_message("process_request_sync: An update check is already running; joining it");
        log_message("process_request_sync: Returning response with message: " + reply.message);
        return reply;
    }
    // Written only by the request that won the flag, and before the thread starts, so it cannot
    // overwrite the outcome of that check.
    status::update_status().write(status::Checking{},
                                  [] { log_message("process_request_sync: Set update status to Checking"); });

    std::string endpoint = request.endpoints.front();
    log_message("process_request_sync: Spawning thread to check for updates at endpoint: " +
                controls_escaped(endpoint));
    // The closure owns its copies because it may outlive this call. running refers to a
    // function-local static, which does not end with the call.
    auto work = [endpoint, version = std::move(request.current_version), known_hosts, &running]() mutable {
        update::update_check_thread(std::move(version), std::move(endpoint), known_hosts);
        running.store(false);
    };
    if (auto failed = start_or_fail(start_thread, std::move(work), "Failed to start update check: ")) {
        // The closure never ran and so cannot clear the flag; left set, it would make later
        // requests join a check that does not exist.
        running.store(false);
        return *failed;
    }
    log_message("process_request_sync: Returning response with message: " + reply.message);
    return reply;
}

ServiceResponse download_and_install(protocol::DownloadAndInstall request, const ThreadStarter& start_thread,
                                     const std::vector<http::UrlOrigin>& known_hosts) {
    log_message("process_request_sync: Processing DownloadAndInstall request for version " +
                controls_escaped(request.version));
    if (!request.signature) return refuse(no_signature_text);
    const auto key = stored_public_key().read();
    // The outer optional is empty when the read gives nothing, the inner one when no key has been
    // stored; both refuse the install.
    if (!key || !*key) return refuse(no_key_text);
    if (auto newer = update::newer_than_installed(request.version); !newer.ok()) return refuse(newer.error());
    // Asked last, so a request without a signature or key, or with a refused version, does not get
    // this far.
    if (!update::take_checked_update(request.version, request.url, request.signature)) {
        return refuse(not_checked_text);
    }

    status::write_status(status::Downloading{request.version, 0, std::nullopt});
    // The version is copied because the reply below still needs it; the url is not used again and
    // is moved.
    auto work = [version = request.version, url = std::move(request.url), signature = request.signature, pub_key = *key,
                 known_hosts]() mutable {
        update::download_install_thread(std::move(version), std::move(url), std::move(signature), std::move(pub_key),
                                        known_hosts);
    };
    if (auto failed = start_or_fail(start_thread, std::move(work), "Failed to start download: ")) {
        return *failed;
    }
    auto reply = started_reply("Download started in background",
                               "Download started in background. Use GetUpdateStatus to check progress.");
    reply.update_version = request.version;
    log_message("process_request_sync: Returning response with message: " + reply.message);
    return reply;
}

ServiceResponse get_update_status() {
    log_message("process_request_sync: Processing GetUpdateStatus request");
    auto current = status::update_status().read();
    if (!current) {
        status::update_status().if_poisoned(
            [] { log_message("process_request_sync: Failed to read update status", app::Level::Warning); });
        // Only this reply carries the error; the shared status is not written.
        current = status::Error{"Failed to read update status"};
    }
    auto report = status::status_report(*current, status::now_rfc3339());
    log_message("process_request_sync: Returning status response: " + controls_escaped(report.message));
    return report;
}

}  // namespace

core::Guarded<std::optional<std::string>>& stored_public_key() {
    // Created on the first call, with thread-safe initialisation, and shared by all callers.
    static core::Guarded<std::optional<std::string>> key{std::nullopt};
    return key;
}

std::atomic<bool>& update_check_running() {
    static std::atomic<bool> running{false};
    return running;
}

ServiceResponse process_request_sync(protocol::Request request) {
    // Supplies detached threads and the service's own host list; the other overload takes both
    // from its caller.
    return process_request_sync(std::move(request), start_detached, update::service_update_hosts());
}

ServiceResponse process_request_sync(protocol::Request request, const ThreadStarter& start_thread,
                                     const std::vector<http::UrlOrigin>& known_hosts) {
    if (auto* check = std::get_if<protocol::CheckForUpdate>(&request.request_type)) {
        return check_for_update(std::move(*check), start_thread, known_hosts);
    }
    if (auto* download = std::get_if<protocol::DownloadAndInstall>(&request.request_type)) {
        return download_and_install(std::move(*download), start_thread, known_hosts);
    }
    // GetUpdateStatus is the only alternative left in the variant and has no members to pass on.
    return get_update_status();
}

}  // namespace requests
