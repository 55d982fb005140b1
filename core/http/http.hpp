#pragma once
// GET over HTTP or HTTPS only (also on redirects, at most 10 in a row), with the
// system's certificate checks. Error texts: "<kind> for url (<url>): <cause>".
// Redirects are followed one hop at a time, each target checked before it is asked.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace http {

using std::chrono::milliseconds;

// Why a URL may not be fetched; nothing when it may.
using UrlRefusal = std::function<std::optional<std::string>(const std::string& url)>;

struct Limits {
  milliseconds head_timeout{0};   // from the first request until the final head has arrived; 0: none
  milliseconds body_timeout{0};   // from the head until the body is complete; 0: none
  milliseconds stall_timeout{0};  // longest time without a byte; 0: none
  std::size_t max_body = 0;       // bytes; 0: no cap
  milliseconds total_timeout{0};  // from the first request until the body is complete; 0: none
  // Asked for the URL ("builder error") and every redirect target ("error following
  // redirect") before it is requested; empty: every http and https URL may be fetched.
  UrlRefusal refuse_url{};
};

struct Response {
  enum class Phase { complete, request_failed, body_failed } phase = Phase::complete;
  long status = 0;
  std::string body;   // read only for a status from 200 to 299
  std::string error;  // for the failed phases
};

// Called with every block of a 2xx body as it arrives, and the total length when the
// server announced one.
using ChunkSink = std::function<void(std::string_view chunk, std::optional<std::uint64_t> total)>;

Response get(const std::string& url, const Limits& limits, const ChunkSink& on_chunk = {});

// "404 Not Found"; "599 <unknown status code>" without a standard reason phrase.
std::string status_text(long status);

}  // namespace http
