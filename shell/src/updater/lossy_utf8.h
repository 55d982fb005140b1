#pragma once
// Bytes as UTF-8 text, every invalid sequence replaced by U+FFFD. Pure.

#include <string>
#include <string_view>

namespace updater {

std::string lossy_utf8(std::string_view bytes);

}  // namespace updater
