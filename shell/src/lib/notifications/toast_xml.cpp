/*
 * Builds the toast document by joining strings, so escaping title and body is what keeps their
 * characters from being read as markup.
 */
#include "lib/notifications/toast_xml.h"

namespace notifications {

std::string escape_xml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the input, so the ampersand of an inserted entity is not escaped again: a<b
  // becomes a&lt;b.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      case '\n': out += "&#10;"; break;
      // An XML parser would turn a raw carriage return into a line feed; the reference preserves
      // it.
      case '\r': out += "&#13;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string build_toast_xml(std::string_view title, std::string_view body, unsigned os_major_version) {
  const char* binding = os_major_version >= 7 ? "ToastGeneric" : "ToastText04";
  return std::string("<toast duration=\"short\"><visual><binding template=\"") + binding + "\">" +
         "<text id=\"1\">" + escape_xml(title) + "</text>" + "<text id=\"2\">" + escape_xml(body) + "</text>" +
         "</binding></visual></toast>";
}

}  // namespace notifications
