// A pipe client for the Wine tests: opens the pipe (waiting while it is busy), writes one
// request, and prints the reply. Usage: pipe_client <pipe path> <request> [--read-once]
// With --read-once one read of at most 4096 bytes is made; otherwise it reads until the
// server closes. With --silent <ms> it writes nothing and keeps the pipe open that long;
// with --split <ms> it writes the request in two halves that far apart.
// Exit codes: 0 a reply was read (or the silence kept), 2 the pipe could not be opened,
// 3 the exchange failed; the Windows error number is printed on standard error.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::string to_utf8(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), length, nullptr, nullptr);
    narrow.resize(static_cast<std::size_t>(length - 1));
    return narrow;
}

HANDLE open_pipe(const std::wstring& path) {
    for (int attempt = 0; attempt < 15; ++attempt) {
        const HANDLE pipe = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
        if (pipe != INVALID_HANDLE_VALUE || GetLastError() != ERROR_PIPE_BUSY) return pipe;
        WaitNamedPipeW(path.c_str(), 200);
    }
    return INVALID_HANDLE_VALUE;
}

int fail(const char* step, int code) {
    std::fprintf(stderr, "%s failed: %lu\n", step, GetLastError());
    return code;
}

}  // namespace

// Wide arguments: the request reaches the pipe as UTF-8 whatever the code page.
int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pipe_client <pipe path> <request> [--read-once]\n");
        return 64;
    }
    const bool read_once = argc > 3 && std::wstring(argv[3]) == L"--read-once";
    const HANDLE pipe = open_pipe(argv[1]);
    if (pipe == INVALID_HANDLE_VALUE) return fail("open", 2);
    if (argc > 4 && std::wstring(argv[3]) == L"--silent") {
        Sleep(static_cast<DWORD>(std::wcstoul(argv[4], nullptr, 10)));
        CloseHandle(pipe);
        return 0;
    }
    const std::string request = to_utf8(argv[2]);
    const bool split = argc > 4 && std::wstring(argv[3]) == L"--split";
    const std::size_t first = split ? request.size() / 2 : request.size();
    DWORD written = 0;
    if (!WriteFile(pipe, request.data(), static_cast<DWORD>(first), &written, nullptr)) return fail("write", 3);
    if (split) {
        Sleep(static_cast<DWORD>(std::wcstoul(argv[4], nullptr, 10)));
        if (!WriteFile(pipe, request.data() + first, static_cast<DWORD>(request.size() - first), &written, nullptr)) {
            return fail("write", 3);
        }
    }
    std::string reply;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        reply.append(buffer, read);
        if (read_once) break;
    }
    CloseHandle(pipe);
    if (reply.empty()) return fail("read", 3);
    std::fwrite(reply.data(), 1, reply.size(), stdout);
    return 0;
}
