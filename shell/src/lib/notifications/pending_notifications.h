#pragma once
// One pending notification kept in memory for the web front end to pick up
// after start or focus. Any thread; the lock is held for one map operation.

#include <map>
#include <optional>
#include <string>

#include "core/guarded/guarded.hpp"
#include "core/result/result.hpp"

namespace notifications {

class PendingNotificationStore {
 public:
  using Storage = core::Guarded<std::map<std::string, std::string>>;

  explicit PendingNotificationStore(Storage& storage) : storage_(storage) {}

  // Each fails only with "Failed to lock storage: {lock error}".
  core::Status store(const std::string& data);
  core::Result<std::optional<std::string>> get();  // leaves the value stored
  core::Status clear();

 private:
  Storage& storage_;
};

}  // namespace notifications
