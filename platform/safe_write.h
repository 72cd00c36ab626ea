// Writing files so that a failure never leaves a half-written one: the new
// contents go to a temporary file beside the target, which is flushed to disk
// and renamed over the target, and the folder is flushed. Tests can make any
// step fail to show that the live file survives.
#ifndef PLATFORM_SAFE_WRITE_H_
#define PLATFORM_SAFE_WRITE_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace platform {

// The outcome of a change on disk: true when it was made; otherwise
// `problem` is a short sentence naming the file and why it was not changed:
// NotAPlainFile's, or the system's own words for the cause ("TOBREK.USR
// cannot be written: No space left on device.").
struct WriteResult {
  std::string problem;
  explicit operator bool() const { return problem.empty(); }
};

// Replaces the file's contents with `bytes`; fails with the target unchanged
// and no temporary file left when any step fails. A new file is made as the
// umask says; a replaced one keeps its mode. Only a plain file that may be
// written is replaced: a link, a device or a read-only file in its place
// fails the write.
[[nodiscard]] WriteResult ReplaceFileContents(const std::string& path,
                                              std::string_view bytes);

// Copies a whole plain file of at most kMaxCopyBytes over another in the
// same safe way; fails when the source cannot be read (or is larger) or the
// target cannot be replaced, and the problem names the file at fault.
constexpr size_t kMaxCopyBytes = size_t{64} << 20;
[[nodiscard]] WriteResult CopyFileSafely(const std::string& from,
                                         const std::string& to);

// Deletes a file; succeeds when it is gone afterwards (also when it never
// was).
WriteResult RemoveFile(const std::string& path);

// Holds an exclusive lock on a lock file for the object's life, waiting for
// it as long as another process holds it. Programs that share a file take
// the lock around each read-modify-write of it, so that no update of one is
// lost in the other's. The lock file is made when missing (as the umask
// says, so every user of a shared folder can take it). Only a plain file is
// taken: a link, a folder, a pipe or a device in its place is refused, as
// anyone who may write the folder could plant one there to stop the copies
// taking turns. Where the lock is not held, callers leave the shared files
// alone and tell the player problem().
//
// A lock held elsewhere is tried again every kPollMs of `clock`, so that a
// termination signal ends the wait (Terminated is thrown) and the player can
// be told: once the wait has lasted kNoticeAfterMs, notice.show is called,
// and notice.hide when the lock is then taken or refused. A holder may keep
// it for as long as it likes (a copy suspended in the middle of a save).
// Given a termination_grace_ms, the wait goes on for that long after a
// termination signal before it ends, for a change that should not be lost
// to the signal (a finished game's points); the pauses are then not cut
// short by the signal.
class UpdateLock {
 public:
  static constexpr int kPollMs = 100;
  static constexpr int kNoticeAfterMs = 1000;

  // What a long wait shows; either may be empty.
  struct WaitNotice {
    std::function<void()> show;
    std::function<void()> hide;
  };

  UpdateLock(const std::string& lock_path, Clock& clock,
             const WaitNotice& notice = {}, int termination_grace_ms = 0);
  ~UpdateLock();
  UpdateLock(const UpdateLock&) = delete;
  UpdateLock& operator=(const UpdateLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Empty while the lock is held; otherwise a short sentence naming the lock
  // file and why it could not be taken, or the folder when the lock file
  // could not be made there.
  const std::string& problem() const { return problem_; }

 private:
  // Takes the lock on fd_, waiting as above; returns 0, or the error that
  // keeps it from being taken.
  int Take(Clock& clock, const WaitNotice& notice, int termination_grace_ms);

  int fd_ = -1;
  std::string problem_;
};

// Test hooks. Every step that changes the disk (a write, a flush, a rename,
// a delete) counts as one operation; FailNthFileOperation(n) makes the n-th
// operation from now fail (1: the next one), as an input/output error of the
// system would. Zero or less fails nothing.
void FailNthFileOperation(int n);
// Returns how many operations have been counted since the last call of
// FailNthFileOperation (or since start).
int FileOperationsCounted();
// Calls `hook` just before the n-th operation from now (1: the next one), so
// that a test can hold a save in the middle for as long as the hook runs.
// A null hook or n of zero or less holds nothing.
void HoldAtNthFileOperation(int n, void (*hook)());

}  // namespace platform

#endif  // PLATFORM_SAFE_WRITE_H_
