#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

std::string DefaultLockFolder() {
  const char* runtime = getenv("XDG_RUNTIME_DIR");
  struct stat st {};
  if (runtime != nullptr && *runtime != '\0' && stat(runtime, &st) == 0 &&
      S_ISDIR(st.st_mode)) {
    return runtime;
  }
  return "/tmp";
}

// Letters and digits stay; anything else, a '/' above all, becomes '_'.
std::string SanitizeTitle(std::string_view title) {
  std::string out(title);
  for (char& c : out) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                (c >= '0' && c <= '9');
    if (!keep) c = '_';
  }
  return out;
}

}  // namespace

InstanceLock::InstanceLock(std::string lock_folder)
    : folder_(std::move(lock_folder)) {
  if (folder_.empty()) folder_ = DefaultLockFolder();
  if (folder_.back() != '/') folder_ += '/';
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);
}

bool InstanceLock::AlreadyRunning(std::string_view title) {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  std::string path = folder_ + "morvane-" + SanitizeTitle(title) + "-" +
                     std::to_string(getuid()) + ".lock";
  // O_NOFOLLOW: a link planted in a shared /tmp is not followed.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    fd_ = fd;
    return false;
  }
  bool held_elsewhere = errno == EWOULDBLOCK;
  close(fd);
  return held_elsewhere;
}

}  // namespace platform
