// The lock that copies of a program sharing one folder take in turn around
// every update of the files they share (the player file, the standings
// file). A copy that has to wait for it tells the player so.
#ifndef SHELL_SHARED_FILES_LOCK_H_
#define SHELL_SHARED_FILES_LOCK_H_

#include <functional>
#include <string>

#include "platform/safe_write.h"
#include "platform/screen.h"
#include "shell/shell.h"

namespace shell {

// How long a game's decided points still wait for the lock after a
// termination signal: time enough for another copy to finish a save, and
// still an end soon after the signal.
inline constexpr int kDecidedPointsGraceMs = 5000;

// Holds the lock at SharedFilesLockPath for the object's life (see
// platform::UpdateLock). While another copy holds it, a message panel over
// the screen names the lock file and says that the game goes on by itself;
// the screen is put back once the lock is taken. A termination signal ends
// the wait (platform::Terminated is thrown), at once or after
// termination_grace_ms more of waiting when that is given.
class SharedFilesLock {
 public:
  explicit SharedFilesLock(Shell& shell, int termination_grace_ms = 0);
  SharedFilesLock(const SharedFilesLock&) = delete;
  SharedFilesLock& operator=(const SharedFilesLock&) = delete;

  bool held() const { return lock_.held(); }
  // Empty while the lock is held; otherwise why it is not.
  const std::string& problem() const { return lock_.problem(); }

 private:
  void ShowWaiting();
  void HideWaiting();

  Shell& shell_;
  const std::string path_;
  platform::Screen covered_;   // the screen under the waiting notice
  platform::UpdateLock lock_;  // made last: the notice needs the above
};

// Makes one update of the shared files in one turn at the lock: takes the
// lock as a SharedFilesLock does and, when it is held, runs `update`, which
// returns the outcome of its write (a success when it wrote nothing).
// Returns the lock's problem when the lock was not taken (`update` never
// ran then), else what `update` returned. The lock is let go before this
// returns, so that the caller tells the player of a failure without keeping
// another copy waiting.
platform::WriteResult UpdateSharedFiles(
    Shell& shell, const std::function<platform::WriteResult()>& update,
    int termination_grace_ms = 0);

}  // namespace shell

#endif  // SHELL_SHARED_FILES_LOCK_H_
