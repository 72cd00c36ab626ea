#include "platform/safe_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/files.h"
#include "platform/termination.h"

namespace platform {
namespace {

int fail_at = 0;     // the operation number that fails; 0 for none
int operations = 0;  // operations counted since the last FailNth call
int hold_at = 0;     // the operation number held by hold_hook
void (*hold_hook)() = nullptr;

// Counts one disk-changing step; returns false, with errno set as for an
// input/output error, when the test hook makes it fail.
bool Step() {
  ++operations;
  if (hold_hook != nullptr && operations == hold_at) {
    void (*const hook)() = hold_hook;
    hold_hook = nullptr;
    hook();
  }
  if (fail_at <= 0 || operations != fail_at) return true;
  errno = EIO;
  return false;
}

// A failed change of the file at `path`, in the system's words for `error`.
WriteResult Failure(const std::string& path, const char* change, int error) {
  return {SystemProblem(path, change, error)};
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    if (!Step()) return false;
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Creates a temporary file beside the target and names it in `temp`. It is
// made like any new file (0666 less the umask), so a target that did not
// exist before gets the permissions the user's other new files get.
int CreateTemporary(const std::string& path, std::string& temp) {
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = path + ".tmp-" + std::to_string(getpid()) + "-" +
           std::to_string(++serial);
    const int fd =
        open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Removes the temporary files of `path` that a process left behind when it
// ended in the middle of a save (a crash, a power cut): their writer is gone,
// so nobody will ever rename them into place.
void RemoveStaleTemporaries(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string folder =
      slash == std::string::npos ? "." : path.substr(0, slash);
  const std::string prefix =
      (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp-";
  DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, prefix.size()) != prefix) continue;
    const std::string_view rest = name.substr(prefix.size());
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos ||
        rest.substr(0, dash).find_first_not_of("0123456789") !=
            std::string_view::npos ||
        dash > 9) {
      continue;
    }
    const pid_t writer =
        static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
    if (writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH) {
      unlinkat(dirfd(dir), entry->d_name, 0);
    }
  }
  closedir(dir);
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Why a lock file could not be opened. One that is not there could not be
// made, which is the fault of its folder (one the user may not write, most
// often), so the folder is named.
std::string LockOpenProblem(const std::string& lock_path, int error) {
  struct stat st {};
  if (lstat(lock_path.c_str(), &st) == 0 || errno != ENOENT) {
    return BaseName(lock_path) +
           " could not be opened: " + std::strerror(error) + ".";
  }
  std::string folder = FolderOf(lock_path);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::string name = BaseName(folder);
  return "The folder " + (name.empty() ? folder : name) +
         " cannot be written: " + std::strerror(error) + ".";
}

}  // namespace

UpdateLock::UpdateLock(const std::string& lock_path, Clock& clock,
                       const WaitNotice& notice, int termination_grace_ms) {
  // The lock is taken the same way through a descriptor opened for reading,
  // so a user who may not write the lock file can still take it.
  int open_error = 0;
  for (int flags : {O_RDWR | O_CREAT, O_RDONLY}) {
    fd_ = OpenPlainFile(lock_path, flags);
    if (fd_ >= 0) break;
    if (open_error == 0) open_error = errno;
  }
  if (fd_ < 0) {
    problem_ = NotAPlainFile(lock_path);
    if (problem_.empty()) problem_ = LockOpenProblem(lock_path, open_error);
    return;
  }
  int error = 0;
  try {
    error = Take(clock, notice, termination_grace_ms);
  } catch (...) {
    close(fd_);  // no destructor runs for an object left unmade
    throw;
  }
  if (error != 0) {
    close(fd_);
    fd_ = -1;
    problem_ = BaseName(lock_path) +
               " could not be locked: " + std::strerror(error) + ".";
  }
}

int UpdateLock::Take(Clock& clock, const WaitNotice& notice,
                     int termination_grace_ms) {
  const int64_t started = clock.NowMs();
  int64_t signalled = -1;  // when a termination signal was first seen
  bool shown = false;
  int error = 0;
  while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      error = errno;
      break;
    }
    const int64_t now = clock.NowMs();
    if (PendingTermination() != 0) {
      if (signalled < 0) signalled = now;
      if (now - signalled >= termination_grace_ms) ThrowIfTerminationPending();
    }
    if (!shown && now - started >= kNoticeAfterMs) {
      shown = true;
      if (notice.show) notice.show();
    }
    if (signalled < 0) {
      clock.Sleep(kPollMs);
    } else {
      clock.SleepThroughSignals(kPollMs);
    }
  }
  if (shown && notice.hide) notice.hide();
  return error;
}

UpdateLock::~UpdateLock() {
  if (fd_ >= 0) close(fd_);  // closing the last descriptor drops the lock
}

WriteResult ReplaceFileContents(const std::string& path,
                                std::string_view bytes) {
  // Only a plain file is replaced, and only one its owner may write to: a
  // link or a device in its place, or a file made read-only, stays as it is.
  struct stat old {};
  const bool replacing = lstat(path.c_str(), &old) == 0;
  if (replacing) {
    if (!S_ISREG(old.st_mode)) return {NotAPlainFile(path)};
    if ((old.st_mode & 0222) == 0) return Failure(path, "written", EACCES);
    if (access(path.c_str(), W_OK) != 0) {
      return Failure(path, "written", errno);
    }
  }
  RemoveStaleTemporaries(path);
  std::string temp;
  const int fd = CreateTemporary(path, temp);
  if (fd < 0) return Failure(path, "written", errno);
  // The new file keeps the old one's permissions.
  if (replacing) fchmod(fd, old.st_mode & 0777);
  // The first error is the cause; a later one may only follow from it.
  int error = 0;
  if (!WriteAll(fd, bytes) || !Step() || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && (!Step() || rename(temp.c_str(), path.c_str()) != 0)) {
    error = errno;
  }
  if (error != 0) {
    unlink(temp.c_str());
    return Failure(path, "written", error);
  }
  SyncFolder(FolderOf(path));
  return {};
}

WriteResult CopyFileSafely(const std::string& from, const std::string& to) {
  errno = 0;
  std::optional<std::string> bytes = ReadWholeFileWithin(from, kMaxCopyBytes);
  if (!bytes) {
    const int error = errno;
    std::string problem = UnreadableFileProblem(from, kMaxCopyBytes);
    if (!problem.empty()) return {std::move(problem)};
    return Failure(from, "read", error);
  }
  return ReplaceFileContents(to, *bytes);
}

WriteResult RemoveFile(const std::string& path) {
  if (!Step()) return Failure(path, "deleted", errno);
  if (unlink(path.c_str()) != 0 && errno != ENOENT) {
    const int error = errno;
    // A folder in the file's place is named as what it is.
    std::string problem = NotAPlainFile(path);
    if (!problem.empty()) return {std::move(problem)};
    return Failure(path, "deleted", error);
  }
  SyncFolder(FolderOf(path));
  return {};
}

void FailNthFileOperation(int n) {
  fail_at = n;
  operations = 0;
}

int FileOperationsCounted() { return operations; }

void HoldAtNthFileOperation(int n, void (*hook)()) {
  hold_hook = n > 0 ? hook : nullptr;
  hold_at = operations + n;
}

}  // namespace platform
