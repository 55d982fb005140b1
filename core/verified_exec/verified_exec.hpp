#pragma once
// Linux pieces for starting a downloaded installer only as the bytes that were verified:
// a private folder, an exclusively created file, a re-check of the open file, and an
// fexecve of that very handle so nothing can be swapped in between.
// Every returned handle is owned by the caller. Failures are texts in the form of
// core/os_error unless stated otherwise.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

namespace verified_exec {

struct OpenedFolder {
  int fd = -1;
  bool not_private = false;  // a link, not this user's, or writable by others
  std::string error;         // when the system refused
};

// Makes `folder` (mode 0700) if missing, its parent being there already, and opens it
// without following a link; refused unless it is this user's and no one else may write it.
OpenedFolder open_private_folder(const std::string& folder);

// Creates `name` in the folder exclusively (mode 0700, never through a link) for writing.
// -1 with errno set on failure.
int create_new_file(int folder_fd, const std::string& name);

// Every byte, retrying interrupted writes. Failure: also "failed to write whole buffer".
[[nodiscard]] std::optional<std::string> write_all(int fd, std::span<const std::uint8_t> bytes);

struct ChildSetup {
  bool new_session = false;      // setsid, so the child outlives its parent's session
  bool default_sigpipe = false;  // undo a parent that ignores SIGPIPE
};

struct Started {
  pid_t pid = -1;
  std::string error;  // when pid is -1
};

// Opens `name` in the folder without following a link, checks that it holds exactly
// `expected` ("the installer file no longer holds the verified download" if not), and
// starts that open handle as `shown_path` with `arguments`, inheriting environment,
// working folder and standard handles. A failed exec is reported, not left as a child.
Started start_verified_file(int folder_fd, const std::string& name, const std::string& shown_path,
                            std::span<const std::uint8_t> expected, const std::vector<std::string>& arguments,
                            ChildSetup setup);

}  // namespace verified_exec
