#pragma once
// Service mode's IPC task: starts the service pipe server on its own thread, carries the
// stop to it and ends when that server has ended; only when that server did not take the
// endpoint it listens itself and serves connections concurrently until the stop.
#include <memory>

#include "common/channel.hpp"
#include "core/result/result.hpp"
#include "servers/endpoint_claim.hpp"
#include "servers/service_pipe_server.hpp"

namespace servers {

// `claim` hears once clients can connect, or why they cannot.
core::Status run_ipc_server(std::shared_ptr<common::Channel<StopMessage>> exit_signal,
                            std::shared_ptr<EndpointClaim> claim);

// Runs run_ipc_server and writes its outcome.
void ipc_task(std::shared_ptr<common::Channel<StopMessage>> exit_signal, std::shared_ptr<EndpointClaim> claim);

}  // namespace servers
