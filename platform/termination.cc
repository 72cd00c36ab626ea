#include "platform/termination.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

volatile sig_atomic_t pending_signal = 0;
int pipe_fds[2] = {-1, -1};

void OnTerminationSignal(int signal_number) {
  const int saved_errno = errno;
  if (pending_signal == 0) pending_signal = signal_number;
  if (pipe_fds[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t ignored = write(pipe_fds[1], &byte, 1);
  }
  errno = saved_errno;
}

}  // namespace

void InstallTerminationHandlers() {
  if (pipe_fds[0] >= 0) return;
  if (pipe(pipe_fds) == 0) {
    for (int fd : pipe_fds) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

int PendingTermination() { return pending_signal; }

int TerminationFd() { return pipe_fds[0]; }

void ThrowIfTerminationPending() {
  if (pending_signal != 0) throw Terminated{pending_signal};
}

}  // namespace platform
