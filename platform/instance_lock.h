// One running copy per program: a lock keyed by a title that the system drops
// when the holding process ends, however it ends.
#ifndef PLATFORM_INSTANCE_LOCK_H_
#define PLATFORM_INSTANCE_LOCK_H_

#include <string>
#include <string_view>

namespace platform {

class InstanceLock {
 public:
  // Locks live in lock_folder, by default $XDG_RUNTIME_DIR or, without a
  // usable one, the folder "morvane-<user id>" in $TMPDIR (else /tmp), made
  // when missing. Either way the folder must be the user's own and writable
  // by nobody else, or another user could hold or fake the lock.
  explicit InstanceLock(std::string lock_folder = "");
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock for `title` and returns false; returns true when another
  // process holds it. A lock that cannot be taken counts as free, and
  // problem() then says why.
  bool AlreadyRunning(std::string_view title);

  // Why the last AlreadyRunning could not take the lock; empty when it could
  // (or another copy holds it).
  const std::string& problem() const { return problem_; }

 private:
  std::string folder_;
  std::string problem_;
  int fd_ = -1;
};

// Returns empty text when `folder` is a folder (not a link to one) that
// belongs to the user and that nobody else may write to; else what is wrong
// with it.
std::string PrivateFolderProblem(const std::string& folder);

}  // namespace platform

#endif  // PLATFORM_INSTANCE_LOCK_H_
