/*
 * Holds at most one pending notification, under a fixed key in a guarded map that the caller owns
 * and must keep alive. store replaces the value, get copies it out and clear removes it; each
 * takes the lock for itself, so a get followed by a clear is not one atomic step.
 */
#include "lib/notifications/pending_notifications.h"

#include "runtime/stdout_lines.h"

namespace notifications {
namespace {

constexpr const char* kPendingKey = "pending";

std::string lock_failure() { return std::string("Failed to lock storage: ") + core::kPoisonedLockText; }

}  // namespace

core::Status PendingNotificationStore::store(const std::string& data) {
  runtime::print_line("Storing pending notification: " + data);
  {
    // The inner block releases the lock before the success line is printed.
    auto storage = storage_.lock();
    if (!storage) return core::fail(lock_failure());
    (**storage)[kPendingKey] = data;
  }
  runtime::print_line("Successfully stored pending notification in memory");
  return core::Done{};
}

core::Result<std::optional<std::string>> PendingNotificationStore::get() {
  runtime::print_line("Getting pending notification from memory storage");
  auto storage = storage_.lock();
  if (!storage) return core::fail(lock_failure());
  const auto found = (*storage)->find(kPendingKey);
  // Nothing stored is a success with an empty optional, distinct from a failed lock.
  if (found == (*storage)->end()) {
    runtime::print_line("No pending notification found in memory");
    return std::nullopt;
  }
  runtime::print_line("Found pending notification in memory: " + found->second);
  return found->second;
}

core::Status PendingNotificationStore::clear() {
  runtime::print_line("Clearing pending notification from memory storage");
  {
    // Erasing an absent key does nothing, so clearing twice succeeds.
    auto storage = storage_.lock();
    if (!storage) return core::fail(lock_failure());
    (*storage)->erase(kPendingKey);
  }
  runtime::print_line("Successfully cleared pending notification from memory");
  return core::Done{};
}

}  // namespace notifications
