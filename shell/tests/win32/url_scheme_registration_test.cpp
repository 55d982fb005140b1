// The URL scheme registration under Wine: the values as the registry holds them, written
// again on every start without change.
#include <windows.h>

#include <cstdio>
#include <string>

#include "url_scheme_registration.h"
#include "check_table.h"

namespace {

using check_table::check;

// The string value, or "<missing>".
std::wstring read_value(const wchar_t* key, const wchar_t* name) {
  wchar_t buffer[1024] = {};
  DWORD size = sizeof buffer;
  // The size goes in as bytes, 2,048 for 1,024 characters, and a null name selects the key's
  // default value. A value of another type, or one too long for the buffer, also comes back as
  // "<missing>".
  if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS) {
    return L"<missing>";
  }
  return buffer;
}

}  // namespace

int main() {
  const std::wstring program = L"C:\\Program Files\\Jexa Helpdesk\\quorvelant.exe";
  // The second pass registers over the values of the first; the checks after the loop therefore
  // see what a repeated start leaves behind.
  for (int start = 1; start <= 2; ++start) {
    const auto registered = deep_links::register_url_scheme("quorvelant-app", "com.jexa.quorvelant", program);
    check(registered.ok(), "registration succeeds at start " + std::to_string(start));
  }
  check(read_value(L"Software\\Classes\\quorvelant-app", nullptr) == L"URL:com.jexa.quorvelant protocol",
        "the scheme's default value names the application");
  // An absent value would read as "<missing>", so empty here proves that the value exists.
  check(read_value(L"Software\\Classes\\quorvelant-app", L"URL Protocol").empty(), "\"URL Protocol\" is empty");
  check(read_value(L"Software\\Classes\\quorvelant-app\\DefaultIcon", nullptr) == program + L",0",
        "the icon is the program's first");
  // The quotes keep the path, which contains spaces, together as one word of the command line.
  check(read_value(L"Software\\Classes\\quorvelant-app\\shell\\open\\command", nullptr) ==
            L"\"C:\\Program Files\\Jexa Helpdesk\\quorvelant.exe\" \"%1\"",
        "the command passes the URL as the single argument");
  return check_table::report();
}
