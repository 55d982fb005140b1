#include "lib/setup/elevated_update.h"

namespace setup {

// The built-in updater is not part of this build yet; refusing keeps a start
// with the switch from silently becoming a normal start.
host::OpResult run_elevated_update(host::AppHandle&) {
  return host::OpResult::failure("the elevated update mode is not available in this build");
}

}  // namespace setup
