#pragma once
// One parsed request in, one reply out, at once. Checks and installs run on threads of
// their own and report through the update status. Called by every server, possibly from
// several threads at a time.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/guarded.hpp"
#include "platform/url.hpp"
#include "protocol/records.hpp"

namespace requests {

// Starts `work` on a new detached thread; throws std::system_error when it cannot.
using ThreadStarter = std::function<void(std::function<void()> work)>;

// A CheckForUpdate names an endpoint on one of `known_hosts` (the first form: the
// service's own), else it is refused; a DownloadAndInstall names the update the last check
// found, else it is refused and the status becomes Error.
protocol::ServiceResponse process_request_sync(protocol::Request request);
protocol::ServiceResponse process_request_sync(protocol::Request request, const ThreadStarter& start_thread,
                                               const std::vector<platform::UrlOrigin>& known_hosts);

// The key kept for verifying installers: only ever the built-in update-signing key.
common::Guarded<std::optional<std::string>>& stored_public_key();

}  // namespace requests
