/*
 * Turns the host text of a URL into its serialised form, or nullopt when it is not valid. Brackets
 * lead to the IPv6 parser, an opaque host is only checked and escaped, and other input is
 * percent-decoded, checked as UTF-8 and mapped to ASCII. Only that mapped name is tested for a
 * numeric last label, which sends the whole host to the IPv4 parser.
 */
#include "lib/url/url_host.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <idn2.h>

#include "core/utf8/utf8.hpp"
#include "lib/url/percent_encoding.h"

namespace url::detail {
namespace {

bool is_forbidden_host(unsigned char c) {
  switch (c) {
    case 0x00: case '\t': case '\n': case '\r': case ' ': case '#': case '/': case ':':
    case '<': case '>': case '?': case '@': case '[': case '\\': case ']': case '^': case '|':
      return true;
    default:
      return false;
  }
}

// A percent sign that is still there after decoding makes a domain invalid, whereas an opaque host
// may keep it.
bool is_forbidden_domain(unsigned char c) {
  return is_forbidden_host(c) || c < 0x20 || c == '%' || c == 0x7F;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Returns at least one part, so callers may use back() unchecked: "" gives one empty part, and
// "a." gives "a" and "".
std::vector<std::string_view> split_dots(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = text.find('.', start);
    if (dot == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, dot - start));
    start = dot + 1;
  }
}

// An IPv4 number part; values past 2^32 saturate, which is already too large.
std::optional<std::uint64_t> parse_ipv4_number(std::string_view input) {
  if (input.empty()) return std::nullopt;
  // The prefix picks the radix: "0x10" is 16, "010" is 8, and a bare "0x" is 0 because the loop
  // has no digits left to read. "08" fails, as 8 is no octal digit.
  int radix = 10;
  if (input.size() >= 2 && input[0] == '0' && (input[1] == 'x' || input[1] == 'X')) {
    input.remove_prefix(2);
    radix = 16;
  } else if (input.size() >= 2 && input[0] == '0') {
    input.remove_prefix(1);
    radix = 8;
  }
  std::uint64_t value = 0;
  for (char c : input) {
    const int digit = hex_value(c);
    if (digit < 0 || digit >= radix) return std::nullopt;
    value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
    // Clamping after each digit keeps the next multiplication by at most 16 within 64 bits.
    if (value > (std::uint64_t{1} << 40)) value = std::uint64_t{1} << 40;
  }
  return value;
}

bool ends_in_a_number(std::string_view host) {
  auto parts = split_dots(host);
  if (parts.back().empty()) {
    if (parts.size() == 1) return false;
    parts.pop_back();
  }
  const std::string_view last = parts.back();
  bool all_digits = !last.empty();
  for (char c : last) all_digits = all_digits && c >= '0' && c <= '9';
  // The digit test also catches "08", which parse_ipv4_number refuses. Such a host then fails as
  // IPv4 instead of passing as a domain.
  return all_digits || parse_ipv4_number(last).has_value();
}

std::optional<std::string> parse_ipv4(std::string_view input) {
  auto parts = split_dots(input);
  if (parts.back().empty() && parts.size() > 1) parts.pop_back();
  if (parts.size() > 4) return std::nullopt;
  std::vector<std::uint64_t> numbers;
  for (auto part : parts) {
    auto number = parse_ipv4_number(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255) return std::nullopt;
  }
  // The last number fills the bytes that the earlier ones leave. With two parts the limit is 2^24,
  // so "127.1" becomes 127.0.0.1.
  const std::uint64_t limit = std::uint64_t{1} << (8 * (5 - numbers.size()));
  if (numbers.back() >= limit) return std::nullopt;
  std::uint64_t address = numbers.back();
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) address += numbers[i] << (8 * (3 - i));
  return std::to_string((address >> 24) & 0xFF) + "." + std::to_string((address >> 16) & 0xFF) + "." +
         std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::array<std::uint16_t, 8>> parse_ipv6_pieces(std::string_view in) {
  std::array<std::uint16_t, 8> address{};
  std::size_t piece = 0;
  std::optional<std::size_t> compress;
  std::size_t p = 0;
  // Reading past the end gives a null character, so lookahead needs no bounds test of its own.
  const auto at = [&](std::size_t i) { return i < in.size() ? in[i] : '\0'; };
  const auto end = [&] { return p >= in.size(); };
  if (at(p) == ':') {
    if (at(p + 1) != ':') return std::nullopt;
    p += 2;
    // The "::" counts as one zero piece at first, and compress is the index just after it.
    compress = ++piece;
  }
  while (!end()) {
    if (piece == 8) return std::nullopt;
    if (at(p) == ':') {
      if (compress) return std::nullopt;
      ++p;
      compress = ++piece;
      continue;
    }
    unsigned value = 0;
    std::size_t length = 0;
    while (length < 4 && !end() && hex_value(at(p)) >= 0) {
      value = value * 16 + static_cast<unsigned>(hex_value(at(p)));
      ++p;
      ++length;
    }
    if (!end() && at(p) == '.') {
      if (length == 0) return std::nullopt;
      // These characters were read as hex digits, so go back and read them again as decimal.
      p -= length;
      // The embedded IPv4 address fills two pieces, so it can start at piece 6 at the latest.
      if (piece > 6) return std::nullopt;
      int numbers_seen = 0;
      while (!end()) {
        std::optional<unsigned> ipv4_piece;
        if (numbers_seen > 0) {
          if (at(p) == '.' && numbers_seen < 4) ++p;
          else return std::nullopt;
        }
        if (end() || !is_digit(at(p))) return std::nullopt;
        while (!end() && is_digit(at(p))) {
          const unsigned number = static_cast<unsigned>(at(p) - '0');
          if (!ipv4_piece) ipv4_piece = number;
          else if (*ipv4_piece == 0) return std::nullopt;
          else ipv4_piece = *ipv4_piece * 10 + number;
          if (*ipv4_piece > 255) return std::nullopt;
          ++p;
        }
        // Two decimal numbers share one piece: 192.168 gives 192 * 256 + 168, which is 0xC0A8.
        address[piece] = static_cast<std::uint16_t>(address[piece] * 0x100 + *ipv4_piece);
        ++numbers_seen;
        if (numbers_seen == 2 || numbers_seen == 4) ++piece;
      }
      if (numbers_seen != 4) return std::nullopt;
      break;
    }
    if (!end() && at(p) == ':') {
      ++p;
      // A single colon may not end the address. In "1::" the second colon is still ahead here, and
      // the next pass reads it as the compression.
      if (end()) return std::nullopt;
    } else if (!end()) {
      return std::nullopt;
    }
    address[piece++] = static_cast<std::uint16_t>(value);
  }
  if (compress) {
    // Moves the pieces read after "::" to the end, last one first. For "::1", compress is 1 and
    // piece is 2, so one swap puts the 1 into address[7] and a zero into address[1].
    std::size_t swaps = piece - *compress;
    piece = 7;
    while (piece != 0 && swaps > 0) {
      std::swap(address[piece], address[*compress + swaps - 1]);
      --piece;
      --swaps;
    }
  } else if (piece != 8) {
    return std::nullopt;
  }
  return address;
}

std::string serialize_ipv6(const std::array<std::uint16_t, 8>& address) {
  // The first longest run of two or more zero pieces becomes "::".
  std::optional<std::size_t> compress;
  std::size_t best = 1;
  for (std::size_t i = 0; i < 8;) {
    std::size_t j = i;
    while (j < 8 && address[j] == 0) ++j;
    if (j - i > best) {
      best = j - i;
      compress = i;
    }
    i = j == i ? i + 1 : j;
  }
  std::string out = "[";
  static const char* digits = "0123456789abcdef";
  for (std::size_t i = 0; i < 8; ++i) {
    if (compress && i == *compress) {
      // A piece before the run has already written its own colon, so one more completes "::", as
      // in "[1::1]". At the start there is none yet.
      out += i == 0 ? "::" : ":";
      i += best - 1;
      continue;
    }
    std::string piece;
    unsigned value = address[i];
    do {
      piece.insert(piece.begin(), digits[value % 16]);
      value /= 16;
    } while (value != 0);
    out += piece;
    if (i != 7) out += ':';
  }
  return out + "]";
}

std::optional<std::string> domain_to_ascii(const std::string& domain) {
  bool ascii = true;
  for (unsigned char c : domain) ascii = ascii && c < 0x80;
  std::string result;
  bool punycode_label = false;
  for (auto label : split_dots(domain)) {
    punycode_label = punycode_label || (label.size() >= 4 && (label[0] | 0x20) == 'x' &&
                                        (label[1] | 0x20) == 'n' && label[2] == '-' && label[3] == '-');
  }
  // ASCII names are only lower-cased here. A label that starts with "xn--", in either case, sends
  // the whole name through libidn2 instead.
  if (ascii && !punycode_label) {
    result = domain;
    for (char& c : result) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
  } else {
    char* out = nullptr;
    const int rc = idn2_to_ascii_8z(domain.c_str(), &out, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL);
    // libidn2 allocates the text, so it is released with idn2_free on the failing path as well.
    std::unique_ptr<char, decltype(&idn2_free)> owned(out, &idn2_free);
    if (rc != IDN2_OK || !out) return std::nullopt;
    result = out;
  }
  if (result.empty()) return std::nullopt;
  // The check runs on decoded and mapped text, so a slash written as %2F is refused too.
  for (unsigned char c : result) {
    if (is_forbidden_domain(c)) return std::nullopt;
  }
  return result;
}

}  // namespace

std::optional<std::string> parse_host(std::string_view input, bool is_opaque) {
  if (!input.empty() && input.front() == '[') {
    if (input.size() < 2 || input.back() != ']') return std::nullopt;
    auto pieces = parse_ipv6_pieces(input.substr(1, input.size() - 2));
    if (!pieces) return std::nullopt;
    return serialize_ipv6(*pieces);
  }
  if (is_opaque) {
    for (unsigned char c : input) {
      if (is_forbidden_host(c)) return std::nullopt;
    }
    // An opaque host is not decoded, and an empty one gives empty text, while an empty domain
    // fails.
    return percent_encode(input, EncodeSet::C0Control);
  }
  const std::string domain = percent_decode(input);
  if (!utf8::is_valid(domain)) return std::nullopt;
  auto ascii = domain_to_ascii(domain);
  if (!ascii) return std::nullopt;
  if (ends_in_a_number(*ascii)) return parse_ipv4(*ascii);
  return ascii;
}

}  // namespace url::detail
