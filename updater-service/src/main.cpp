#include <cstdio>
#include <cstdlib>

#include "app/program_main.hpp"

int main(int argc, char** argv) {
    const int code = app::program_main(argc, argv);
    // Detached workers (a server waiting for a client, the background checker) end with
    // the process; skip static destructors they might still use.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}
