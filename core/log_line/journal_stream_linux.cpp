/*
 * Tells whether a stream is the systemd journal by comparing the device and inode in the given
 * text with those fstat reports for the stream's descriptor.
 */
#include <sys/stat.h>

#include <cinttypes>
#include <cstdio>

#include "core/log_line/log_line.hpp"

namespace log_line {

bool is_journal_stream(std::FILE* stream, const char* journal_stream) {
  if (journal_stream == nullptr || stream == nullptr) return false;
  std::uintmax_t device = 0;
  std::uintmax_t inode = 0;
  // Both numbers must parse: "12" yields one and is refused.
  if (std::sscanf(journal_stream, "%" SCNuMAX ":%" SCNuMAX, &device, &inode) != 2) return false;
  struct stat info {};
  if (::fstat(::fileno(stream), &info) != 0) return false;
  return static_cast<std::uintmax_t>(info.st_dev) == device &&
         static_cast<std::uintmax_t>(info.st_ino) == inode;
}

}  // namespace log_line
