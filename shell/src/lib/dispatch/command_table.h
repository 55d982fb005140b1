#pragma once
// The program's own commands by exact name: kind, text arguments and body.

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "application_context.h"
#include "core/result/result.hpp"
#include "host/app_handle.h"

namespace notifications {
class Notifier;
class PendingNotificationStore;
}  // namespace notifications
namespace token_manager {
class TokenStore;
}  // namespace token_manager

namespace dispatch {

// Process-wide services the bodies work with; each outlives every call.
struct Services {
  token_manager::TokenStore* tokens = nullptr;
  notifications::PendingNotificationStore* pending = nullptr;
  notifications::Notifier* notifier = nullptr;
  // The configured product identity; read on the UI thread.
  std::function<context::PackageInfo()> package;
};

struct CommandContext {
  host::AppHandle& app;
  Services& services;
};

using TextArgs = std::map<std::string, std::string, std::less<>>;
// Objects keep the member order the body wrote.
using CommandResult = core::Result<nlohmann::ordered_json>;
using CommandBody = std::function<CommandResult(CommandContext&, const TextArgs&)>;

// Sync bodies run on the UI thread inside the dispatcher and must not block;
// async bodies run on the worker pool.
enum class CommandKind { Sync, Async };

struct CommandSpec {
  CommandKind kind = CommandKind::Sync;
  std::vector<std::string> text_args;  // read in this order; each must be a JSON string
  CommandBody body;
};

using CommandTable = std::unordered_map<std::string, CommandSpec>;

// All seventeen commands.
CommandTable make_command_table();

// Each command family adds its rows.
void add_app_commands(CommandTable& table);
void add_token_commands(CommandTable& table);
void add_notification_commands(CommandTable& table);
void add_updater_relay_command(CommandTable& table);

// Helpers for bodies.
CommandResult null_result();
CommandResult from_status(const core::Status& status);
CommandResult from_optional_text(const core::Result<std::optional<std::string>>& result);

}  // namespace dispatch
