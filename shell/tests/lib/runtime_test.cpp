#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

#include "runtime/utf8.h"
#include "core/utf8/utf8.hpp"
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

TEST(Utf8, ValidatesAndCountsUtf16Units) {
  struct Case {
    std::string text;
    bool valid;
    std::size_t units;
  };
  const Case cases[] = {
      {"", true, 0},
      {"abc", true, 3},
      {"\xC3\xA9", true, 1},          // é
      {"\xE2\x82\xAC", true, 1},      // €
      {"\xF0\x9F\x98\x80", true, 2},  // 😀, a surrogate pair
      {"\xC3", false, 0},
      {"\xC0\xAF", false, 0},          // overlong
      {"\xED\xA0\x80", false, 0},      // a lone surrogate
      {"\xF4\x90\x80\x80", false, 0},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8::is_valid(c.text), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(runtime::utf16_length(c.text), c.units) << c.text;
    }
  }
}

}  // namespace
