#pragma once
// The relay behind the command communicate_with_updater_service: one request
// text in, the service's reply text (unparsed) or a failure text out.
// Thread: a command worker, never the UI thread; it blocks for up to
// settings.reply_timeout while a detached worker talks to the service.

#include <string>

#include "core/result/result.hpp"
#include "runtime/clock.h"
#include "updater/relay_settings.h"
#include "updater/service_response_cache.h"

namespace updater {

core::Result<std::string> communicate_with_updater_service(const std::string& request,
                                                           const RelaySettings& settings,
                                                           ServiceResponseCache& cache,
                                                           const runtime::MillisClock& clock);

// With the deployed settings, the process-wide cache and the system clock.
core::Result<std::string> communicate_with_updater_service(const std::string& request);

}  // namespace updater
