#include "servers/accept_loop.hpp"

#include <memory>

#include "app/log.hpp"
#include "app/timings.hpp"
#include "servers/connection_slots.hpp"

namespace servers {

void run_accept_loop(platform::LocalListener& listener, const platform::WakeEvent& exit_flag,
                     const AcceptLoopTexts& texts,
                     const std::function<void(platform::LocalConnection)>& serve) {
    ConnectionSlots slots;
    while (true) {
        if (exit_flag.is_set()) {
            app::print_line("Exit condition detected, breaking server loop");
            return;
        }
        if (!texts.waiting.empty()) app::print_line(texts.waiting);
        auto accepted = listener.accept(app::timings().accept_tick, &exit_flag);
        if (accepted.woken) {
            app::print_line("Exit signal received during accept");
            return;
        }
        if (accepted.connection) {
            app::print_line(texts.connection);
            auto connection = std::make_shared<platform::LocalConnection>(std::move(*accepted.connection));
            slots.run([serve, connection] { serve(std::move(*connection)); });
        } else if (!accepted.error.empty()) {
            app::print_error_line(std::string(texts.accept_error) + accepted.error);
        }
    }
}

}  // namespace servers
