#pragma once
// One exchange on a connected stream: the whole request out, the reply read
// until the service closes the connection. Worker thread.

#include <string>

#include "updater/service_stream.h"
#include "updater/worker_result.h"

namespace updater {

// Sends exactly one result and answers success, or answers the input/output
// error (or "stream did not contain valid UTF-8") without sending. A reply
// of zero bytes is sent as the failure "Empty response from service".
core::Status pipe_round_trip(ServiceStream& stream, const std::string& request, ResultSender& sender);

}  // namespace updater
