#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "platform/termination.h"

extern char** environ;

namespace platform {
namespace {

#ifdef __APPLE__
constexpr char kOpener[] = "open";
#else
constexpr char kOpener[] = "xdg-open";
#endif

// Returns the full path of an executable file `name` in $PATH, or empty text.
// Only absolute entries are searched: an empty, "." or relative entry would
// run whatever lies in the folder the game was started from.
std::string FindOnPath(const std::string& name) {
  const char* path_env = getenv("PATH");
  if (path_env == nullptr) return "";
  std::string_view rest = path_env;
  while (!rest.empty()) {
    size_t colon = rest.find(':');
    std::string_view dir = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
    if (dir.empty() || dir.front() != '/') continue;
    std::string candidate = std::string(dir) + "/" + name;
    struct stat st {};
    if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return "";
}

pid_t WaitForChild(pid_t pid, int* status) {
  pid_t r;
  do {
    r = waitpid(pid, status, 0);
  } while (r < 0 && errno == EINTR);
  return r;
}

// Waits for a started program to end. How it ended does not matter, only
// that it ran. A termination signal ends the wait at once (Terminated is
// thrown) and the program is left to finish on its own.
void WaitUnlessTerminated(pid_t pid) {
  const int pid_fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pid_fd < 0) {
    // No process descriptor on this system: a plain wait, which a signal
    // interrupts.
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      ThrowIfTerminationPending();
    }
    return;
  }
  for (;;) {
    if (PendingTermination() != 0) {
      close(pid_fd);
      ThrowIfTerminationPending();
    }
    pollfd fds[] = {{pid_fd, POLLIN, 0}, {TerminationFd(), POLLIN, 0}};
    const int ready = poll(fds, fds[1].fd >= 0 ? 2 : 1, -1);
    if (ready > 0 && (fds[0].revents & POLLIN) != 0) break;
  }
  close(pid_fd);
  int status = 0;
  WaitForChild(pid, &status);
}

// Points descriptors 0, 1 and 2 at /dev/null. Async-signal-safe.
void QuietStandardStreams() {
  int null_fd = open("/dev/null", O_RDWR);
  if (null_fd < 0) return;
  for (int fd = 0; fd <= 2; ++fd) dup2(null_fd, fd);
  if (null_fd > 2) close(null_fd);
}

}  // namespace

// The opener is started by a double fork: the middle process is reaped here
// at once, so the opener belongs to init rather than to us and, in a session
// of its own, never shares our terminal. Between fork and exec only
// async-signal-safe calls are made; everything is prepared beforehand.
bool OpenAddress(const std::string& address) {
  std::string opener = FindOnPath(kOpener);
  if (opener.empty()) return false;
  char* argv[] = {const_cast<char*>(kOpener),
                  const_cast<char*>(address.c_str()), nullptr};

  // The grandchild reports a failed exec through this pipe; an end-of-file
  // with no data means the opener is running.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  sigset_t none;
  sigemptyset(&none);

  pid_t middle = fork();
  if (middle < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (middle == 0) {
    close(report[0]);
    setsid();
    pid_t opener_pid = fork();
    if (opener_pid == 0) {
      sigprocmask(SIG_SETMASK, &none, nullptr);
      signal(SIGXFSZ, SIG_DFL);  // ignored here, but not the opener's choice
      QuietStandardStreams();
      execve(opener.c_str(), argv, environ);
      int err = errno;
      ssize_t ignored = write(report[1], &err, sizeof err);
      (void)ignored;
      _exit(127);
    }
    if (opener_pid < 0) {
      int err = errno;
      ssize_t ignored = write(report[1], &err, sizeof err);
      (void)ignored;
    }
    _exit(0);
  }

  close(report[1]);
  int err = 0;
  ssize_t n;
  do {
    n = read(report[0], &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  int status = 0;
  WaitForChild(middle, &status);
  return n == 0;
}

bool RunHiddenAndWait(const std::string& path) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return false;
  }
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  // This program ignores SIGXFSZ; the uploader gets the default back.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  int rc = posix_spawn(&pid, path.c_str(), &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;

  WaitUnlessTerminated(pid);
  return true;
}

}  // namespace platform
