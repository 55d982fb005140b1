/*
 * Limits how much work runs at once with a counting semaphore: the caller blocks until a slot is
 * free, and whichever thread runs the work gives the slot back.
 */
#include "servers/connection_slots.hpp"

#include <system_error>
#include <thread>

namespace servers {

ConnectionSlots::ConnectionSlots()
    : free_(std::make_shared<std::counting_semaphore<CONNECTIONS_AT_ONCE>>(CONNECTIONS_AT_ONCE)) {}

void ConnectionSlots::run(std::function<void()> work) {
    free_->acquire();
    // Held by pointer so the work survives a failed thread start and can still run in the handler
    // below.
    auto shared_work = std::make_shared<std::function<void()>>(std::move(work));
    try {
        std::thread([slots = free_, shared_work] {
            (*shared_work)();
            slots->release();
        }).detach();
    } catch (const std::system_error&) {
        (*shared_work)();
        free_->release();
    }
}

}  // namespace servers
