#pragma once
// What an update on the pipe road must be newer than. Any local user can send a check with
// any current version, and the installer runs as root, so the installed version that the
// service reads itself (the settings file, the registry on Windows) sets the floor: a
// client's claim can raise it, never lower it.
#include <string>

#include "core/semver/semver.hpp"

#include "core/result/result.hpp"

namespace update {

// The higher of the installed version and `claimed`. Fails with "Failed to read installed
// version: {}" or "Invalid installed version: {}".
core::Result<semver::Version> version_floor(const semver::Version& claimed);

// Checked again right before an install: the installed version may have moved on since the
// check. Fails as version_floor does, or with "Cannot install update: version {} is not
// newer than the installed version {}".
core::Status newer_than_installed(const std::string& version);

}  // namespace update
