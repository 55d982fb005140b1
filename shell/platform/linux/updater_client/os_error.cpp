/*
 * Delegates to the shared verified_exec helper, so both word errors alike.
 */
#include "updater_client/os_error.h"

#include "core/verified_exec/verified_exec.hpp"

namespace updater_client {

std::string OsError::text() const { return verified_exec::os_error_text(code); }

}  // namespace updater_client
