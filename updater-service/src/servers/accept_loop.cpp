/*
 * Accepts clients until the exit flag is set and hands each connection to a connection table for
 * serving. Both ways out of the loop lead into the same shutdown: the endpoint is withdrawn,
 * clients still queued are admitted, and the table is drained. One deadline spans those shutdown
 * steps, so time spent on the queue is taken from the drain.
 */
#include "servers/accept_loop.hpp"

#include <algorithm>

#include "app/log.hpp"
#include "app/timings.hpp"

namespace servers {

void run_accept_loop(platform::LocalListener& listener, const platform::WakeEvent& exit_flag,
                     const AcceptLoopTexts& texts, const ConnectionTable::Serve& serve) {
    ConnectionTable table;
    const auto admit = [&](platform::LocalConnection connection) {
        app::print_line(texts.connection);
        table.admit(std::move(connection), serve);
    };
    while (true) {
        if (exit_flag.is_set()) {
            app::print_line("Exit condition detected, breaking server loop");
            break;
        }
        if (!texts.waiting.empty()) app::print_line(texts.waiting);
        // The tick bounds this wait, so the flag is read again even when no client comes. A result
        // with neither a client nor an error just starts the next pass.
        auto accepted = listener.accept(app::timings().accept_tick, &exit_flag);
        if (accepted.woken) {
            app::print_line("Exit signal received during accept");
            break;
        }
        if (accepted.connection) {
            admit(std::move(*accepted.connection));
        } else if (!accepted.error.empty()) {
            app::print_error_line(std::string(texts.accept_error) + accepted.error);
        }
    }
    finish_serving(listener, table, admit, app::timings().client_io_timeout);
}

void finish_serving(platform::LocalListener& listener, ConnectionTable& table,
                    const std::function<void(platform::LocalConnection)>& admit, std::chrono::milliseconds limit) {
    using std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + limit;
    listener.withdraw();
    // Within the limit too: where the endpoint cannot be withdrawn, clients may keep coming.
    while (steady_clock::now() < deadline) {
        // A zero wait takes only clients that are already queued; the first empty answer ends the
        // loop.
        auto queued = listener.accept(std::chrono::milliseconds(0));
        if (!queued.connection) break;
        admit(std::move(*queued.connection));
    }
    // Admitting may have used up the limit. Drain then gets zero instead of a negative time and
    // still asks silent clients to leave.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
    (void)table.drain(std::max(left, std::chrono::milliseconds(0)));
}

}  // namespace servers
