/*
 * Lets tests run the shell without a window system, notification service or keyring: each fake
 * answers from public fields that a test can set and keeps what it was given for later checks.
 * FakeApp owns the call log and passes a reference to its window and deep-link plugin, so their
 * entries interleave in call order. Registered handlers are only stored; a test calls them itself
 * to play the user or the system. The credential store, notifier and reply keep their own records
 * outside the log, and the store and reply lock a mutex so that worker threads can call them.
 */
#pragma once
// Fakes of the host and platform interfaces. Every operation is recorded in
// one shared call log so tests can check order across objects.

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/app_handle.h"
#include "host/command.h"
#include "host/deep_link.h"
#include "lib/notifications/notifier.h"
#include "token_manager/credential_store.h"

namespace fakes {

using CallLog = std::vector<std::string>;

class FakeWindow : public host::WindowHandle {
 public:
  FakeWindow(std::string label, CallLog& log) : label_(std::move(label)), log_(log) {}
  std::string label() const override { return label_; }
  // The flag changes before the result is chosen, so a show() that reports failure still leaves
  // visible true; hide() likewise leaves it false.
  host::OpResult show() override { visible = true; return record("show"); }
  host::OpResult hide() override { visible = false; return record("hide"); }
  host::OpResult unminimize() override { return record("unminimize"); }
  host::OpResult set_focus() override { return record("set_focus"); }
  host::OpResult set_title(const std::string& text) override {
    title = text;
    return record("set_title " + text);
  }
  // Fills in the answer even when it reports failure, and writes nothing to the log, so asking for
  // visibility doesn't disturb order checks.
  host::OpResult is_visible(bool& answer) const override {
    answer = visible;
    return fail_everything ? host::OpResult::failure("window gone") : host::OpResult::success();
  }
  void on_close_requested(std::function<bool()> handler) override {
    log_.push_back("on_close_requested");
    close_handler = std::move(handler);
  }

  bool visible = true;
  bool fail_everything = false;
  std::string title;
  std::function<bool()> close_handler;

 private:
  // Logs first and decides second: a call that fails is in the log as well.
  host::OpResult record(const std::string& what) {
    log_.push_back(what);
    return fail_everything ? host::OpResult::failure("window gone") : host::OpResult::success();
  }
  std::string label_;
  CallLog& log_;
};

class FakeDeepLinkPlugin : public host::DeepLinkPlugin {
 public:
  explicit FakeDeepLinkPlugin(CallLog& log) : log_(log) {}
  void on_open_url(std::function<void(const std::vector<std::string>&)> handler) override {
    log_.push_back("on_open_url");
    listener = std::move(handler);
  }
  host::OpResult register_all() override {
    log_.push_back("register_all");
    return registration;
  }

  std::function<void(const std::vector<std::string>&)> listener;
  host::OpResult registration = host::OpResult::success();

 private:
  CallLog& log_;
};

struct EmittedEvent {
  std::string event;
  nlohmann::json payload;
};

class FakeApp : public host::AppHandle {
 public:
  explicit FakeApp(std::vector<std::string> arguments = {"/usr/bin/quorvelant"}, bool with_main_window = true)
      : plugin(log), args_(std::move(arguments)) {
    if (with_main_window) main = std::make_unique<FakeWindow>("main", log);
  }
  host::WindowHandle* window(std::string_view label) override {
    return main && label == "main" ? main.get() : nullptr;
  }
  // The log names the event here but the window in emit_to: emit("x", ...) adds "emit x", while
  // emit_to("main", "x", ...) adds "emit_to main".
  void emit(std::string_view event, const nlohmann::json& payload) override {
    log.push_back("emit " + std::string(event));
    events.push_back({std::string(event), payload});
  }
  void emit_to(std::string_view label, std::string_view event, const nlohmann::json& payload) override {
    log.push_back("emit_to " + std::string(label));
    events.push_back({std::string(event), payload});
  }
  // Runs the function at once on the calling thread, so its effects are visible when this returns
  // and nothing is queued.
  void post_to_ui(std::function<void()> fn) override { fn(); }
  // Returns to the caller instead of ending the process, so code after the call still runs in a
  // test.
  void exit(int code) override {
    log.push_back("exit " + std::to_string(code));
    exit_code = code;
  }
  host::OpResult create_tray(host::TraySpec spec) override {
    log.push_back("create_tray");
    tray = std::move(spec);
    return tray_result;
  }
  host::DeepLinkPlugin* deep_link() override { return with_plugin ? &plugin : nullptr; }
  const std::vector<std::string>& args() const override { return args_; }
  const context::ApplicationContext& context() const override { return ctx; }
  std::filesystem::path local_data_dir() const override { return {}; }

