/*
 * Keeps the status in a function-local static, whose first-use initialization C++ makes
 * thread-safe.
 */
#include "status/update_status.hpp"

namespace status {

core::Guarded<UpdateStatus>& update_status() {
    static core::Guarded<UpdateStatus> value{UpdateStatus{Idle{}}};
    return value;
}

void write_status(UpdateStatus next) { update_status().write(std::move(next)); }

}  // namespace status
