#include "lib/setup/elevated_update.h"

#include "updater/elevated_update_mode.h"
#include "updater/self_update_state.h"

namespace setup {

// The updater plugin registered its settings when it started; without them
// the mode cannot run and start-up stops.
host::OpResult run_elevated_update(host::AppHandle& app) {
  return updater::run_elevated_update_mode(app, updater::registered_self_update_config);
}

}  // namespace setup
