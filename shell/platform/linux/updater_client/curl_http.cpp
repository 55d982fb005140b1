/*
 * Performs one blocking HTTP GET with libcurl and returns the status with the whole body. While
 * curl runs, each received piece is appended to the body and also handed to the caller's sink, if
 * one is set, for progress. Transport errors become a failed Result.
 */
#include <curl/curl.h>

#include <algorithm>

#include "updater_client/update_platform.h"

namespace updater_client {
namespace {

struct Transfer {
  CURL* curl;
  const ChunkSink* on_chunk;
  std::string body;
};

// Curl calls this on the thread inside curl_easy_perform. The returned count must equal the length
// received, or curl aborts the transfer with a write error.
size_t on_body(char* data, size_t, size_t length, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  transfer.body.append(data, length);
  if (*transfer.on_chunk) {
    // Stays -1 when the server sent no Content-Length, and the sink then gets an empty optional
    // instead of a size.
    curl_off_t total = -1;
    curl_easy_getinfo(transfer.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    std::optional<std::uint64_t> known;
    if (total >= 0) known = static_cast<std::uint64_t>(total);
    (*transfer.on_chunk)(std::string_view(data, length), known);
  }
  return length;
}

struct EasyHandle {
  CURL* curl = curl_easy_init();
  ~EasyHandle() { curl_easy_cleanup(curl); }
};

}  // namespace

runtime::Result<HttpResponse> http_get(const std::string& url, const HttpLimits& limits, const ChunkSink& on_chunk) {
  using Outcome = runtime::Result<HttpResponse>;
  // A function-local static runs the global setup once, even if several threads make the first
  // request together.
  static const CURLcode global_init = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (global_init != CURLE_OK) return Outcome::fail(curl_easy_strerror(global_init));
  EasyHandle handle;
  if (!handle.curl) return Outcome::fail("could not start an HTTP transfer");
  Transfer transfer{handle.curl, &on_chunk, {}};
  char detail[CURL_ERROR_SIZE] = "";
  CURL* curl = handle.curl;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  // Keeps curl from using signals for timeouts, which would disturb a multi-threaded program.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect_timeout.count()));
  // Together with the next option this ends a transfer that stays below 1 byte per second for the
  // stall time. Curl counts whole seconds and reads 0 as no limit, so 400 ms is raised to 1 and
  // 2500 ms becomes 2.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                   static_cast<long>(std::max<std::chrono::milliseconds::rep>(1, limits.stall_timeout.count() / 1000)));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  const CURLcode code = curl_easy_perform(curl);
  if (code != CURLE_OK) {
    std::string text = curl_easy_strerror(code);
    if (detail[0] != '\0') text += std::string(": ") + detail;
    return Outcome::fail(text);
  }
  HttpResponse response;
  // An HTTP error such as 404 still arrives here as a success; the caller has to look at the
  // status.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  response.body = std::move(transfer.body);
  return Outcome::ok(std::move(response));
}

}  // namespace updater_client
