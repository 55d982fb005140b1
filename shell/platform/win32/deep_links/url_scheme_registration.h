#pragma once
// Registers a URL scheme for the current user, so that opening such a URL starts the
// program with the URL as its single argument:
//   HKCU\Software\Classes\<scheme>                     (default) "URL:<identifier> protocol",
//                                                      "URL Protocol" ""
//   HKCU\Software\Classes\<scheme>\DefaultIcon         (default) "<program>,0"
//   HKCU\Software\Classes\<scheme>\shell\open\command  (default) "\"<program>\" \"%1\""
// Thread: any; every call rewrites the same values.

#include <string>
#include <string_view>

#include "core/result/result.hpp"

namespace deep_links {

// The failure names the key and the Windows error code.
core::Status register_url_scheme(std::string_view scheme, std::string_view identifier,
                                 const std::wstring& program_path);

}  // namespace deep_links