  // Must stay declared before main and plugin, which hold references to it: members are built in
  // this order and destroyed in reverse.
  CallLog log;
  context::ApplicationContext ctx;
  std::unique_ptr<FakeWindow> main;
  FakeDeepLinkPlugin plugin;
  bool with_plugin = true;
  std::vector<EmittedEvent> events;
  std::optional<host::TraySpec> tray;
  host::OpResult tray_result = host::OpResult::success();
  std::optional<int> exit_code;

 private:
  std::vector<std::string> args_;
};

// One settled call: the resolved JSON text or the rejection text.
struct Settled {
  bool resolved = false;
  std::string text;
  // Taken when the value is built inside resolve or reject, so it names the thread that settled
  // the call, not the one that waits.
  std::thread::id thread = std::this_thread::get_id();
};

class FakeReply : public host::Reply {
 public:
  void resolve(nlohmann::json value) override { settle({true, value.dump()}); }
  void resolve_json_text(const std::string& text) override { settle({true, text}); }
  void reject(std::string error) override { settle({false, std::move(error)}); }
  // Waits for the settlement (async commands settle on a worker).
  Settled wait() { return future_.get(); }

 private:
  // The first settlement wins and later ones are dropped; without the check a second set_value
  // would throw std::future_error.
  void settle(Settled outcome) {
    std::lock_guard lock(mutex_);
    if (settled_) return;
    settled_ = true;
    promise_.set_value(std::move(outcome));
  }
  std::mutex mutex_;
  bool settled_ = false;
  std::promise<Settled> promise_;
  // Must follow promise_, from which it is initialised. wait() consumes it, so call wait() once
  // per reply.
  std::future<Settled> future_ = promise_.get_future();
};

// An in-memory credential store that can be told to fail.
class FakeCredentialStore : public token_manager::CredentialStore {
 public:
  std::optional<token_manager::CredentialError> write(const token_manager::CredentialEntry& entry,
                                                      std::string_view secret) override {
    std::lock_guard lock(mutex_);
    ++writes;
    // The attempt is counted before this check, so writes includes failed ones; items stays
    // untouched then.
    if (failure) return failure;
    items[entry.target] = std::string(secret);
    return std::nullopt;
  }
  std::variant<std::string, token_manager::CredentialError> read(const token_manager::CredentialEntry& entry) override {
    // Runs before the lock is taken, so the hook can itself call write or remove on this store
    // without deadlock, and this read sees the change.
    if (on_read) on_read();
    std::lock_guard lock(mutex_);
    ++reads;
    if (failure) return *failure;
    auto found = items.find(entry.target);
    if (found == items.end()) return token_manager::CredentialError::no_entry();
    return found->second;
  }
  std::optional<token_manager::CredentialError> remove(const token_manager::CredentialEntry& entry) override {
    std::lock_guard lock(mutex_);
    if (failure) return failure;
    if (items.erase(entry.target) == 0) return token_manager::CredentialError::no_entry();
    return std::nullopt;
  }

  std::map<std::string, std::string> items;
  std::optional<token_manager::CredentialError> failure;
  std::function<void()> on_read;
  int reads = 0;
  int writes = 0;

 private:
  std::mutex mutex_;
};

class FakeNotifier : public notifications::Notifier {
 public:
  std::optional<std::string> show(const std::string& title, const std::string& body) override {
    shown.push_back(title + "|" + body);
    return failure;
  }
  std::vector<std::string> shown;
  std::optional<std::string> failure;
};

// The texts of the lines a block printed to standard output, each after its time and level.
std::vector<std::string> split_lines(const std::string& text);

}  // namespace fakes
