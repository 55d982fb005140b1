#pragma once
// The service's main server: one endpoint, clients served one after another, one read of
// at most 16,384 bytes and one reply a connection. Blocking; runs on a thread of its own.
// A stop is noticed between clients only. `completion` is fulfilled only when the loop
// ended on a stop; it is dropped unfulfilled when the endpoint could not be created.
#include <future>
#include <memory>
#include <string_view>

#include "common/channel.hpp"
#include "common/outcome.hpp"

namespace servers {

struct StopMessage {};

common::DoneOrFailure service_pipe_server(std::string_view pipe_path,
                                          std::shared_ptr<common::Channel<StopMessage>> pipe_stop,
                                          std::promise<void> completion);

}  // namespace servers
