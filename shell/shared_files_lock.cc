/*
 * A platform::UpdateLock on the shared files' path is tied to a waiting notice. While another copy
 * holds the lock, it calls ShowWaiting, which copies the screen and draws a message panel.
 * HideWaiting then puts the copy back.
 */
#include "shell/shared_files_lock.h"

#include "platform/files.h"
#include "shell/player_file.h"
#include "shell/screen_primitives.h"

namespace shell {

SharedFilesLock::SharedFilesLock(Shell& shell, int termination_grace_ms)
    : shell_(shell),
      path_(SharedFilesLockPath(shell)),
      lock_(path_, shell.platform.clock,
            {[this] { ShowWaiting(); }, [this] { HideWaiting(); }},
            termination_grace_ms) {}

void SharedFilesLock::ShowWaiting() {
  // The whole screen is copied so that HideWaiting can restore exactly what the notice covered.
  covered_ = shell_.screen();
  DrawMessagePanel(
      shell_,
      {.line1 = "Another copy of " + std::string(shell_.params.short_name) +
                " is updating the scores.",
       .line2 = "Waiting for it to finish with " + platform::BaseName(path_) +
                " ...",
       .line3 = "The game goes on by itself once the file is free."});
  // No key is read while the lock is waited for, so the notice is put on
  // the terminal here.
  shell_.console.Present();
}

void SharedFilesLock::HideWaiting() {
  shell_.screen() = covered_;
  shell_.console.Present();
}

platform::WriteResult UpdateSharedFiles(
    Shell& shell, const std::function<platform::WriteResult()>& update,
    int termination_grace_ms) {
  const SharedFilesLock lock(shell, termination_grace_ms);
  // `update` never runs without the lock, and the lock's problem becomes the result's problem.
  if (!lock.held()) return {lock.problem()};
  return update();
}

}  // namespace shell
