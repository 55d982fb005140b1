// The two link interceptors (shell, opener) and the opener's own operations.
#include <gio/gio.h>

#include <filesystem>

#include "builtin_plugins.h"
#include "core/gobject/gobject_ptr.hpp"
#include "gtk_host.h"
#include "host/json_args.h"
#include "host/permissions.h"
#include "linux_plugins.h"
#include "system_open.h"

namespace host::gtk {
namespace {

// Links with target "_blank" to the web or to mail and phone leave the app for the
// system's handler.
constexpr const char* kShellScript = R"js(
window.addEventListener("click", (event) => {
  if (event.defaultPrevented) return;
  const link = event.target instanceof Element ? event.target.closest("a[href]") : null;
  if (!link || link.target !== "_blank") return;
  const url = link.href;
  if (!/^(https?:\/\/|mailto:|tel:)/.test(url)) return;
  event.preventDefault();
  window.__QUORVELANT__.invoke("plugin:opener|open_url", { url }).catch((e) => console.error(e));
});
)js";

// Primary clicks on links to another origin that would open a new tab.
constexpr const char* kOpenerScript = R"js(
window.addEventListener("click", (event) => {
  if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
  const link = event.target instanceof Element ? event.target.closest("a[href]") : null;
  if (!link) return;
  if (!(link.target === "_blank" || event.ctrlKey || event.shiftKey)) return;
  const url = new URL(link.href, window.location.href);
  if (url.origin === window.location.origin) return;
  if (!["http:", "https:", "mailto:", "tel:"].includes(url.protocol)) return;
  event.preventDefault();
  window.__QUORVELANT__.invoke("plugin:opener|open_url", { url: url.href }).catch((e) => console.error(e));
});
)js";

// Adds no operations of its own: its script calls the opener's open_url, so links work only with
// that plugin registered too. When both scripts are in a page, the first to take a click calls
// preventDefault and the other then skips it, so a link opens once.
class ShellPlugin : public Plugin {
 public:
  ShellPlugin() : Plugin("shell") {}
  std::string page_script() const override { return kShellScript; }
};

// Maps the handler's result to the reply, an empty error text meaning success. The reply moves
// into the callback so that it lives until the result is known.
void launch_default(const std::string& uri, ReplyPtr reply) {
  open_with_default_handler(uri, [reply = std::move(reply)](std::string error) {
    if (error.empty()) {
      reply->resolve(nullptr);
    } else {
      reply->reject(error);
    }
  });
}

class OpenerPlugin : public Plugin {
 public:
  OpenerPlugin() : Plugin("opener") {
    add_operation("open_url", [](const PluginCall& call, ReplyPtr reply) {
      const auto url = required_arg<std::string>(call.args, "url");
      // The decision depends on the calling window's label as well as the URL, using the scopes
      // from the context. A refused URL is rejected with the check's own message and never reaches
      // the system handler.
      const auto allowed = check_open_url(gtk_host(call.app).context().scopes, call.window_label, url);
      if (!allowed.ok) {
        reply->reject(allowed.error);
        return;
      }
      launch_default(url, std::move(reply));
    });
    add_operation("reveal_item_in_dir", [](const PluginCall& call, ReplyPtr reply) {
      const std::filesystem::path path = required_arg<std::string>(call.args, "path");
      // A relative path is refused because it would depend on the process's working directory.
      if (!path.is_absolute() || !std::filesystem::exists(path)) {
        reply->reject("Not an existing absolute path: " + path.string());
        return;
      }
      const auto folder = gobject::adopt(g_file_new_for_path(path.parent_path().c_str()));
      const gobject::CharPtr uri(g_file_get_uri(folder.get()));
      launch_default(uri.get(), std::move(reply));
    });
  }
  std::string page_script() const override { return kOpenerScript; }
};

}  // namespace

std::unique_ptr<Plugin> make_shell_plugin() { return std::make_unique<ShellPlugin>(); }
std::unique_ptr<Plugin> make_opener_plugin() { return std::make_unique<OpenerPlugin>(); }

}  // namespace host::gtk
