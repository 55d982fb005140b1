#pragma once
// One parsed request in, one reply out, at once. Checks and installs run on threads of
// their own and report through the update status. Called by every server, possibly from
// several threads at a time.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/guarded/guarded.hpp"
#include "core/http/url.hpp"
#include "protocol/records.hpp"

namespace requests {

// Starts `work` on a new detached thread; throws std::system_error when it cannot.
using ThreadStarter = std::function<void(std::function<void()> work)>;

// A CheckForUpdate names an endpoint on one of `known_hosts` (the first form: the
// service's own), else it is refused; while a check runs, another joins it instead of
// starting a second. A DownloadAndInstall names the update the last check found, still
// newer than the installed version, and takes it (one install per check); else it is
// refused. Refusals answer the caller only: the status everyone reads stays as it was.
protocol::ServiceResponse process_request_sync(protocol::Request request);
protocol::ServiceResponse process_request_sync(protocol::Request request, const ThreadStarter& start_thread,
                                               const std::vector<http::UrlOrigin>& known_hosts);

// The key kept for verifying installers: only ever the built-in update-signing key.
core::Guarded<std::optional<std::string>>& stored_public_key();

// Set while the one update check that may run at a time runs.
std::atomic<bool>& update_check_running();

}  // namespace requests
