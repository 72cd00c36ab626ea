#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform {
namespace {

// The runtime folder when it is usable, else the user's own folder in the
// temporary folder, made when missing.
std::string DefaultLockFolder() {
  const char* runtime = getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime == '/' &&
      PrivateFolderProblem(runtime).empty()) {
    return runtime;
  }
  const char* tmp = getenv("TMPDIR");
  std::string base = tmp != nullptr && *tmp == '/' ? tmp : "/tmp";
  if (base.back() != '/') base += '/';
  std::string folder = base + "morvane-" + std::to_string(getuid());
  // An existing folder is not changed here; it is checked before use.
  mkdir(folder.c_str(), 0700);
  return folder;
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

std::string PrivateFolderProblem(const std::string& folder) {
  struct stat st {};
  if (lstat(folder.c_str(), &st) != 0) {
    return folder + ": " + std::strerror(errno);
  }
  if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
  if (st.st_uid != getuid()) return folder + " belongs to another user";
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return folder + " may be written by other users";
  }
  return "";
}

InstanceLock::InstanceLock(std::string lock_folder)
    : folder_(std::move(lock_folder)) {
  if (folder_.empty()) folder_ = DefaultLockFolder();
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);
}

bool InstanceLock::AlreadyRunning(std::string_view title) {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  problem_ = PrivateFolderProblem(folder_);
  if (!problem_.empty()) return false;
  std::string path = folder_ + "/morvane-" + SanitizeTitle(title) + "-" +
                     std::to_string(getuid()) + ".lock";
  // O_NOFOLLOW: a link in the folder is not followed.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    problem_ = path + ": " + std::strerror(errno);
    return false;
  }
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    fd_ = fd;
    return false;
  }
  const int error = errno;
  close(fd);
  if (error == EWOULDBLOCK) return true;
  problem_ = path + ": " + std::strerror(error);
  return false;
}

}  // namespace platform
