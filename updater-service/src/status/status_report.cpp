/*
 * Turns the current update status into the reply record by testing the variant's alternatives one
 * after another. States with work in progress share a helper that fills in the version, and the
 * time text supplied by the caller goes into the body. An alternative added to the variant without
 * a branch here would still compile and yield a default-built response.
 */
#include "status/status_report.hpp"

#include <string>

namespace status {
namespace {

using protocol::ServiceResponse;

std::string as_of(std::string_view what, std::string_view time_text) {
    return "Status: " + std::string(what) + " (as of " + std::string(time_text) + ")";
}

// Leaves update_available unset, so the reply neither claims nor denies that an update is on
// offer.
ServiceResponse with_version(std::string message, const std::string& version, std::string body) {
    ServiceResponse r;
    r.success = true;
    r.message = std::move(message);
    r.update_version = version;
    r.update_body = std::move(body);
    return r;
}

// Without a known total only the count so far is given: 1024 of 4096 reads "1024 / 4096 bytes",
// otherwise "1024 bytes".
std::string progress_text(const Downloading& d) {
    if (d.total) return std::to_string(d.downloaded) + " / " + std::to_string(*d.total) + " bytes";
    return std::to_string(d.downloaded) + " bytes";
}

}  // namespace

ServiceResponse status_report(const UpdateStatus& status, std::string_view t) {
    ServiceResponse r;
    if (std::holds_alternative<Idle>(status)) {
        r.success = true;
        r.message = "No active update process";
        r.update_available = false;
        r.update_body = as_of("Idle", t);
    } else if (std::holds_alternative<Checking>(status)) {
        r.success = true;
        r.message = "Checking for updates";
        r.update_body = as_of("Checking for updates", t);
    } else if (const auto* d = std::get_if<Downloading>(&status)) {
        r = with_version("Downloading update v" + d->version, d->version, as_of("Downloading " + progress_text(*d), t));
    } else if (const auto* v = std::get_if<Verifying>(&status)) {
        r = with_version("Verifying update v" + v->version, v->version, as_of("Verifying update", t));
    } else if (const auto* i = std::get_if<Installing>(&status)) {
        r = with_version("Installing update v" + i->version, i->version, as_of("Installing update", t));
    } else if (const auto* a = std::get_if<UpdateAvailable>(&status)) {
        r.success = true;
        r.message = "Update to version " + a->update.version + " is available";
        r.update_available = true;
        r.update_version = a->update.version;
        r.update_url = a->update.url;
        r.update_signature = a->update.signature;
        // The body carries the release notes here, not a status line, so this reply does not show
        // the time.
        r.update_body = a->update.notes;
        r.update_date = a->update.pub_date;
    } else if (const auto* c = std::get_if<Complete>(&status)) {
        // Copied from the status, so a Complete state can also report a failure.
        r.success = c->success;
        r.message = c->message;
        r.update_version = c->version;
        r.update_body = as_of("Complete - " + c->message, t);
    } else if (const auto* e = std::get_if<Error>(&status)) {
        r.success = false;
        r.message = e->message;
        r.update_body = as_of("Error - " + e->message, t);
    }
    return r;
}

}  // namespace status
