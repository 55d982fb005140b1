#pragma once
// The service's main server: one endpoint, one request (read until one whole JSON value
// has arrived, within its time limit) and one reply a connection, served from the
// connection table. Blocking; runs on a thread of its own. A stop ends the wait for clients
// at once; the clients already connected are still answered, then the endpoint is closed.
// `completion` is fulfilled only when the server ended on a stop; it is dropped unfulfilled
// when the endpoint could not be created.
#include <future>
#include <memory>
#include <string_view>

#include "common/channel.hpp"
#include "core/result/result.hpp"
#include "servers/endpoint_claim.hpp"

namespace servers {

struct StopMessage {};

// `claim` hears of the endpoint once it accepts connections, or of why it could not be made.
core::Status service_pipe_server(std::string_view pipe_path, std::shared_ptr<common::Channel<StopMessage>> pipe_stop,
                                 std::promise<void> completion, std::shared_ptr<EndpointClaim> claim);

}  // namespace servers
