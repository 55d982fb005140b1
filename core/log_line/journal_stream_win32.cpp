// Windows has no journal stream: every line takes the plain form.
#include "core/log_line/log_line.hpp"

namespace log_line {

bool is_journal_stream(std::FILE*, const char*) { return false; }

}  // namespace log_line
