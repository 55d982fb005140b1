// Stands in for the update installer in the Wine tests: appends its arguments as one line
// to C:\quorvelant-test\installer.log, then sleeps FAKE_INSTALLER_SLEEP_MS and exits with
// FAKE_INSTALLER_EXIT (both optional, default 0).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    CreateDirectoryW(L"C:\\quorvelant-test", nullptr);
    if (FILE* log = std::fopen("C:\\quorvelant-test\\installer.log", "a")) {
        for (int k = 1; k < argc; ++k) std::fprintf(log, k > 1 ? " %s" : "%s", argv[k]);
        std::fprintf(log, "\n");
        std::fclose(log);
    }
    if (const char* sleep = std::getenv("FAKE_INSTALLER_SLEEP_MS")) Sleep(static_cast<DWORD>(std::atoi(sleep)));
    const char* code = std::getenv("FAKE_INSTALLER_EXIT");
    return code ? std::atoi(code) : 0;
}
