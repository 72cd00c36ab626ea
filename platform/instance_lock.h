// One running copy per program: a lock keyed by a title that the system drops
// when the holding process ends, however it ends.
#ifndef PLATFORM_INSTANCE_LOCK_H_
#define PLATFORM_INSTANCE_LOCK_H_

#include <string>
#include <string_view>

namespace platform {

class InstanceLock {
 public:
  // Locks live in lock_folder (default: $XDG_RUNTIME_DIR, else /tmp).
  explicit InstanceLock(std::string lock_folder = "");
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock for `title` and returns false; returns true when another
  // process holds it. A lock that cannot be created counts as free.
  bool AlreadyRunning(std::string_view title);

 private:
  std::string folder_;
  int fd_ = -1;
};

}  // namespace platform

#endif  // PLATFORM_INSTANCE_LOCK_H_
