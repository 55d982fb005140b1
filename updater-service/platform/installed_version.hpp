#pragma once
#include <string>

#include "core/result/result.hpp"

namespace platform {

// The installed version of the desktop program, written by its installer and only read
// here. Linux: a settings file (QUORVELANT_VERSION_FILE, default
// /etc/quorvelant/installed-version) holding the version text; trailing line ends and
// NULs are dropped, nothing else is changed.
core::Result<std::string> read_installed_version();

}  // namespace platform
