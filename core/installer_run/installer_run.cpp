/*
 * Takes an installer from bytes in memory to a running process: create, write, close, sleep,
 * start, then poll if the plan has wait limits. The first stage that fails ends the run and is
 * named in the RunResult, while a default RunResult (Stage::done) means success.
 */
#include "core/installer_run/installer_run.hpp"

#include <thread>

namespace installer_run {
namespace {

RunResult failed(Stage stage, std::string error) { return {stage, std::move(error), std::nullopt}; }

void tell(const RunPlan& plan, Step step) {
  if (plan.on_step) plan.on_step(step);
}

// Dereferences plan.wait unchecked, so it may run only for a plan that has wait limits.
RunResult wait_for(const RunPlan& plan, int pid) {
  const auto started = std::chrono::steady_clock::now();
  while (true) {
    const auto state = poll_installer(pid);
    if (!state.error.empty()) return failed(Stage::wait, state.error);
    if (!state.running) {
      if (state.exit_code && *state.exit_code == 0) {
        tell(plan, Step::completed);
        return {};
      }
      return {Stage::exit_code, {}, state.exit_code};
    }
    // Tested after the poll, so an installer that ended during the last sleep is reported by its
    // exit code, not as a timeout.
    if (std::chrono::steady_clock::now() - started > plan.wait->timeout) {
      tell(plan, Step::timing_out);
      terminate_installer(pid);
      return failed(Stage::timeout, {});
    }
    std::this_thread::sleep_for(plan.wait->poll_interval);
  }
}

}  // namespace

RunResult write_and_run(const RunPlan& plan, std::span<const std::uint8_t> verified) {
  tell(plan, Step::creating);
  auto created = create_installer_file(plan.folder, plan.file_name);
  if (!created.file) return failed(Stage::create, std::move(created.error));
  InstallerFile& file = *created.file;
  if (auto failure = file.write_all(verified)) {
    (void)file.close();
    return failed(Stage::write, std::move(*failure));
  }
  tell(plan, Step::flushing);
  // A failed close counts as a failed write, and the installer is not started.
  if (auto failure = file.close()) return failed(Stage::write, std::move(*failure));

  tell(plan, Step::pausing);
  std::this_thread::sleep_for(plan.start_delay);
  tell(plan, Step::launching);
  // An installer nobody waits for replaces its starter, so it gets a session of its own.
  const auto started = start_installer(file, verified, plan.arguments, {.new_session = !plan.wait});
  if (started.pid < 0) return failed(Stage::start, started.error);
  tell(plan, Step::started);
  if (!plan.wait) return {};
  return wait_for(plan, started.pid);
}

}  // namespace installer_run
