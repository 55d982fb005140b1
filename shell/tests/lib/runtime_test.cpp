/*
 * Checks that the worker pool runs tasks off the calling thread, outlives a task that throws, and
 * lets a quick task finish while another blocks. Results come back through promises, whose futures
 * make the test wait for the task.
 */
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

#include "runtime/worker_pool.h"

namespace {

TEST(WorkerPool, RunsTasksOffTheCallingThreadAndSurvivesAThrowingTask) {
  runtime::WorkerPool pool(2);
  pool.submit([] { throw std::runtime_error("broken task"); });
  std::promise<std::thread::id> ran_on;
  pool.submit([&] { ran_on.set_value(std::this_thread::get_id()); });
  EXPECT_NE(ran_on.get_future().get(), std::this_thread::get_id());
}

TEST(WorkerPool, ASlowTaskDoesNotHoldUpTheOthers) {
  runtime::WorkerPool pool(2);
  std::promise<void> release;
  auto released = release.get_future().share();
  pool.submit([released] { released.wait(); });
  std::promise<void> quick;
  pool.submit([&] { quick.set_value(); });
  quick.get_future().get();  // would hang if the slow task blocked the pool
  release.set_value();
}

}  // namespace
