#pragma once
// One call from a page to the program's own commands (not the framework's operations).

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace host {

class AppHandle;

struct InvokeRequest {
  std::string command;
  nlohmann::json args = nlohmann::json::object();
  std::string window_label;
  std::string page_url;
};

// Settles one call exactly once; later calls are ignored. Any thread: the host
// hands the answer to the page on the UI thread.
class Reply {
 public:
  virtual ~Reply() = default;
  virtual void resolve(nlohmann::json value) = 0;
  virtual void reject(std::string error) = 0;
  // A result already written as compact JSON text, for results whose member
  // order matters to the page. The default reads it back into resolve().
  virtual void resolve_json_text(const std::string& json_text) { resolve(nlohmann::json::parse(json_text)); }
};
using ReplyPtr = std::shared_ptr<Reply>;

// The program's dispatcher. Called on the UI thread; must not block it.
using InvokeHandler = std::function<void(AppHandle&, const InvokeRequest&, ReplyPtr)>;

}  // namespace host
