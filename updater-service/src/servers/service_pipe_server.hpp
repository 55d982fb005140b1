#pragma once
// The service's main server: one endpoint, one read of at most 16,384 bytes and one reply
// a connection, up to CONNECTIONS_AT_ONCE connections served at the same time. Blocking;
// runs on a thread of its own. A stop is noticed between accepted clients only. `completion` is fulfilled only when the
// loop ended on a stop; it is dropped unfulfilled when the endpoint could not be created.
#include <future>
#include <memory>
#include <string_view>

#include "common/channel.hpp"
#include "common/outcome.hpp"
#include "servers/endpoint_claim.hpp"

namespace servers {

struct StopMessage {};

// `claim` hears of the endpoint once it accepts connections, or of why it could not be made.
common::DoneOrFailure service_pipe_server(std::string_view pipe_path,
                                          std::shared_ptr<common::Channel<StopMessage>> pipe_stop,
                                          std::promise<void> completion, std::shared_ptr<EndpointClaim> claim);

}  // namespace servers
