/*
 * Keeps one process-wide log file and appends lines to it, counting the bytes itself so that
 * appending needs no file-size query. open_log_file sets the state, append_to_log_file does
 * nothing without it, and a line that would pass the bound first has the file moved aside by
 * start_next_file.
 */
#include "runtime/log_file.h"

#include <fstream>
#include <memory>
#include <system_error>

namespace runtime {
namespace {

namespace fs = std::filesystem;

struct LogFile {
  fs::path path;
  std::uintmax_t bound = kLogFileBound;
  std::uintmax_t size = 0;
  std::ofstream stream;
};

std::unique_ptr<LogFile>& current() {
  static std::unique_ptr<LogFile> file;
  return file;
}

// Owner-only; a file that existed before keeps its content.
bool open_stream(LogFile& file, std::ios::openmode mode) {
  file.stream.open(file.path, std::ios::binary | mode);
  if (!file.stream) return false;
  std::error_code ignored;
  fs::permissions(file.path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                  ignored);
  return true;
}

// Opens the same path again, empty. If that fails, the state is dropped and `file` is destroyed
// with it, so the caller must test current() again before writing.
void start_next_file(LogFile& file) {
  file.stream.close();
  fs::path previous = file.path;
  previous += ".1";
  std::error_code ignored;
  fs::rename(file.path, previous, ignored);
  file.size = 0;
  if (!open_stream(file, std::ios::trunc)) current().reset();
}

}  // namespace

core::Status open_log_file(const fs::path& path, std::uintmax_t bound) {
  std::error_code error;
  const auto folder = path.parent_path();
  fs::create_directories(folder, error);
  if (error) return core::fail("Failed to create " + folder.string() + ": " + error.message());
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
  auto file = std::make_unique<LogFile>();
  file->path = path;
  file->bound = bound;
  if (!open_stream(*file, std::ios::app)) return core::fail("Failed to open " + path.string());
  file->size = fs::file_size(path, error);
  if (error) file->size = 0;
  // Replaced only once the new file is open, so a failed call leaves an earlier file in use.
  current() = std::move(file);
  return core::Done{};
}

void close_log_file() { current().reset(); }

void append_to_log_file(std::string_view line) {
  auto& file = current();
  if (!file) return;
  // Leaves one byte for the line end: with a bound of 100, a 100-byte line is cut to 99.
  if (line.size() >= file->bound) line = line.substr(0, file->bound - 1);
  if (file->size > 0 && file->size + line.size() + 1 > file->bound) {
    start_next_file(*file);
    if (!file) return;
  }
  file->stream.write(line.data(), static_cast<std::streamsize>(line.size()));
  file->stream.put('\n');
  file->stream.flush();
  file->size += line.size() + 1;
}

}  // namespace runtime
