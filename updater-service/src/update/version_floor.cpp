/*
 * Compares versions with the one installed on this machine, for the check and again for the
 * install. Both functions read the installed version afresh on each call, so an install that has
 * just finished counts at once, and both fail if it cannot be read or parsed.
 */
#include "update/version_floor.hpp"

#include "platform/installed_version.hpp"

namespace update {
namespace {

core::Result<semver::Version> installed_version() {
    const auto text = platform::read_installed_version();
    if (!text.ok()) return core::fail("Failed to read installed version: " + text.error());
    auto parsed = semver::parse(text.value());
    if (!parsed.version) return core::fail("Invalid installed version: " + parsed.error);
    return std::move(*parsed.version);
}

}  // namespace

core::Result<semver::Version> version_floor(const semver::Version& claimed) {
    auto installed = installed_version();
    if (!installed.ok()) return installed;
    // With 1.3.0 installed, a claimed 1.4.0 is returned as it is, while a claimed 1.2.0 gives
    // 1.3.0.
    if (semver::compare_update_order(claimed, installed.value()) > 0) return claimed;
    return installed;
}

core::Status newer_than_installed(const std::string& version) {
    const auto installed = installed_version();
    if (!installed.ok()) return core::fail(installed.error());
    const auto offered = semver::parse(version);
    if (!offered.version) return core::fail("Invalid update version: " + offered.error);
    // Strictly greater, so the version already installed is refused too.
    if (semver::compare_update_order(*offered.version, installed.value()) > 0) return core::Done{};
    return core::fail("Cannot install update: version " + version + " is not newer than the installed version " +
                      semver::to_string(installed.value()));
}

}  // namespace update
