// GET over WinHTTP: HTTP and HTTPS only, at most 10 redirects followed here hop by hop
// (each target checked before it is asked), the system's certificate checks and proxy
// settings.
#include <windows.h>
// after windows.h, which they need
#include <shlwapi.h>
#include <winhttp.h>

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <vector>

#include "core/http/http.hpp"
#include "core/wide_text/wide_text.hpp"

namespace http {
namespace {

using std::chrono::steady_clock;

// Owns one WinHTTP handle and closes it exactly once, since copying is deleted. Null is a valid
// state, so the result of a failing WinHTTP call can be wrapped first and tested afterwards.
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

// Looks the code up in winhttp.dll's own message table as well as the system's, because WinHTTP's
// 12000-range codes have their texts in that module. Without a text the fixed words stand in; the
// number is appended either way.
std::string winhttp_error_text(DWORD code) {
  wchar_t* message = nullptr;
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE |
                                          FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      GetModuleHandleW(L"winhttp.dll"), code, 0,
                                      reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::wstring text = length > 0 ? std::wstring(message, length) : L"WinHTTP error";
  if (message) LocalFree(message);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
    text.pop_back();
  return wide_text::to_utf8(text) + " (os error " + std::to_string(code) + ")";
}

std::string with_url(const char* kind, const std::string& url, const std::string& cause) {
  return std::string(kind) + " for url (" + url + "): " + cause;
}

bool is_http_scheme(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https";
}

// Zero and negative limits both become 0, which WinHttpSetTimeouts takes as no time limit.
int as_timeout(std::chrono::milliseconds limit) {
  return limit.count() > 0 ? static_cast<int>(limit.count()) : 0;
}

Response failed(Response::Phase phase, const char* kind, const std::string& url, const std::string& cause) {
  Response result;
  result.phase = phase;
  result.error = with_url(kind, url, cause);
  return result;
}

// Milliseconds left of `limit` since `since` (at least 1); 0 when there is no limit.
int left_of(milliseconds limit, steady_clock::time_point since) {
  if (limit.count() <= 0) return 0;
  const auto left = limit - std::chrono::duration_cast<milliseconds>(steady_clock::now() - since);
  // An expired limit must not come out as 0, which would switch it off: with 30000 ms allowed and
  // 31000 ms gone, -1000 becomes 1 and the next wait times out almost at once.
  return static_cast<int>(std::max<long long>(left.count(), 1));
}

// The shorter of two time limits in WinHTTP's form, where 0 is none.
int shorter(int a, int b) {
  // A plain minimum would prefer 0, that is no limit, to a real one: shorter(0, 5000) is 5000, and
  // 0 comes back just when both are 0.
  if (a == 0) return b;
  if (b == 0) return a;
  return std::min(a, b);
}

// The total handed to the chunk sink, empty when the header is absent, doesn't fit the buffer or
// isn't a number to its very end. It plays no part in deciding when the body is complete.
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

// The absolute target of a redirect answer, resolved against the URL that answered it.
std::optional<std::string> redirect_target(HINTERNET request, const std::string& url) {
  // The first query has no buffer and is expected to fail with ERROR_INSUFFICIENT_BUFFER, leaving
  // the needed size in bytes, terminator included. Another error, such as a missing header, means
  // there is no target.
  DWORD size = 0;
  WinHttpQueryHeaders(request, WINHTTP_QUERY_LOCATION, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER,
                      &size, WINHTTP_NO_HEADER_INDEX);
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0) return std::nullopt;
  std::wstring location(size / sizeof(wchar_t), L'\0');
  if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_LOCATION, WINHTTP_HEADER_NAME_BY_INDEX, location.data(),
                           &size, WINHTTP_NO_HEADER_INDEX)) {
    return std::nullopt;
  }
  // After a successful query size no longer counts the terminator, so this cuts the trailing null
  // off.
  location.resize(size / sizeof(wchar_t));
  const std::wstring base = wide_text::to_wide(url);
  std::wstring combined(4096, L'\0');
  // UrlCombineW takes the capacity in characters and returns the length without the terminator. A
  // result that doesn't fit yields no target, and fetch_hop then returns the 3xx answer itself.
  DWORD length = static_cast<DWORD>(combined.size());
  if (UrlCombineW(base.c_str(), location.c_str(), combined.data(), &length, 0) != S_OK) return std::nullopt;
  combined.resize(length);
  return wide_text::to_utf8(combined);
}

// Reads the body of a 2xx answer within the limits.
void read_body(HINTERNET request, const std::string& url, const Limits& limits,
               steady_clock::time_point started, const ChunkSink& on_chunk, Response& result) {
  const auto head_at = steady_clock::now();
  const auto total = announced_length(request);
  std::vector<char> buffer(65536);
  while (true) {
    DWORD read = 0;
    if (!WinHttpReadData(request, buffer.data(), static_cast<DWORD>(buffer.size()), &read)) {
      const DWORD code = GetLastError();
      const std::string cause =
          code == ERROR_WINHTTP_TIMEOUT ? "operation timed out" : winhttp_error_text(code);
      result = failed(Response::Phase::body_failed, "request or response body error", url, cause);
      return;
    }
    if (read == 0) return;
    // Checked before appending, so the body never grows past the limit and the sink doesn't see
    // the excess chunk: with a limit of 100000 and 65536 bytes held, a read of 40000 would make
    // 105536 and fails.
    if (limits.max_body > 0 && result.body.size() + read > limits.max_body) {
      result = failed(Response::Phase::body_failed, "request or response body error", url,
                      "response body exceeds " + std::to_string(limits.max_body) + " bytes");
      return;
    }
    result.body.append(buffer.data(), read);
    if (on_chunk) on_chunk(std::string_view(buffer.data(), read), total);
    const auto now = steady_clock::now();
    // The receive timeout bounds a single wait, which a server sending small pieces steadily never
    // exceeds, so the overall limits are compared after each chunk. The body limit counts from the
    // headers, the total from the first request.
    if ((limits.body_timeout.count() > 0 && now - head_at > limits.body_timeout) ||
        (limits.total_timeout.count() > 0 && now - started > limits.total_timeout)) {
      result =
          failed(Response::Phase::body_failed, "request or response body error", url, "operation timed out");
      return;
    }
  }
}

