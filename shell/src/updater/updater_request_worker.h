#pragma once
// The body of the detached thread that carries one request to the updater
// service: debug pipe directly, debug pipe through the local-socket layer,
// then the service socket twice, `retry_delay` apart. Every pipe is checked
// to be served by `settings.service_program` before anything is written.

#include <string>

#include "updater/relay_settings.h"
#include "updater/worker_result.h"

namespace updater {

// Sends at most one result; none only when every path failed before a send
// point was reached (which the waiting command reads as a time-out).
void updater_request_worker(std::string request, ResultSender sender, WorkerSettings settings);

}  // namespace updater
