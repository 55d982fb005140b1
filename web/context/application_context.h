#pragma once
// The built-in configuration of the desktop program. Built once at start by
// build_application_context(); nothing changes it afterwards.

#include <string>

namespace context {

struct PackageInfo {
  std::string product_name;  // "Jexa Helpdesk"
  std::string version;       // "0.3.17"
  std::string identifier;    // "com.jexa.quorvelant"
};

struct ApplicationContext {
  PackageInfo package;
  // Windows, capabilities, grants, scopes, plugin settings and embedded files
  // are added by the context module.
};

ApplicationContext build_application_context();

}  // namespace context
