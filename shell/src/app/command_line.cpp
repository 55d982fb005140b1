/*
 * Answers the two informational switches with text and leaves every other argument list to the
 * normal start.
 */
#include "command_line.h"

namespace app {
namespace {

constexpr const char* kUsage =
    "Usage: quorvelant [quorvelant-app://LINK | --update-app | --help | --version]\n"
    "\n"
    "The Jexa Helpdesk desktop program. Started again while it runs, it hands its link to\n"
    "the running program and ends; closing its window keeps it running in the tray.\n"
    "\n"
    "  --update-app  install an available update and end\n"
    "  --help        show this text\n"
    "  --version     show the version\n"
    "\n"
    "Log: $XDG_STATE_HOME/quorvelant/quorvelant.log (default ~/.local/state/quorvelant/).\n";

}  // namespace

// args[0] is the program path, so size 2 means exactly one argument. "--update-app" gets no answer
// here, nor does "--help" followed by a second argument.
std::optional<std::string> command_line_answer(const std::vector<std::string>& args) {
  if (args.size() != 2) return std::nullopt;
  if (args[1] == "--help") return kUsage;
  if (args[1] == "--version") return std::string("quorvelant ") + QUORVELANT_VERSION + "\n";
  return std::nullopt;
}

}  // namespace app
