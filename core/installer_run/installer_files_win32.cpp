// The installer's file in the temporary folder of the service's account (for LocalSystem
// a folder only SYSTEM and administrators can write) and its process. The file is created
// exclusively and held open, shared for reading only, from the check of its content until
// the process has been created from it, so nobody can swap it in between.
#include <windows.h>

#include <cstring>
#include <map>
#include <mutex>

#include "core/handle_value/handle_value.hpp"
#include "core/installer_run/installer_files.hpp"
#include "core/os_error/os_error.hpp"
#include "core/wide_text/wide_text.hpp"

namespace installer_run {
namespace {

using handle_value::handle_to_int;
using handle_value::int_to_handle;
using wide_text::to_utf8;
using wide_text::to_wide;

constexpr std::string_view installer_prefix = "quorvelant_update_";
constexpr std::string_view installer_suffix = ".exe";

// Process handles of the started installers, by process id: the handle keeps the id from
// being reused while the installer is watched.
std::mutex processes_mutex;
// start_installer adds an entry; terminate_installer, or the poll that finds the process ended,
// takes it out and closes the handle.
std::map<int, HANDLE> process_handles;

// Has to run before any other system call that could overwrite the thread's last error.
std::string last_error_text() { return os_error::text(static_cast<int>(GetLastError())); }

std::wstring temporary_folder() {
  using GetTempPath2 = DWORD(WINAPI*)(DWORD, LPWSTR);
  // Looked up at run time because older Windows versions lack GetTempPath2W, and a direct import
  // would keep the program from loading there. Being static, the lookup runs once.
  static const auto get_temp_path2 = reinterpret_cast<GetTempPath2>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTempPath2W")));
  wchar_t buffer[MAX_PATH + 1] = {};
  const DWORD length =
      get_temp_path2 ? get_temp_path2(MAX_PATH + 1, buffer) : GetTempPathW(MAX_PATH + 1, buffer);
  return std::wstring(buffer, length);
}

bool is_installer_name(std::string_view name) {
  return name.size() >= installer_prefix.size() + installer_suffix.size() &&
         name.starts_with(installer_prefix) && name.ends_with(installer_suffix);
}

bool holds_exactly(HANDLE file, std::span<const std::uint8_t> expected) {
  LARGE_INTEGER size{};
  // Sizes are compared first because the loop reads no further than expected needs: a file with
  // extra bytes at its end would otherwise pass.
  if (!GetFileSizeEx(file, &size) || static_cast<unsigned long long>(size.QuadPart) != expected.size())
    return false;
  std::vector<std::uint8_t> buffer(65536);
  std::size_t offset = 0;
  while (offset < expected.size()) {
    DWORD read = 0;
    if (!ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr) || read == 0)
      return false;
    // Equal sizes keep offset plus read within expected: 100000 bytes come, for instance, as 65536
    // and then 34464. The caller's handle, shared for reading only, keeps the file from growing
    // meanwhile.
    if (std::memcmp(buffer.data(), expected.data() + offset, read) != 0) return false;
    offset += read;
  }
  return true;
}

std::wstring command_line(const std::wstring& program, const std::vector<std::string>& arguments) {
  std::wstring line = L"\"" + program + L"\"";
  for (const auto& argument : arguments) line += L" " + to_wide(argument);
  return line;
}

// With remove set the entry goes and the caller owns the handle and must close it; otherwise the
// map still owns it. An unknown pid gives null.
HANDLE take_process(int pid, bool remove) {
  std::lock_guard lock(processes_mutex);
  const auto found = process_handles.find(pid);
  if (found == process_handles.end()) return nullptr;
  const HANDLE handle = found->second;
  if (remove) process_handles.erase(found);
  return handle;
}

}  // namespace

Folder choose_folder(const FolderChoice& choice) {
  // The override variable, the subfolder and the service flag have no effect on Windows.
  return {to_utf8(temporary_folder()), choice.described_as, choice.owner};
}

// The temporary folder's path ends in a backslash.
std::string installer_path(const Folder& folder, const std::string& file_name) {
  return folder.path + file_name;
}

void remove_previous_installers(const Folder& installers) {
  const std::wstring folder = to_wide(installers.path);
  WIN32_FIND_DATAW entry{};
  const HANDLE listing = FindFirstFileW((folder + L"*").c_str(), &entry);
  if (listing == INVALID_HANDLE_VALUE) return;
  do {
    // Matched here, byte for byte: the system's own pattern match folds case.
    if (is_installer_name(to_utf8(entry.cFileName))) DeleteFileW((folder + entry.cFileName).c_str());
  } while (FindNextFileW(listing, &entry));
  FindClose(listing);
}

