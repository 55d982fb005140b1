/*
 * Performs a blocking GET with libcurl, one perform per hop, on a single handle reused along the
 * redirect chain. Each hop has a fresh Transfer that the three curl callbacks share: one notes
 * when the head ends, one collects or refuses the body, and one enforces the time limits by
 * aborting. Afterwards get() combines the flags they left with curl's result code to follow a
 * redirect, return a response or build an error text.
 */
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

#include "core/http/http.hpp"

namespace http {
namespace {

using std::chrono::steady_clock;

// State of one hop. get() overwrites the start time with that of the whole chain, while the head
// time, the stall clock and the body begin anew, so the head and total limits span redirects and
// the stall limit does not.
struct Transfer {
  Limits limits;
  steady_clock::time_point started = steady_clock::now();  // the first request of the chain
  std::optional<steady_clock::time_point> head_at;
  steady_clock::time_point last_progress = steady_clock::now();
  curl_off_t last_received = 0;
  CURL* handle = nullptr;
  const ChunkSink* on_chunk = nullptr;
  std::string body;
  bool skipped_body = false;  // a status outside 2xx: the body is not read
  bool too_large = false;
  bool timed_out = false;
};

bool exceeded(milliseconds limit, steady_clock::duration elapsed) {
  return limit.count() > 0 && elapsed > limit;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t length = size * count;
  // A line holding only CRLF or LF ends a header block. An interim response ends with one too, so
  // a later block overwrites the time and the final head counts.
  if (length <= 2 && (data[0] == '\r' || data[0] == '\n')) transfer.head_at = steady_clock::now();
  return length;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  long status = 0;
  curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) {
    transfer.skipped_body = true;
    // Accepting 0 bytes of a block makes curl stop with a write error; the flag lets get() tell
    // this intended stop from a real failure.
    return 0;
  }
  const std::size_t length = size * count;
  // Checked before appending, so neither the body nor the sink receives the block that crosses the
  // cap: with a cap of 10 and 8 bytes held, a block of 3 is refused whole.
  if (transfer.limits.max_body > 0 && transfer.body.size() + length > transfer.limits.max_body) {
    transfer.too_large = true;
    return 0;
  }
  transfer.body.append(data, length);
  if (*transfer.on_chunk) {
    curl_off_t total = -1;
    // curl reports -1 for an unknown length, which reaches the sink as an empty optional.
    curl_easy_getinfo(transfer.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    (*transfer.on_chunk)(
        std::string_view(data, length),
        total >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(total)) : std::nullopt);
  }
  return length;
}

int on_progress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<Transfer*>(user);
  const auto now = steady_clock::now();
  if (received != transfer.last_received) {
    transfer.last_received = received;
    transfer.last_progress = now;
  }
  const bool late = transfer.head_at ? exceeded(transfer.limits.body_timeout, now - *transfer.head_at)
                                     : exceeded(transfer.limits.head_timeout, now - transfer.started);
  if (late || exceeded(transfer.limits.total_timeout, now - transfer.started) ||
      exceeded(transfer.limits.stall_timeout, now - transfer.last_progress)) {
    // A nonzero return makes curl report an abort by callback, not a timeout, so the flag is what
    // lets cause_of() name the real reason.
    transfer.timed_out = true;
    return 1;
  }
  return 0;
}

bool is_http_scheme(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https";
}

std::string with_url(const char* kind, const std::string& url, const std::string& cause) {
  return std::string(kind) + " for url (" + url + "): " + cause;
}

// curl keeps raw pointers to the transfer and the error buffer, so both must outlive the perform.
// Each hop calls this again to replace the pointers to the previous hop's locals.
void configure(CURL* handle, const std::string& url, Transfer& transfer, char* error_buffer) {
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Redirects are followed here, hop by hop, so that every target is checked first.
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
  // A local user must not make the service read file:// or other URLs.
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error_buffer);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  // Progress callbacks are off by default in curl; without this line none of the limits checked in
  // on_progress would apply.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  // Uses the larger of the head and stall limits, capped by the total: 5 s, 10 s and 8 s give 8 s.
  // When all three are zero the option stays unset and curl's own default applies.
  auto connect_limit = std::max(transfer.limits.head_timeout, transfer.limits.stall_timeout);
  if (transfer.limits.total_timeout.count() > 0 &&
      (connect_limit.count() == 0 || transfer.limits.total_timeout < connect_limit)) {
    connect_limit = transfer.limits.total_timeout;
  }
  if (connect_limit.count() > 0)
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect_limit.count()));
}

