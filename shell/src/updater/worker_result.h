#pragma once
// The single-use channel from an updater_request_worker to its waiting
// command: a reply text (ok) or a failure text. A send after the command
// stopped waiting is simply lost.

#include <future>
#include <string>

#include "core/result/result.hpp"

namespace updater {

using WorkerResult = core::Result<std::string>;

class ResultSender {
 public:
  explicit ResultSender(std::promise<WorkerResult> promise) : promise_(std::move(promise)) {}
  // The first call sends; later calls are ignored.
  void send(WorkerResult result) {
    if (sent_) return;
    sent_ = true;
    promise_.set_value(std::move(result));
  }

 private:
  std::promise<WorkerResult> promise_;
  bool sent_ = false;
};

}  // namespace updater