InstallerFile::~InstallerFile() {
  // fd_ holds a Windows handle as a number here, and -1 marks it as closed or moved away.
  if (fd_ != -1) CloseHandle(int_to_handle(fd_));
}

std::optional<std::string> InstallerFile::write_all(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    // WriteFile takes a 32-bit count, so larger spans go out in pieces: 2.5 GiB becomes 1, 1 and
    // 0.5 GiB if each write is complete. A short write just leaves more for the next round, while
    // a write of nothing must fail or the loop would not end.
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    if (!WriteFile(int_to_handle(fd_), bytes.data(), chunk, &written, nullptr)) return last_error_text();
    if (written == 0) return "failed to write whole buffer";
    bytes = bytes.subspan(written);
  }
  return std::nullopt;
}

std::optional<std::string> InstallerFile::close() {
  if (fd_ == -1) return std::nullopt;
  const HANDLE file = int_to_handle(fd_);
  fd_ = -1;
  const bool flushed = FlushFileBuffers(file);
  // The text is taken before CloseHandle can replace the last error. If both calls fail, the close
  // error is the one returned.
  const std::string flush_error = flushed ? "" : last_error_text();
  if (!CloseHandle(file)) return last_error_text();
  if (!flushed) return flush_error;
  return std::nullopt;
}

CreatedFile create_installer_file(const Folder& folder, const std::string& file_name) {
  const std::string path = installer_path(folder, file_name);
  // CREATE_NEW fails on an existing name instead of reusing that file, and sharing for reading
  // alone keeps others from writing, renaming or deleting it while the handle is open.
  const HANDLE file = CreateFileW(to_wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {std::nullopt, last_error_text()};
  return {InstallerFile(folder, file_name, handle_to_int(file)), {}};
}

// A Windows process has no session to leave: the installer outlives its starter anyway.
StartedInstaller start_installer(const InstallerFile& file, std::span<const std::uint8_t> expected,
                                 const std::vector<std::string>& arguments, ChildSetup) {
  const std::wstring program = to_wide(file.path());
  // InstallerFile::close must have run before: this open doesn't share writing, so it fails with a
  // sharing violation while the writing handle is still open.
  const HANDLE held = CreateFileW(program.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (held == INVALID_HANDLE_VALUE) return {-1, last_error_text()};
  if (!holds_exactly(held, expected)) {
    CloseHandle(held);
    return {-1, "the installer file no longer holds the verified download"};
  }
  // CreateProcessW may write into its command line, so it needs a buffer of its own that can be
  // changed.
  std::wstring line = command_line(program, arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      nullptr, &startup, &process);
  const std::string start_error = started ? "" : last_error_text();
  CloseHandle(held);
  if (!started) return {-1, start_error};
  CloseHandle(process.hThread);
  const int pid = static_cast<int>(process.dwProcessId);
  {
    std::lock_guard lock(processes_mutex);
    process_handles[pid] = process.hProcess;
  }
  return {pid, {}};
}

PollResult poll_installer(int pid) {
  PollResult result;
  const HANDLE process = take_process(pid, false);
  if (!process) {
    // The pid was never started here, was terminated, or its end has already been reported: an
    // outcome is delivered only once.
    result.error = os_error::text(ERROR_INVALID_HANDLE);
    return result;
  }
  // The wait, not the exit code, tells whether the process still runs: GetExitCodeProcess gives
  // 259 for a running process, and a finished one can return that number too.
  const DWORD waited = WaitForSingleObject(process, 0);
  if (waited == WAIT_TIMEOUT) {
    result.running = true;
    return result;
  }
  DWORD code = 0;
  if (waited != WAIT_OBJECT_0 || !GetExitCodeProcess(process, &code)) {
    result.error = last_error_text();
  } else {
    // Codes above the int range turn negative: 0xC0000005 reads as -1073741819.
    result.exit_code = static_cast<int>(code);
  }
  // Reached after a failed query as well as after an end, so in both cases the entry goes and the
  // pid can be reused.
  CloseHandle(take_process(pid, true));
  return result;
}

void terminate_installer(int pid) {
  // Taking the entry out first makes this function the handle's owner. TerminateProcess only
  // begins the ending, so the wait is what ensures that the process is gone on return; if it had
  // already ended, the wait returns at once.
  const HANDLE process = take_process(pid, true);
  if (!process) return;
  TerminateProcess(process, 1);
  WaitForSingleObject(process, INFINITE);
  CloseHandle(process);
}

}  // namespace installer_run
