#include "app/program_main.hpp"

#include <string_view>

#include "app/debug_mode.hpp"
#include "app/service_mode.hpp"
#include "platform/console_signals.hpp"

namespace app {

int program_main(int argc, char** argv) {
    platform::prepare_process_signals();
    if (argc >= 2 && std::string_view(argv[1]) == "--debug") return run_debug_mode();
    return run_service_mode();
}

}  // namespace app
