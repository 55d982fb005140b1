// The desktop program's entry.
#include "app/run.h"

namespace {

int desktop_main(int argc, char** argv) { app::run(argc, argv); }

}  // namespace

int main(int argc, char** argv) { return desktop_main(argc, argv); }
