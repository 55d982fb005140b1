/*
 * Offers a "fetch" operation that sends HTTP requests through libcurl and replies with status,
 * headers and body. The URL and headers are checked before a detached thread is started, and
 * perform then does the blocking work there and settles the reply. start() sets up the cookie
 * share and the file path that perform uses, so it comes before the first fetch. One mutex guards
 * the cookies in memory and another the file they are written to.
 */
#include "plugins/http_plugin.h"

#include <curl/curl.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include "host/json_args.h"
#include "host/permissions.h"

namespace plugins {
namespace {

using host::AppHandle;
using host::optional_arg;
using host::Plugin;
using host::PluginCall;
using host::ReplyPtr;
using host::required_arg;
using nlohmann::json;

// Holds its own copies of the arguments, so the worker thread does not depend on the call.
struct FetchRequest {
  std::string url;
  std::string method;
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> body;
};

// Headers arrive as an object or as a list of [name, value] pairs.
std::vector<std::pair<std::string, std::string>> read_headers(const json& args) {
  std::vector<std::pair<std::string, std::string>> headers;
  const auto found = args.find("headers");
  if (found == args.end() || found->is_null()) return headers;
  if (found->is_object()) {
    for (const auto& [name, value] : found->items()) headers.emplace_back(name, value.get<std::string>());
  } else {
    for (const auto& pair : *found)
      headers.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
  }
  return headers;
}

// A line break would end the header early and let the rest of the text pass as another header.
bool header_is_safe(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

size_t append_body(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  // libcurl takes any other count as a write error and aborts the transfer. It may deliver the
  // body in many pieces, hence the appending.
  return size * count;
}

struct ResponseHead {
  std::string status_text;
  json headers = json::object();
};

std::string trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(" \t"));
  // If only blanks are left, the search gives npos, and npos + 1 wraps to 0, so the text becomes
  // empty.
  text.erase(text.find_last_not_of("\r\n \t") + 1);
  return text;
}

size_t append_header(char* data, size_t size, size_t count, void* out) {
  auto& head = *static_cast<ResponseHead*>(out);
  std::string line(data, size * count);
  if (line.starts_with("HTTP/")) {
    // A new response (after 100-continue): "HTTP/1.1 404 Not Found"; HTTP/2 has no reason.
    head = ResponseHead{};
    // Finds the space after the status code, which is index 12 in "HTTP/1.1 404 Not Found".
    const auto code_end = line.find(' ', line.find(' ') + 1);
    if (code_end != std::string::npos) head.status_text = trimmed(line.substr(code_end + 1));
  } else if (const auto colon = line.find(':'); colon != std::string::npos) {
    // Only the first colon splits the line, so a value such as a URL keeps its own. The blank line
    // that ends the headers has no colon and is skipped.
    head.headers[line.substr(0, colon)] = trimmed(line.substr(colon + 1));
  }
  return size * count;
}

class HttpPlugin : public Plugin {
 public:
  HttpPlugin() : Plugin("http") {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    add_operation("fetch", [this](const PluginCall& call, ReplyPtr reply) {
      FetchRequest request{required_arg<std::string>(call.args, "url"),
                           optional_arg<std::string>(call.args, "method").value_or("GET"),
                           read_headers(call.args), optional_arg<std::string>(call.args, "body")};
      const auto allowed = host::check_fetch_url(call.app.context().scopes, request.url);
      if (!allowed.ok) {
        reply->reject(allowed.error);
        return;
      }
      for (const auto& [name, value] : request.headers) {
        if (!header_is_safe(name) || !header_is_safe(value)) {
          reply->reject("invalid header " + name);
          return;
        }
      }
      // A transfer can block for up to the timeout set in perform, so it gets its own thread.
      // Request and reply are moved in, and nothing refers to call once the operation has
      // returned.
      std::thread([this, request = std::move(request), reply = std::move(reply)] {
        perform(request, reply);
      }).detach();
    });
  }

  ~HttpPlugin() override {
    // The share is null when start() has not run.
    if (share_ != nullptr) curl_share_cleanup(share_);
  }

  // Requests share one cookie store, loaded once from the file and written back after
  // every request.
  void start(AppHandle& app) override {
    const auto folder = app.local_data_dir();
    std::filesystem::create_directories(folder);
    cookie_file_ = (folder / ".cookies").string();
    share_ = curl_share_init();
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    // Requests on several threads use the share, and libcurl calls these around its accesses. They
    // are set before a handle attaches, since libcurl refuses to change a share in use.
    curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &lock_share);
    curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &unlock_share);
    curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
    // A temporary handle fills the share: COOKIEFILE names the file and RELOAD reads it at once.
    // The cookies belong to the share and outlive the handle.
    CURL* loader = curl_easy_init();
    curl_easy_setopt(loader, CURLOPT_SHARE, share_);
    curl_easy_setopt(loader, CURLOPT_COOKIEFILE, cookie_file_.c_str());
    curl_easy_setopt(loader, CURLOPT_COOKIELIST, "RELOAD");
    curl_easy_cleanup(loader);
  }

 private:
  void perform(const FetchRequest& request, const ReplyPtr& reply) {
    CURL* curl = curl_easy_init();
    std::string body;
    ResponseHead head;
    curl_slist* header_list = nullptr;
    for (const auto& [name, value] : request.headers) {
      header_list = curl_slist_append(header_list, (name + ": " + value).c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // Redirects are not followed: the next hop could leave the allow-list.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, header_list);
    if (request.body) {
      // The explicit size lets a body contain null bytes. libcurl does not copy the data, so
      // request must live until the transfer is over.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &append_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &append_header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &head);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    curl_easy_setopt(curl, CURLOPT_SHARE, share_);
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");  // the shared store, not the file again
    const CURLcode result = curl_easy_perform(curl);
    // Stays 0 when no response arrived.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    {
      // FLUSH writes the cookies to the jar file immediately, so requests that finish together
      // take turns here. This also happens after a failed transfer.
      std::lock_guard file_lock(file_mutex_);
      curl_easy_setopt(curl, CURLOPT_COOKIEJAR, cookie_file_.c_str());
      curl_easy_setopt(curl, CURLOPT_COOKIELIST, "FLUSH");
      curl_easy_setopt(curl, CURLOPT_COOKIEJAR, nullptr);  // or cleanup writes it again, unlocked
    }
    curl_easy_cleanup(curl);
    // libcurl uses the list without copying it, so it is freed only after the handle is gone.
    curl_slist_free_all(header_list);
    // Only a failed transfer rejects. A response with an error status such as 404 still resolves,
    // and the caller reads the status.
    if (result != CURLE_OK) {
      reply->reject(std::string("error sending request for url (") + request.url +
                    "): " + curl_easy_strerror(result));
      return;
    }
    reply->resolve(
        {{"status", status}, {"statusText", head.status_text}, {"headers", head.headers}, {"body", body}});
  }

  // The last argument is the plugin pointer that start() stored as CURLSHOPT_USERDATA.
  static void lock_share(CURL*, curl_lock_data, curl_lock_access, void* self) {
    static_cast<HttpPlugin*>(self)->share_mutex_.lock();
  }
  static void unlock_share(CURL*, curl_lock_data, void* self) {
    static_cast<HttpPlugin*>(self)->share_mutex_.unlock();
  }

  std::string cookie_file_;
  CURLSH* share_ = nullptr;
  std::recursive_mutex share_mutex_;  // the shared cookie store
  std::mutex file_mutex_;             // the cookie file
};

}  // namespace

std::unique_ptr<host::Plugin> make_http_plugin() { return std::make_unique<HttpPlugin>(); }

}  // namespace plugins
