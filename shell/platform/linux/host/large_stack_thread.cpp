/*
 * Runs a callable on a new pthread with a chosen stack size and blocks until it has finished,
 * which lets the start data live in the caller's frame.
 */
#include "large_stack_thread.h"

#include <pthread.h>

#include <system_error>

namespace host::gtk {
namespace {

struct ThreadStart {
  std::string name;
  std::function<void()> body;
};

void* thread_main(void* data) {
  auto* start = static_cast<ThreadStart*>(data);
  // Linux limits thread names to 15 characters.
  pthread_setname_np(pthread_self(), start->name.substr(0, 15).c_str());
  // The body has to handle its own exceptions, as none can cross the join to the caller.
  start->body();
  return nullptr;
}

}  // namespace

void run_on_large_stack_thread(const std::string& name, std::size_t stack_bytes,
                               std::function<void()> body) {
  ThreadStart start{name, std::move(body)};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  int error = pthread_attr_setstacksize(&attributes, stack_bytes);
  pthread_t thread{};
  // pthread functions return their error code instead of setting errno, so a refused size skips
  // creation and reaches the same throw.
  if (error == 0) error = pthread_create(&thread, &attributes, &thread_main, &start);
  pthread_attr_destroy(&attributes);
  if (error != 0) {
    throw std::system_error(error, std::generic_category(),
                            "unable to create thread with " + std::to_string(stack_bytes >> 20) +
                                "MiB stack");
  }
  pthread_join(thread, nullptr);
}

}  // namespace host::gtk