// Exactly one member is set on every return of fetch_hop; get relies on this when it reads target
// without testing it.
struct Hop {
  std::optional<Response> result;     // the final answer, or a failure
  std::optional<std::string> target;  // else where the answer redirects to
};

Hop fetch_hop(HINTERNET session, const std::string& url, const Limits& limits,
              steady_clock::time_point started, const ChunkSink& on_chunk) {
  std::wstring wide_url = wide_text::to_wide(url);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  // Lengths of -1 with null pointers ask for pointers into wide_url instead of copies. They aren't
  // null-terminated, so the strings below are built from pointer and length while wide_url is
  // alive.
  parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(wide_url.c_str(), 0, 0, &parts)) {
    return {failed(Response::Phase::request_failed, "builder error", url, winhttp_error_text(GetLastError())),
            {}};
  }
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
  path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (path.empty()) path = L"/";

  const InternetHandle connection(WinHttpConnect(session, host.c_str(), parts.nPort, 0));
  const DWORD flags = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
  const InternetHandle request(connection ? WinHttpOpenRequest(connection.get(), L"GET", path.c_str(),
                                                               nullptr, WINHTTP_NO_REFERER,
                                                               WINHTTP_DEFAULT_ACCEPT_TYPES, flags)
                                          : nullptr);
  // The head and total limits count from the first request, so later hops get only what is left.
  // With head 30000, total 60000, stall 10000 and 25000 ms gone, the candidates are 5000, 35000
  // and 10000, and 5000 wins.
  const int head_limit =
      shorter(shorter(left_of(limits.head_timeout, started), left_of(limits.total_timeout, started)),
              as_timeout(limits.stall_timeout));
  if (request) {
    WinHttpSetTimeouts(request.get(), head_limit, head_limit, head_limit, head_limit);
    // WinHTTP would otherwise follow redirects by itself; with that off, the 3xx answer comes back
    // here and get can check its target before requesting it.
    DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    WinHttpSetOption(request.get(), WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof never);
  }
  if (!request ||
      !WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0,
                          0) ||
      !WinHttpReceiveResponse(request.get(), nullptr)) {
    const DWORD code = GetLastError();
    const std::string cause =
        code == ERROR_WINHTTP_TIMEOUT ? "operation timed out" : winhttp_error_text(code);
    return {failed(Response::Phase::request_failed, "error sending request", url, cause), {}};
  }
  Response result;
  DWORD status = 0;
  DWORD size = sizeof status;
  WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                      WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
  result.status = static_cast<long>(status);
  if (status >= 300 && status <= 399) {
    // A 3xx without a usable Location falls through and is returned as a final answer, with its
    // status and no body.
    if (auto target = redirect_target(request.get(), url)) return {std::nullopt, std::move(target)};
  }
  if (status < 200 || status > 299) return {std::move(result), {}};
  const int read_limit = shorter(as_timeout(limits.stall_timeout), left_of(limits.total_timeout, started));
  WinHttpSetTimeouts(request.get(), head_limit, head_limit, head_limit, read_limit);
  read_body(request.get(), url, limits, started, on_chunk, result);
  // On failure read_body replaces the whole result, so the status has to be set again.
  result.status = static_cast<long>(status);
  return {std::move(result), {}};
}

}  // namespace

// Asks hop by hop until fetch_hop gives a final answer. A status outside 2xx isn't an error here:
// it comes back with its code and an empty body. Errors name the URL being asked at that point,
// which after a redirect is no longer the caller's.
Response get(const std::string& url, const Limits& limits, const ChunkSink& on_chunk) {
  if (!is_http_scheme(url)) {
    return failed(Response::Phase::request_failed, "builder error", url, "URL scheme is not allowed");
  }
  if (limits.refuse_url) {
    if (const auto why = limits.refuse_url(url))
      return failed(Response::Phase::request_failed, "builder error", url, *why);
  }
  const InternetHandle session(WinHttpOpen(L"quorvelant-updater-service", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                           WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  if (!session)
    return failed(Response::Phase::request_failed, "builder error", url, winhttp_error_text(GetLastError()));
  const auto started = steady_clock::now();
  std::string current = url;
  for (int redirects = 0;; ++redirects) {
    Hop hop = fetch_hop(session.get(), current, limits, started, on_chunk);
    if (hop.result) return std::move(*hop.result);
    const std::string& target = *hop.target;
    const char* kind = "error following redirect";
    // Tested after the answer has arrived: the tenth redirect leads to the request made with the
    // counter at 10, so up to eleven requests are sent and an eleventh redirect fails.
    if (redirects == 10)
      return failed(Response::Phase::request_failed, kind, current, "Maximum (10) redirects followed");
    if (!is_http_scheme(target)) {
      return failed(Response::Phase::request_failed, kind, current,
                    "redirect to " + target + ": URL scheme is not allowed");
    }
    if (limits.refuse_url) {
      if (const auto why = limits.refuse_url(target)) {
        return failed(Response::Phase::request_failed, kind, current, "redirect to " + target + ": " + *why);
      }
    }
    current = target;
  }
}

}  // namespace http
