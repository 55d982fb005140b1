// The three hooks the host calls, over the process-wide services.
#include "lib/app_hooks.h"

#include <algorithm>
#include <thread>

#include "lib/deep_links/deep_link.h"
#include "lib/dispatch/dispatcher.h"
#include "lib/notifications/notifier.h"
#include "lib/notifications/pending_notifications.h"
#include "lib/setup/elevated_update.h"
#include "lib/setup/setup_app.h"
#include "token_manager/token_store.h"

namespace lib {
namespace {

// Created on first use and never destroyed: workers may still be settling
// calls when the event loop ends the process.
struct ProcessServices {
  token_manager::TokenCache token_cache;
  std::unique_ptr<token_manager::CredentialStore> credentials = token_manager::make_platform_credential_store();
  token_manager::TokenStore tokens{token_cache, *credentials};
  notifications::PendingNotificationStore::Storage pending_storage;
  notifications::PendingNotificationStore pending{pending_storage};
  std::unique_ptr<notifications::Notifier> notifier = notifications::make_platform_notifier();
  context::PackageInfo package;  // set by the setup step, read on the UI thread
  dispatch::Services services{&tokens, &pending, notifier.get(), [this] { return package; }};
  dispatch::CommandTable table = dispatch::make_command_table();
  runtime::WorkerPool pool{std::max(4u, std::thread::hardware_concurrency())};
};

ProcessServices& process_services() {
  static auto* services = new ProcessServices();
  return *services;
}

}  // namespace

host::OpResult setup_app(host::AppHandle& app, const context::ApplicationContext& ctx) {
  process_services().package = ctx.package;
  return setup::setup_app(app, ctx.package, setup::run_elevated_update);
}

void invoke_handler(host::AppHandle& app, const host::InvokeRequest& request, host::ReplyPtr reply) {
  auto& process = process_services();
  dispatch::dispatch(process.table, {app, process.services}, request, std::move(reply), process.pool);
}

void on_second_instance(host::AppHandle& app, const std::vector<std::string>& args, const std::string& cwd) {
  deep_links::handle_second_instance(app, args, cwd);
}

}  // namespace lib
