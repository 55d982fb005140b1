#pragma once
// The permission grants and URL scopes as resolved for the desktop build.

#include <vector>

#include "application_context.h"

namespace context {

std::vector<Grant> desktop_grants();
Scopes desktop_scopes();

}  // namespace context
