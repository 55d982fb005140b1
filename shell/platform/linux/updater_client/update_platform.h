#pragma once
// What the self-update needs of this platform: the manifest's platform key and a name for
// a new installer file (downloads, the installer folder and the installer's start go
// through the service's libraries).
// Thread: any; nothing here keeps state.

#include <string>

namespace updater_client {

// This build's entry in a manifest's `platforms` ("linux-x86_64").
std::string manifest_platform_key();

// "quorvelant_update_<pid>_<n>": unique to this process and call, nothing from the server.
std::string fresh_installer_name();

}  // namespace updater_client
