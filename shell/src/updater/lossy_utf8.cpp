#include "updater/lossy_utf8.h"

#include "core/utf8/utf8.hpp"

namespace updater {

std::string lossy_utf8(std::string_view bytes) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    // The longest valid sequence (1 to 4 bytes) that starts here, if any.
    std::size_t length = 0;
    for (std::size_t n = 1; n <= 4 && i + n <= bytes.size(); ++n) {
      if (utf8::is_valid(bytes.substr(i, n))) {
        length = n;
        break;
      }
    }
    if (length == 0) {
      text += kReplacement;
      // A broken sequence is replaced once, up to the next possible lead byte.
      ++i;
      while (i < bytes.size() && (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80) ++i;
      continue;
    }
    text.append(bytes.substr(i, length));
    i += length;
  }
  return text;
}

}  // namespace updater
