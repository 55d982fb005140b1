#pragma once
// What the program registers with the host: the setup step, the command
// dispatcher and the second-instance callback.

#include <string>
#include <vector>

#include "application_context.h"
#include "host/app_handle.h"
#include "host/command.h"

namespace lib {

// Runs once on the UI thread after the configured windows exist and before
// the first invoke_handler call (get_app_version reads the product identity
// it keeps). Needs app.deep_link(): it attaches the open-URL listener and
// calls register_all(); then create_tray() and, on window "main", a close
// handler that hides it. A failure it answers must stop start-up.
host::OpResult setup_app(host::AppHandle& app, const context::ApplicationContext& ctx);

// Every program command a page invokes. UI thread; never blocks it: async
// commands settle the reply from a worker thread.
void invoke_handler(host::AppHandle& app, const host::InvokeRequest& request, host::ReplyPtr reply);

// A second start handed over its argument list and working directory. UI
// thread. The deep-link plugin sees the list first (see
// host::deep_link_of_start) and raises its open-URL event.
void on_second_instance(host::AppHandle& app, const std::vector<std::string>& args,
                        const std::string& cwd);

}  // namespace lib
