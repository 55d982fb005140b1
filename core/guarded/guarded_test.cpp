/*
 * Drives the lock through normal use, a throwing holder and a throwing callback, and checks when
 * it becomes poisoned and what it then refuses.
 */
#include "core/guarded/guarded.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Guarded, AHolderThatThrowsPoisonsTheLockForGood) {
  core::Guarded<int> guarded(1);
  {
    auto value = guarded.lock();
    ASSERT_TRUE(value);
    **value = 2;
  }
  EXPECT_FALSE(guarded.poisoned());
  // Unwinding destroys the holder while one exception is uncaught, against none when it locked,
  // and that difference sets the poison flag.
  EXPECT_THROW(
      {
        auto value = guarded.lock();
        **value = 3;
        throw std::runtime_error("task failed");
      },
      std::runtime_error);
  EXPECT_TRUE(guarded.poisoned());
  EXPECT_FALSE(guarded.lock().has_value());
  // The second attempt also shows that a refused lock() released the mutex.
  EXPECT_FALSE(guarded.lock().has_value());
}

TEST(Guarded, AnExceptionAlreadyInFlightDoesNotPoison) {
  core::Guarded<int> guarded(0);
  try {
    throw std::runtime_error("outer");
  } catch (...) {
    // Locking and unlocking inside a handler is normal use.
    auto value = guarded.lock();
    ASSERT_TRUE(value);
  }
  EXPECT_FALSE(guarded.poisoned());
}

TEST(Guarded, AWriterWhoseWorkThrowsPoisonsItAndLaterWritesAndReadsAreRefused) {
  core::Guarded<int> guarded(1);
  EXPECT_TRUE(guarded.write(2));
  EXPECT_EQ(guarded.read(), 2);
  // The callback throws while write() still holds its access object, so this poisons too.
  EXPECT_THROW(guarded.write(3, [] { throw std::runtime_error("task failed"); }), std::runtime_error);
  EXPECT_FALSE(guarded.write(4));
  EXPECT_FALSE(guarded.read().has_value());
  bool reported = false;
  guarded.if_poisoned([&] { reported = true; });
  EXPECT_TRUE(reported);
}

}  // namespace
