#pragma once
// URL parsing and serialisation as web browsers do it (the WHATWG URL
// standard's basic URL parser), for every piece of native code that reads a
// URL. Input and output are UTF-8. Pure functions; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace url {

struct Url {
  std::string scheme;
  std::string username;
  std::string password;
  std::optional<std::string> host;  // serialised host; empty text for an empty host
  std::optional<std::uint16_t> port;
  bool has_opaque_path = false;
  std::string opaque_path;           // when has_opaque_path
  std::vector<std::string> path;     // otherwise
  std::optional<std::string> query;
  std::optional<std::string> fragment;

  bool is_special() const;
  // The URL's normalised text (the href).
  std::string serialize() const;
};

// nullopt when the input is not a valid URL (relative to base, when given).
std::optional<Url> parse(std::string_view input, const Url* base = nullptr);

}  // namespace url
