/*
 * Answers WebKit's requests for the program's own scheme from the embedded asset table.
 * Registration loads the env config override once and hands it, with the table, to on_request as
 * user data. on_request checks the origin, cuts it off to get a path, fetches the asset and
 * finishes the request with a stream or an error. Every path through it finishes the request
 * exactly once.
 */
#include "asset_scheme.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/gobject/gobject_ptr.hpp"
#include "host/asset_protocol.h"
#include "host/env_config_override.h"
#include "host/local_origin.h"
#include "startup_marks.h"

namespace host::gtk {
namespace {

GQuark error_domain() { return g_quark_from_static_string("quorvelant-asset-scheme"); }

void finish_with_error(WebKitURISchemeRequest* request, int code, const std::string& text) {
  gobject::ErrorPtr error(g_error_new_literal(error_domain(), code, text.c_str()));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

struct SchemeData {
  const context::EmbeddedAssetTable& table;
  std::optional<std::string> env_config;
};

void on_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto& scheme = *static_cast<const SchemeData*>(data);
  const std::string uri = webkit_uri_scheme_request_get_uri(request);
  // Only the one local origin exists; any other host under our scheme is refused.
  if (!is_local_page(uri)) {
    finish_with_error(request, 1, "unknown address " + uri);
    return;
  }
  const std::string_view path = std::string_view(uri).substr(kLocalOrigin.size());
  startup_mark("request ", path);
  auto response = serve_asset(scheme.table, path.empty() ? std::string_view("/") : path);
  if (!response) {
    finish_with_error(request, 2, "the embedded web app has no entry page");
    return;
  }
  // Compared with the path in the response, not the requested one. The swap comes before the size
  // is taken, so the length fits the replaced body.
  if (scheme.env_config && response->path == kEnvConfigPath) response->body = *scheme.env_config;
  // The bytes wrap this string without copying it. It lives on the heap because WebKit may read
  // the stream after this function returns; dropping the last reference to the bytes deletes it.
  auto* body = new std::string(std::move(response->body));
  const auto size = static_cast<gint64>(body->size());
  const gobject::BytesPtr bytes(g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer b) { delete static_cast<std::string*>(b); }, body));
  auto stream = gobject::adopt(g_memory_input_stream_new_from_bytes(bytes.get()));
  auto scheme_response = gobject::adopt(webkit_uri_scheme_response_new(stream.get(), size));
  webkit_uri_scheme_response_set_content_type(scheme_response.get(), response->mime_type.c_str());
  webkit_uri_scheme_response_set_status(scheme_response.get(), 200, nullptr);
  webkit_uri_scheme_request_finish_with_response(request, scheme_response.get());
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, const context::EmbeddedAssetTable& table) {
  const std::string scheme(kLocalScheme);
  auto env_config = load_env_config_override(std::getenv(std::string(kEnvConfigVariable).c_str()));
  if (!env_config.line.empty()) {
    std::printf("%s\n", env_config.line.c_str());
    // Shows the line at once even when stdout is a buffered pipe.
    std::fflush(stdout);
  }
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), on_request,
                                         new SchemeData{table, std::move(env_config.script)},
                                         [](gpointer data) { delete static_cast<SchemeData*>(data); });
  auto* security = webkit_web_context_get_security_manager(context);
  // Secure keeps WebKit from treating the scheme as mixed content on an https page; CORS-enabled
  // lets pages make cross-origin requests to it.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace host::gtk
