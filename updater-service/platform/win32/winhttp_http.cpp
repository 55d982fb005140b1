// GET over WinHTTP: HTTP and HTTPS only, at most 10 redirects, never from HTTPS down to
// HTTP, the system's certificate checks and proxy settings.
#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <vector>

#include "platform/http.hpp"
#include "platform/win32/wide_text.hpp"

namespace platform::http {
namespace {

using std::chrono::steady_clock;

// Owns one WinHTTP handle and closes it once; null is allowed and means the open failed. In get()
// the locals die in reverse order, so request closes before connection and connection before
// session.
class InternetHandle {
public:
    explicit InternetHandle(HINTERNET handle) : handle_(handle) {}
    ~InternetHandle() {
        if (handle_) WinHttpCloseHandle(handle_);
    }
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;
    HINTERNET get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    HINTERNET handle_;
};

// Looks a code up in winhttp.dll's own messages, where the 12000 range lives, as well as the
// system's. Windows allocates the text, so it must go back through LocalFree. Trailing line ends
// and blanks are cut to let the code follow on the same line.
std::string winhttp_error_text(DWORD code) {
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE |
                                            FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        GetModuleHandleW(L"winhttp.dll"), code, 0, reinterpret_cast<wchar_t*>(&message),
                                        0, nullptr);
    std::wstring text = length > 0 ? std::wstring(message, length) : L"WinHTTP error";
    if (message) LocalFree(message);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
    return platform::win32::to_utf8(text) + " (os error " + std::to_string(code) + ")";
}

std::string with_url(const char* kind, const std::string& url, const std::string& cause) {
    return std::string(kind) + " for url (" + url + "): " + cause;
}

bool is_http_scheme(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "http" || scheme == "https";
}

// WinHTTP reads 0 as no limit, so zero and negative limits both switch the timeout off.
int as_timeout(std::chrono::milliseconds limit) { return limit.count() > 0 ? static_cast<int>(limit.count()) : 0; }

Result failed(Result::Phase phase, const char* kind, const std::string& url, const std::string& cause) {
    Result result;
    result.phase = phase;
    result.error = with_url(kind, url, cause);
    return result;
}

// Gives the Content-Length only when the whole header is a number: 65536 is returned, while 12a or
// an absent header gives nullopt. The value is merely passed on to on_chunk; the body's end is
// found by reading.
std::optional<std::uint64_t> announced_length(HINTERNET request) {
    wchar_t text[32] = {};
    DWORD size = sizeof text;
    if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX, text, &size,
                             WINHTTP_NO_HEADER_INDEX)) {
        return std::nullopt;
    }
    wchar_t* end = nullptr;
    const unsigned long long length = std::wcstoull(text, &end, 10);
    if (end == text || *end != L'\0') return std::nullopt;
    return length;
}

// Reads the body of a 2xx answer within the limits.
void read_body(HINTERNET request, const std::string& url, const Limits& limits, const ChunkSink& on_chunk,
               Result& result) {
    // body_timeout counts from here, with the headers already in, so connecting and waiting for
    // the answer do not use it up.
    const auto head_at = steady_clock::now();
    const auto total = announced_length(request);
    std::vector<char> buffer(65536);
    while (true) {
        DWORD read = 0;
        if (!WinHttpReadData(request, buffer.data(), static_cast<DWORD>(buffer.size()), &read)) {
            const DWORD code = GetLastError();
            const std::string cause = code == ERROR_WINHTTP_TIMEOUT ? "operation timed out" : winhttp_error_text(code);
            result = failed(Result::Phase::body_failed, "request or response body error", url, cause);
            return;
        }
        if (read == 0) return;
        // Checked before appending, so body never grows past max_body; 0 means no limit. With a
        // limit of 100000, a piece of 65536 fits, and a second one of 65536 would make 131072 and
        // fails. on_chunk has by then seen the first piece.
        if (limits.max_body > 0 && result.body.size() + read > limits.max_body) {
            result = failed(Result::Phase::body_failed, "request or response body error", url,
                            "response body exceeds " + std::to_string(limits.max_body) + " bytes");
            return;
        }
        result.body.append(buffer.data(), read);
        if (on_chunk) on_chunk(std::string_view(buffer.data(), read), total);
        // Tested only between reads; a read that blocks is ended by the receive timeout set in
        // get().
        if (limits.body_timeout.count() > 0 && steady_clock::now() - head_at > limits.body_timeout) {
            result = failed(Result::Phase::body_failed, "request or response body error", url, "operation timed out");
            return;
        }
    }
}

}  // namespace

Result get(const std::string& url, const Limits& limits, const ChunkSink& on_chunk) {
    if (!is_http_scheme(url)) {
        return failed(Result::Phase::request_failed, "builder error", url, "URL scheme is not allowed");
    }
    std::wstring wide_url = platform::win32::to_wide(url);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    // A length of -1 asks for pointers into wide_url instead of copies. The parts are not
    // null-terminated, so their lengths are needed, and wide_url must stay unchanged until they
    // are copied.
    parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(wide_url.c_str(), 0, 0, &parts)) {
        return failed(Result::Phase::request_failed, "builder error", url, winhttp_error_text(GetLastError()));
    }
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
    // The extra info starts with the query: /a and ?b=1 are joined to /a?b=1.
    path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (path.empty()) path = L"/";

    const InternetHandle session(WinHttpOpen(L"quorvelant-updater-service", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                             WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session) return failed(Result::Phase::request_failed, "builder error", url, winhttp_error_text(GetLastError()));
    // Until the headers arrive the longer limit holds: with 30 s for the head and 10 s for a
    // stall, that is 30000 ms, and body reads later get 10000.
    const int head_limit = as_timeout(std::max(limits.head_timeout, limits.stall_timeout));
    const int read_limit = as_timeout(limits.stall_timeout);
    WinHttpSetTimeouts(session.get(), head_limit, head_limit, head_limit, head_limit);
    DWORD redirects = 10;
    WinHttpSetOption(session.get(), WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS, &redirects, sizeof redirects);

    const InternetHandle connection(WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0));
    const DWORD flags = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
    // A failed connection yields a null request, so one branch below handles connecting, opening,
    // sending and receiving.
    const InternetHandle request(connection ? WinHttpOpenRequest(connection.get(), L"GET", path.c_str(), nullptr,
                                                                 WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, flags)
                                            : nullptr);
    if (!request || !WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
        !WinHttpReceiveResponse(request.get(), nullptr)) {
        const DWORD code = GetLastError();
        const char* kind = code == ERROR_WINHTTP_REDIRECT_FAILED ? "error following redirect" : "error sending request";
        const std::string cause = code == ERROR_WINHTTP_TIMEOUT ? "operation timed out" : winhttp_error_text(code);
        return failed(Result::Phase::request_failed, kind, url, cause);
    }
    Result result;
    // Stays 0 if the status cannot be read, which then returns as an answer outside 2xx.
    DWORD status = 0;
    DWORD size = sizeof status;
    WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                        &status, &size, WINHTTP_NO_HEADER_INDEX);
    result.status = static_cast<long>(status);
    // Other answers return with their status and no body or error text from here; the caller has
    // to check status.
    if (status < 200 || status > 299) return result;
    WinHttpSetTimeouts(request.get(), head_limit, head_limit, head_limit, read_limit);
    read_body(request.get(), url, limits, on_chunk, result);
    // read_body replaces the whole result on failure, so the status is set again.
    result.status = static_cast<long>(status);
    return result;
}

}  // namespace platform::http
