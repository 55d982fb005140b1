#include "update/version_floor.hpp"

#include "platform/installed_version.hpp"

namespace update {
namespace {

common::Outcome<semver::Version> installed_version() {
    const auto text = platform::read_installed_version();
    if (!text.ok()) return common::fail("Failed to read installed version: " + text.error());
    auto parsed = semver::parse(text.value());
    if (!parsed.version) return common::fail("Invalid installed version: " + parsed.error);
    return std::move(*parsed.version);
}

}  // namespace

common::Outcome<semver::Version> version_floor(const semver::Version& claimed) {
    auto installed = installed_version();
    if (!installed.ok()) return installed;
    if (semver::compare_update_order(claimed, installed.value()) > 0) return claimed;
    return installed;
}

common::DoneOrFailure newer_than_installed(const std::string& version) {
    const auto installed = installed_version();
    if (!installed.ok()) return common::fail(installed.error());
    const auto offered = semver::parse(version);
    if (!offered.version) return common::fail("Invalid update version: " + offered.error);
    if (semver::compare_update_order(*offered.version, installed.value()) > 0) return common::Done{};
    return common::fail("Cannot install update: version " + version + " is not newer than the installed version " +
                        semver::to_string(installed.value()));
}

}  // namespace update
