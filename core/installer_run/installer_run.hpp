#pragma once
// The one road from verified installer bytes to a running installer, for the service's
// download-and-install and the desktop program's self-update: create the file, write it,
// flush and close it, pause, start it from the checked file, and, when asked, poll it
// until it ends or runs too long. What each program prints is its own: it hears the steps
// through `on_step` and words the failures from `RunResult`.
// Blocking: the pause and the polls sleep on the calling thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/installer_run/installer_files.hpp"

namespace installer_run {

enum class Step {
  creating,    // before the file is created
  flushing,    // after every byte was written
  pausing,     // before the pause ahead of the start
  launching,   // right before the start
  started,     // the installer runs (and is now polled, when waiting)
  completed,   // it ended with exit code 0
  timing_out,  // it ran too long and is about to be terminated
};

struct WaitLimits {
  std::chrono::milliseconds poll_interval{2'000};
  std::chrono::milliseconds timeout{600'000};  // strictly more than this and it is terminated
};

struct RunPlan {
  Folder folder;
  std::string file_name;
  std::vector<std::string> arguments;
  std::chrono::milliseconds start_delay{0};
  // Absent: the installer is left running in a session of its own (it replaces the caller).
  std::optional<WaitLimits> wait;
  std::function<void(Step)> on_step;
};

enum class Stage { done, create, write, start, wait, exit_code, timeout };

struct RunResult {
  Stage failed = Stage::done;
  std::string error;             // the system's or the check's text, for create, write, start and wait
  std::optional<int> exit_code;  // for exit_code; empty when a signal ended it
};

RunResult write_and_run(const RunPlan& plan, std::span<const std::uint8_t> verified);

}  // namespace installer_run
