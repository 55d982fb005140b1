/*
 * Holds at most one checked update behind a mutex and lets it be taken once, by a caller naming
 * the same version, URL and signature.
 */
#include "update/checked_update.hpp"

#include <mutex>

namespace update {
namespace {

std::mutex kept_mutex;
std::optional<CheckedUpdate> kept;

bool names_exactly(const CheckedUpdate& checked, const std::string& version, const std::string& url,
                   const std::optional<std::string>& signature) {
    return checked.url && checked.signature && signature && checked.version == version && *checked.url == url &&
           *checked.signature == *signature;
}

}  // namespace

void remember_checked_update(std::optional<CheckedUpdate> found) {
    std::lock_guard lock(kept_mutex);
    kept = std::move(found);
}

bool take_checked_update(const std::string& version, const std::string& url,
                         const std::optional<std::string>& signature) {
    std::lock_guard lock(kept_mutex);
    // A mismatch leaves the kept update in place. One kept without a URL or signature never
    // matches.
    if (!kept || !names_exactly(*kept, version, url, signature)) return false;
    kept.reset();
    return true;
}

}  // namespace update
