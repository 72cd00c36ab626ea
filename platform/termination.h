// Orderly ending on every signal sent to end the program (SIGTERM, SIGHUP,
// SIGINT, SIGQUIT, SIGUSR1, SIGALRM and the like): the handler only records
// the signal; the next wait for the player's input (or for another program,
// or for a lock) throws Terminated, which unwinds to main so that every
// destructor runs and the terminal is restored. Pauses are cut short and
// drawing goes on meanwhile, so that what the program does without the
// player, such as storing the points of a game that has just ended, is done
// before it ends; those points even wait a while for a lock.
#ifndef PLATFORM_TERMINATION_H_
#define PLATFORM_TERMINATION_H_

#include <string>

namespace platform {

struct Terminated {
  int signal_number;
  // What the program could not finish before it ended, one line each, for
  // the standard error stream once the terminal is restored; empty when
  // nothing.
  std::string unfinished;
};

// Adds a line to what the program could not finish.
void NoteUnfinished(Terminated& terminated, const std::string& line);

// Installs the handlers for the signals above (once per process), and
// ignores SIGXFSZ, so that a file-size limit makes a write fail (and the
// program say so) instead of ending the program.
void InstallTerminationHandlers();
// Returns the signal that asked the process to end, or 0.
int PendingTermination();
// A descriptor that becomes readable once a termination signal arrived, for
// poll(); -1 before the handlers are installed.
int TerminationFd();
// Throws Terminated when a termination signal is pending.
void ThrowIfTerminationPending();

}  // namespace platform

#endif  // PLATFORM_TERMINATION_H_
