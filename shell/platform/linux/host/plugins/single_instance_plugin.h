#pragma once
// One running instance: GtkApplication hands a second start's argument list and working
// directory to the first instance's UI thread; the second process then ends.

#include "linux_plugins.h"

namespace host::gtk {

class SingleInstancePlugin : public Plugin {
 public:
  explicit SingleInstancePlugin(SecondInstanceCallback callback)
      : Plugin("single-instance"), callback_(std::move(callback)) {}

  // UI thread of the first instance. The deep-link plugin sees the arguments first.
  void second_start(AppHandle& app, const std::vector<std::string>& args, const std::string& cwd);

 private:
  SecondInstanceCallback callback_;
};

}  // namespace host::gtk
