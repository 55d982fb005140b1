#pragma once
// Where every call from a page's bridge goes. "plugin:<id>|<op>" names are checked
// against the grants for the calling window and page, then run by that plugin; any
// other name is a program command and goes to the program's dispatcher, from any page
// the window's grants cover (never from a third-party page in a window without grants).
// The arguments are looked at only once the call is granted.

#include <string>

#include <nlohmann/json.hpp>

#include "application_context.h"
#include "host/command.h"
#include "host/plugin.h"

namespace host {

struct BridgeCall {
  std::string window_label;
  std::string page_url;
  std::string command;
  nlohmann::json args = nlohmann::json::object();
};

class BridgeRouter {
 public:
  // Borrows everything; they outlive the router.
  BridgeRouter(const context::ApplicationContext& ctx, const PluginList& plugins,
               const InvokeHandler& handler)
      : ctx_(ctx), plugins_(plugins), handler_(handler) {}

  // UI thread. Settles the reply exactly once, now or later.
  void route(AppHandle& app, BridgeCall call, ReplyPtr reply) const;

 private:
  void route_operation(AppHandle& app, BridgeCall& call, ReplyPtr reply) const;
  void route_command(AppHandle& app, BridgeCall& call, ReplyPtr reply) const;

  const context::ApplicationContext& ctx_;
  const PluginList& plugins_;
  const InvokeHandler& handler_;
};

}  // namespace host
