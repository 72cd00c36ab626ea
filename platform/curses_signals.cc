/*
 * Catches the signals that concern the terminal and turns them into state the curses loop can act
 * on. SIGWINCH, SIGTSTP and SIGCONT only set a sig_atomic_t flag and write a byte to a
 * non-blocking pipe; the loop polls that pipe through WakeFd and collects the flags with
 * TakePending. A fatal signal writes whichever restore buffer restore_index selects, reapplies the
 * saved tty modes, reinstates the handler Install found, and raises the signal again. Install
 * clears both restore buffers, so SetRestoreSequence must come after it.
 */
#include "platform/curses_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace platform::curses_signals {
namespace {

constexpr int kFlagSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE,
                                 SIGILL,  SIGTRAP, SIGSYS};
// Sizes previous so that it is indexed directly by signal number; every caught signal must be
// below this.
constexpr int kSignalLimit = 65;

volatile sig_atomic_t resized = 0;
volatile sig_atomic_t suspend = 0;
volatile sig_atomic_t resumed = 0;
// Read and write ends of the wake pipe; both stay -1 when pipe2 fails.
int wake_fds[2] = {-1, -1};

int tty_fd = -1;
termios tty_modes;
volatile sig_atomic_t have_tty_modes = 0;

// Two buffers, so that a new sequence is complete before a handler can
// see it.
constexpr size_t kRestoreCapacity = 1024;
char restore_bytes[2][kRestoreCapacity];
size_t restore_length[2] = {0, 0};
// Selects the buffer the fatal handler reads. SetRestoreSequence fills the other buffer and only
// then flips this: with index 0 it writes buffer 1, then sets 1.
volatile sig_atomic_t restore_index = 0;

struct sigaction previous[kSignalLimit];
bool installed = false;

void Wake() {
  const char byte = 1;
  // On a full pipe this non-blocking write fails, which is fine: one unread byte already wakes
  // poll().
  [[maybe_unused]] ssize_t ignored = write(wake_fds[1], &byte, 1);
}

void OnFlagSignal(int signal_number) {
  // write() in Wake may change errno under the interrupted code.
  const int saved_errno = errno;
  if (signal_number == SIGWINCH) resized = 1;
  if (signal_number == SIGTSTP) suspend = 1;
  if (signal_number == SIGCONT) resumed = 1;
  Wake();
  errno = saved_errno;
}

void OnFatalSignal(int signal_number) {
  const int index = restore_index;
  const char* bytes = restore_bytes[index];
  size_t left = restore_length[index];
  while (left > 0) {
    const ssize_t written = write(tty_fd, bytes, left);
    // Stops on error or a zero write so the handler cannot spin; the rest of the sequence is
    // dropped.
    if (written <= 0) break;
    bytes += written;
    left -= static_cast<size_t>(written);
  }
  if (have_tty_modes) tcsetattr(tty_fd, TCSANOW, &tty_modes);
  // The handler found at start-up (often the default action) takes over;
  // the signal is blocked here and arrives there once this one returns.
  sigaction(signal_number, &previous[signal_number], nullptr);
  raise(signal_number);
}

void Catch(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // The old action goes into previous, for Uninstall and for the fatal handler to hand over to.
  sigaction(signal_number, &action, &previous[signal_number]);
}

}  // namespace

void Install(int fd, const termios* modes) {
  // Reinstalling without this would save this code's own handlers as the previous ones.
  if (installed) Uninstall();
  // The pipe is made once and kept for later installs.
  if (wake_fds[0] < 0 && pipe2(wake_fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    wake_fds[0] = wake_fds[1] = -1;
  }
  tty_fd = fd;
  have_tty_modes = 0;
  if (modes != nullptr) {
    tty_modes = *modes;
    have_tty_modes = 1;
  }
  restore_length[0] = restore_length[1] = 0;
  // Drains stale pipe bytes and clears flags left from an earlier install.
  TakePending();
  for (int signal_number : kFlagSignals) Catch(signal_number, OnFlagSignal);
  for (int signal_number : kFatalSignals) Catch(signal_number, OnFatalSignal);
  installed = true;
}

void Uninstall() {
  if (!installed) return;
  for (int signal_number : kFlagSignals) {
    sigaction(signal_number, &previous[signal_number], nullptr);
  }
  for (int signal_number : kFatalSignals) {
    sigaction(signal_number, &previous[signal_number], nullptr);
  }
  installed = false;
}

void SetRestoreSequence(std::string_view bytes) {
  const int next = 1 - restore_index;
  // Longer sequences are cut at 1024 bytes.
  const size_t length = std::min(bytes.size(), kRestoreCapacity);
  std::memcpy(restore_bytes[next], bytes.data(), length);
  restore_length[next] = length;
  restore_index = next;
}

int WakeFd() { return wake_fds[0]; }

Pending TakePending() {
  char buffer[64];
  while (wake_fds[0] >= 0 && read(wake_fds[0], buffer, sizeof buffer) > 0) {
  }
  // Each flag is cleared only once seen set; a signal arriving meanwhile
  // is either reported now or left set, with its byte in the pipe.
  const auto take = [](volatile sig_atomic_t& flag) {
    if (flag == 0) return false;
    flag = 0;
    return true;
  };
  Pending pending;
  pending.resized = take(resized);
  pending.suspend = take(suspend);
  pending.resumed = take(resumed);
  return pending;
}

void StopProcess() {
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  struct sigaction ours {};
  // With the default action raise() really stops the process instead of reaching OnFlagSignal;
  // ours keeps the handler to put back after continuing.
  sigaction(SIGTSTP, &default_action, &ours);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  // If the caller had SIGTSTP blocked, raise() would not stop the process before returning.
  pthread_sigmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace platform::curses_signals
