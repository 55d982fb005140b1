#pragma once
// The reply to GetUpdateStatus: fixed texts the desktop program matches word for word.
#include <string_view>

#include "protocol/records.hpp"
#include "status/update_status.hpp"

namespace status {

protocol::ServiceResponse status_report(const UpdateStatus& status, std::string_view time_text);

}  // namespace status
