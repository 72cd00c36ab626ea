/*
 * Records termination signals in a process-wide flag and wakes waiters through a self-pipe. The
 * handler keeps only the first signal and writes one byte to the pipe, so a poll() on
 * TerminationFd() returns; waiting code then calls ThrowIfTerminationPending to unwind with
 * Terminated. InstallTerminationHandlers must run first, or the descriptor stays -1 and only the
 * flag is set.
 */
#include "platform/termination.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// The signals whose default action ends the process and that arrive from
// outside rather than from a fault of the program's own (those are left to
// the terminal's fatal-signal handler).
constexpr int kTerminationSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGTERM,   SIGUSR1, SIGUSR2,
    SIGALRM,   SIGPIPE, SIGXCPU, SIGVTALRM, SIGPROF, SIGPOLL,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

volatile sig_atomic_t pending_signal = 0;
int pipe_fds[2] = {-1, -1};

void OnTerminationSignal(int signal_number) {
  // errno is saved and restored because write may change it under the code the signal interrupted.
  const int saved_errno = errno;
  // Later signals never overwrite the first, so Terminated reports the signal that began the
  // ending.
  if (pending_signal == 0) pending_signal = signal_number;
  if (pipe_fds[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t ignored = write(pipe_fds[1], &byte, 1);
  }
  errno = saved_errno;
}

}  // namespace

void InstallTerminationHandlers() {
  // Returns once a pipe exists; after a failed pipe2 both ends are -1, so a later call tries
  // again.
  if (pipe_fds[0] >= 0) return;
  if (pipe2(pipe_fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    pipe_fds[0] = pipe_fds[1] = -1;
  }
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  for (int signal_number : kTerminationSignals) {
    sigaction(signal_number, &action, nullptr);
  }
  // Real-time signals also end the process by default, so they get the same handler.
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX;
       ++signal_number) {
    sigaction(signal_number, &action, nullptr);
  }
  signal(SIGXFSZ, SIG_IGN);
}

int PendingTermination() { return pending_signal; }

int TerminationFd() { return pipe_fds[0]; }

void ThrowIfTerminationPending() {
  if (pending_signal != 0) throw Terminated{pending_signal};
}

void NoteUnfinished(Terminated& terminated, const std::string& line) {
  if (!terminated.unfinished.empty()) terminated.unfinished += '\n';
  terminated.unfinished += line;
}

}  // namespace platform
