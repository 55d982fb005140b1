/*
 * Gives the updater tests real files, processes, sockets and signatures. ChildProcess and run()
 * both start programs through spawn(); the first keeps a process group to end later, the second
 * waits at once. FakeSocketServer accepts on one thread and answers each connection on another,
 * with atomic counters that the test thread can read meanwhile. The signing helpers call minisign
 * through run() and return its output files as base64.
 */
#include "test_support.h"

#include <fcntl.h>
#include <signal.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace updater_test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvelant-updater-XXXXXX").string();
  // mkdtemp() replaces the XXXXXX in place, so afterwards the string holds the name of the created
  // folder.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code the removal reports a file system error there instead of throwing out of
  // the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string read_file(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string, which lets tests poll a log before it
  // exists.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the clock, so it runs at least once even with a zero limit, and
  // once more after a sleep that crosses the deadline.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

namespace {

std::vector<std::string> environment_with(const std::map<std::string, std::string>& extra) {
  std::vector<std::string> entries;
  for (char** item = environ; *item; ++item) {
    const std::string entry = *item;
    // An inherited variable that the test sets itself is left out, so the child sees the name
    // once, with the test's value.
    if (!extra.contains(entry.substr(0, entry.find('=')))) entries.push_back(entry);
  }
  for (const auto& [name, value] : extra) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// closing null marks the end of the list for posix_spawnp().
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (auto& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

// own_group: the child leads a process group of its own, so it can be ended together with
// whatever it starts (the service manager's service).
int spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
          const std::filesystem::path& log, int* input, bool own_group) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipe_fds[2] = {-1, -1};
  if (input) {
    // Close-on-exec keeps both pipe ends out of started programs; only the copy made on descriptor
    // 0 survives. No child then holds the write end open, and closing it here gives the reader its
    // end of input.
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  const std::string out = log.empty() ? "/dev/null" : log.string();
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  // Actions run in the order they were added, so descriptor 1 must already be the log when it is
  // copied to 2.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  auto args = argv;
  auto envs = environment_with(env);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (own_group) {
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means that the child's own process id becomes the group id, which is why
    // ChildProcess can set group_ to pid_.
    posix_spawnattr_setpgroup(&attributes, 0);
  }
  pid_t pid = -1;
  const int failed = ::posix_spawnp(&pid, args[0].c_str(), &actions, &attributes, pointers(args).data(),
                                    pointers(envs).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (input) {
    ::close(pipe_fds[0]);
    *input = pipe_fds[1];
  }
  if (failed != 0) throw std::runtime_error("could not start " + argv[0]);
  return pid;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                           const std::filesystem::path& log) {
  pid_ = spawn(argv, env, log, &input_, true);
  group_ = pid_;
}

ChildProcess::~ChildProcess() {
  close_input();
  // The whole group: a service manager stops its service on SIGTERM, and a service that
  // outlived its manager (a failed test) is in the same group.
  if (group_ <= 0) return;
  ::kill(-group_, SIGTERM);
  // wait() sets pid_ to -1 once the program is reaped, so no signal goes to an id that may since
  // belong to another process. group_ is kept, so the rest of the group can still be ended.
  if (pid_ > 0 && wait(std::chrono::seconds(10)) == -1) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  ::kill(-group_, SIGKILL);
}

void ChildProcess::close_input() {
  if (input_ >= 0) ::close(input_);
  // Makes a second call do nothing, as when the destructor follows an explicit close_input().
  input_ = -1;
}

int ChildProcess::wait(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      pid_ = -1;
      // A program ended by a signal gives 128 plus its number, as in a shell: SIGTERM, 15, becomes
      // 143.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (done < 0 || std::chrono::steady_clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

int run(const std::vector<std::string>& argv, const std::filesystem::path& log) {
  const int pid = spawn(argv, {}, log, nullptr, false);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Here death by a signal gives -1, unlike in ChildProcess::wait().
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

FakeSocketServer::FakeSocketServer(const std::filesystem::path& socket_path, std::function<std::string(int)> reply_for,
                                   std::function<std::chrono::milliseconds(int)> delay_for)
    : path_(socket_path), reply_for_(std::move(reply_for)), delay_for_(std::move(delay_for)) {
  std::filesystem::create_directories(path_.parent_path());
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address starts zeroed and its last byte is left alone, so the path stays terminated.
  std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0) {
    throw std::runtime_error("fake server could not listen at " + path_.string());
  }
  // Started last, when the socket already listens: a client may connect as soon as the constructor
  // returns.
  acceptor_ = std::thread([this] { serve(); });
}

FakeSocketServer::~FakeSocketServer() {
  // Set before the shutdown, which wakes accept4() with an error, so the loop then finds the flag
  // and ends. The acceptor is joined before the handlers so that none is added while they are
  // being joined.
  stopping_ = true;
  ::shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  ::close(listener_);
  std::lock_guard lock(handlers_mutex_);
  for (auto& handler : handlers_) handler.join();
  std::filesystem::remove(path_);
}

void FakeSocketServer::serve() {
  while (!stopping_) {
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    // Takes the count before the increment, so the first connection is number 0. It counts on
    // accept, even if the client writes nothing.
    const int number = connections_++;
    std::lock_guard lock(handlers_mutex_);
    handlers_.emplace_back([this, client, number] {
      char buffer[65536];
      // A single read of up to 65536 bytes is taken as the request. A client that closes without
      // writing gets no reply and adds no bytes.
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n > 0) received_ += static_cast<std::size_t>(n);
      if (n > 0) {
        if (delay_for_) std::this_thread::sleep_for(delay_for_(number));
        const std::string reply = reply_for_(number);
        // The client may have given up during the delay; without MSG_NOSIGNAL, writing to its
        // closed socket could end the whole test process with SIGPIPE.
        [[maybe_unused]] auto sent = ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
      ::close(client);
    });
  }
}

SigningKey make_signing_key(const std::filesystem::path& folder, const std::string& name) {
  SigningKey key{folder / (name + ".key"), ""};
  const auto public_file = folder / (name + ".pub");
  // -W makes a key without a password, so minisign has nothing to prompt for; its input is
  // /dev/null here.
  if (run({"minisign", "-G", "-W", "-p", public_file.string(), "-s", key.secret_key.string()}) != 0) {
    throw std::runtime_error("minisign -G failed");
  }
  key.public_key_base64 = base64(read_file(public_file));
  return key;
}

std::string sign_file(const SigningKey& key, const std::filesystem::path& file) {
  const auto signature = file.string() + ".minisig";
  if (run({"minisign", "-S", "-s", key.secret_key.string(), "-m", file.string(), "-x", signature}) != 0) {
    throw std::runtime_error("minisign -S failed");
  }
  return base64(read_file(signature));
}

std::string base64(const std::string& bytes) {
  // The length includes a terminating zero: 3 bytes need 4 characters plus 1, and the resize below
  // brings the 5 back to 4.
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);  // the terminating zero
  return text;
}

}  // namespace updater_test
