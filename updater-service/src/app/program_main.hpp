#pragma once
// The program's entry: "--help" and "--version" as the first argument answer and exit 0,
// "--debug" runs the console debug mode, anything else the service under the service
// manager. Gives the process exit code.
namespace app {

int program_main(int argc, char** argv);

}  // namespace app
