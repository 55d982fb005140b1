#pragma once
// What the program registers with the host: the setup step, the command
// dispatcher and the second-instance callback.

#include <string>
#include <vector>

#include "application_context.h"
#include "host/app_handle.h"
#include "host/command.h"

namespace lib {

// Runs once on the UI thread after the configured windows exist.
host::OpResult setup_app(host::AppHandle& app, const context::ApplicationContext& ctx);

// Every program command a page invokes. UI thread; never blocks it.
void invoke_handler(host::AppHandle& app, const host::InvokeRequest& request, host::ReplyPtr reply);

// A second start handed over its argument list and working directory. UI thread.
void on_second_instance(host::AppHandle& app, const std::vector<std::string>& args,
                        const std::string& cwd);

}  // namespace lib
