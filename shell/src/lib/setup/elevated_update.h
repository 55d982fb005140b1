#pragma once
// The elevated update mode started by the "--update-app" switch.

#include "host/app_handle.h"

namespace setup {

// Ends the process when it runs; answers an error when the updater cannot be
// built, which stops start-up. UI thread.
host::OpResult run_elevated_update(host::AppHandle& app);

}  // namespace setup
