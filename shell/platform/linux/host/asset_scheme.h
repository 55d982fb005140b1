#pragma once
// Serves the embedded web app under the fixed local origin (quorvelant://localhost).

#include <webkit2/webkit2.h>

#include "embedded_assets.h"

namespace host::gtk {

// Registers the scheme on the context; the table must outlive it. UI thread.
void register_asset_scheme(WebKitWebContext* context, const context::EmbeddedAssetTable& table);

}  // namespace host::gtk