// The flags come before curl's text because a stop made by a callback would otherwise read as a
// generic write or abort error.
std::string cause_of(CURLcode code, const Transfer& transfer, const char* error_buffer) {
  if (transfer.timed_out || code == CURLE_OPERATION_TIMEDOUT) return "operation timed out";
  if (transfer.too_large)
    return "response body exceeds " + std::to_string(transfer.limits.max_body) + " bytes";
  return error_buffer[0] ? error_buffer : curl_easy_strerror(code);
}

}  // namespace

Response get(const std::string& url, const Limits& limits, const ChunkSink& on_chunk) {
  static std::once_flag curl_ready;
  // Concurrent first callers wait here until the global initialisation has finished.
  std::call_once(curl_ready, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  const auto refused = [](const char* kind, const std::string& at, const std::string& cause) {
    Response result;
    result.phase = Response::Phase::request_failed;
    result.error = with_url(kind, at, cause);
    return result;
  };
  if (!is_http_scheme(url)) return refused("builder error", url, "URL scheme is not allowed");
  if (limits.refuse_url) {
    if (const auto why = limits.refuse_url(url)) return refused("builder error", url, *why);
  }
  const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
  if (!handle) {
    Response result;
    result.phase = Response::Phase::request_failed;
    result.error = "builder error: the HTTP client could not be created";
    return result;
  }
  const auto started = steady_clock::now();
  std::string current = url;
  for (int redirects = 0;; ++redirects) {
    Transfer transfer;
    transfer.limits = limits;
    transfer.started = started;
    transfer.handle = handle.get();
    transfer.on_chunk = &on_chunk;
    char error_buffer[CURL_ERROR_SIZE] = {};
    configure(handle.get(), current, transfer, error_buffer);
    const CURLcode code = curl_easy_perform(handle.get());
    Response result;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &result.status);
    const char* location = nullptr;
    // With following switched off, curl gives the absolute URL it would have gone to, or null when
    // there is none. The handle owns that text, so it is copied before the next hop.
    curl_easy_getinfo(handle.get(), CURLINFO_REDIRECT_URL, &location);
    // A redirect that carries a body ends in on_body's deliberate write error, so skipped_body
    // counts as success here.
    const bool redirect = (code == CURLE_OK || transfer.skipped_body) && result.status >= 300 &&
                          result.status <= 399 && location != nullptr;
    if (redirect) {
      const std::string target = location;
      // The counter holds the redirects already followed: ten are followed and an eleventh is
      // refused.
      if (redirects == 10)
        return refused("error following redirect", current, "Maximum (10) redirects followed");
      if (!is_http_scheme(target)) {
        return refused("error following redirect", current,
                       "redirect to " + target + ": URL scheme is not allowed");
      }
      if (limits.refuse_url) {
        if (const auto why = limits.refuse_url(target)) {
          return refused("error following redirect", current, "redirect to " + target + ": " + *why);
        }
      }
      current = target;
      continue;
    }
    // Statuses outside 2xx also return as complete, with an empty body; callers must check the
    // status themselves.
    if (code == CURLE_OK || transfer.skipped_body) {
      result.body = std::move(transfer.body);
      return result;
    }
    const std::string cause = cause_of(code, transfer, error_buffer);
    // Only a failure after the end of a 2xx head counts as a body failure; anything earlier is a
    // failed request.
    const bool head_arrived = result.status >= 200 && result.status <= 299 && transfer.head_at;
    result.phase = head_arrived ? Response::Phase::body_failed : Response::Phase::request_failed;
    result.error =
        with_url(head_arrived ? "request or response body error" : "error sending request", current, cause);
    return result;
  }
}

}  // namespace http
