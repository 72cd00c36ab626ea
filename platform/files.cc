#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads into buf, retrying on EINTR; 0 at the end, -1 on error.
ssize_t ReadSome(int fd, char* buf, size_t size) {
  ssize_t n;
  do {
    n = read(fd, buf, size);
  } while (n < 0 && errno == EINTR);
  return n;
}

// Reads from an open file until its end or max_bytes; nullopt on an error.
std::optional<std::string> ReadOpenFile(int fd, size_t max_bytes) {
  std::string data;
  struct stat st {};
  if (fstat(fd, &st) == 0 && st.st_size > 0) {
    data.reserve(std::min(static_cast<size_t>(st.st_size), max_bytes));
  }
  char buf[16384];
  while (data.size() < max_bytes) {
    ssize_t n =
        ReadSome(fd, buf, std::min(sizeof buf, max_bytes - data.size()));
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    data.append(buf, n);
  }
  return data;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

}  // namespace

std::string GetProgramFolder() {
  std::string buf(256, '\0');
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return "";
    if (static_cast<size_t>(n) < buf.size()) {
      buf.resize(n);
      break;
    }
    buf.resize(buf.size() * 2);
  }
  size_t slash = buf.rfind('/');
  return slash == std::string::npos ? "" : buf.substr(0, slash + 1);
}

int OpenPlainFile(const std::string& path, int flags) {
  // O_NONBLOCK keeps a pipe from stalling the open before it is turned away;
  // O_NOFOLLOW turns away a link; O_NOCTTY keeps a terminal device from
  // becoming the program's own.
  const int fd =
      open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY,
           0666);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string NotAPlainFile(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
  const char* kind = S_ISLNK(st.st_mode)                          ? "a link"
                     : S_ISDIR(st.st_mode)                        ? "a folder"
                     : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                     : S_ISFIFO(st.st_mode)                       ? "a pipe"
                                                                  : "special";
  return BaseName(path) + " is " + kind + ", not a plain file.";
}

std::string SystemProblem(const std::string& path, const char* step,
                          int error) {
  return BaseName(path) + " cannot be " + step + ": " +
         std::strerror(error != 0 ? error : EIO) + ".";
}

std::string UnreadableFileProblem(const std::string& path, size_t max_bytes) {
  std::string problem = NotAPlainFile(path);
  if (!problem.empty()) return problem;
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return "";
  if (static_cast<uintmax_t>(st.st_size) > max_bytes) {
    return BaseName(path) + " is too large to be read.";
  }
  FileDescriptor fd(OpenPlainFile(path, O_RDONLY));
  if (fd.get() < 0) return SystemProblem(path, "opened", errno);
  // A file that opens may still fail to be read (a disk error).
  errno = 0;
  if (!ReadOpenFile(fd.get(), max_bytes)) {
    return SystemProblem(path, "read", errno);
  }
  return "";
}

std::string ResolveDataFile(const std::string& folder, std::string_view name) {
  std::string as_written = folder + std::string(name);
  // Only plain names in the folder itself are looked up.
  if (name.empty() || name == "." || name == ".." ||
      name.find('/') != std::string_view::npos) {
    return as_written;
  }
  if (FileExists(as_written)) return as_written;

  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return as_written;
  // The smallest matching name wins, so the choice does not depend on the
  // order the folder lists its entries in.
  std::string best;
  while (const dirent* entry = readdir(dir)) {
    std::string_view entry_name = entry->d_name;
    if (!EqualsIgnoringCase(entry_name, name)) continue;
    std::string candidate = folder + std::string(entry_name);
    if (FileExists(candidate) && (best.empty() || candidate < best)) {
      best = std::move(candidate);
    }
  }
  closedir(dir);
  return best.empty() ? as_written : best;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path,
                                                      int count,
                                                      size_t max_line_bytes) {
  FileDescriptor fd(OpenPlainFile(path, O_RDONLY));
  if (fd.get() < 0) return std::nullopt;

  std::vector<std::string> lines(std::max(count, 0));
  size_t line = 0;
  bool after_cr = false;  // an LF right after a CR ends nothing new
  char buf[16384];
  size_t scanned = 0;
  while (line < lines.size() && scanned < kMaxTextScanBytes) {
    ssize_t n = ReadSome(fd.get(), buf,
                         std::min(sizeof buf, kMaxTextScanBytes - scanned));
    if (n <= 0) break;
    scanned += static_cast<size_t>(n);
    for (ssize_t i = 0; i < n && line < lines.size(); ++i) {
      char c = buf[i];
      if (c == '\n' && after_cr) {
        after_cr = false;
        continue;
      }
      after_cr = c == '\r';
      if (c == '\r' || c == '\n') {
        ++line;
      } else if (lines[line].size() < max_line_bytes) {
        lines[line].push_back(c);
      }
    }
  }
  return lines;
}

std::optional<std::string> ReadWholeFile(const std::string& path,
                                         size_t max_bytes) {
  FileDescriptor fd(OpenPlainFile(path, O_RDONLY));
  if (fd.get() < 0) return std::nullopt;
  return ReadOpenFile(fd.get(), max_bytes);
}

std::optional<std::string> ReadWholeFileWithin(const std::string& path,
                                               size_t max_bytes) {
  FileDescriptor fd(OpenPlainFile(path, O_RDONLY));
  struct stat st {};
  if (fd.get() < 0 || fstat(fd.get(), &st) != 0 ||
      static_cast<uintmax_t>(st.st_size) > max_bytes) {
    return std::nullopt;
  }
  // One byte more than allowed shows a file that grew meanwhile.
  std::optional<std::string> data =
      ReadOpenFile(fd.get(), max_bytes == SIZE_MAX ? max_bytes : max_bytes + 1);
  if (data && data->size() > max_bytes) return std::nullopt;
  return data;
}

bool CreateFileIfMissing(const std::string& path) {
  // O_EXCL: whatever is there already, a dangling link above all, is left
  // alone. Read-only access still creates the file.
  int fd = open(path.c_str(),
                O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd >= 0) close(fd);
  return FileExists(path);
}

}  // namespace platform
