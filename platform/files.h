// File helpers: the program's own folder, data files found without regard to
// letter case, bounded reading of text files.
#ifndef PLATFORM_FILES_H_
#define PLATFORM_FILES_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Returns the running executable's folder with a trailing '/', or empty text
// when the system does not tell it.
std::string GetProgramFolder();

// Returns whether the path names an ordinary file itself: a folder, a
// device, a pipe or a link (even one to an ordinary file) does not count.
bool FileExists(const std::string& path);

// Opens `path` with `flags` (O_RDONLY or O_RDWR, with O_CREAT to make a
// missing file) only when it is an ordinary file itself; returns the
// descriptor, or -1 for anything else. A link is never followed, and a pipe
// or a device never stalls the open.
int OpenPlainFile(const std::string& path, int flags);

// Returns the last part of a path, the name a message shows.
std::string BaseName(const std::string& path);

// Returns empty text when the path names an ordinary file or nothing;
// otherwise a short sentence naming the file and what it is instead ("X is
// a link, not a plain file."). Data files are used only when they are
// plain files: a link could show or overwrite a file elsewhere, and a
// device could hand out or swallow anything.
std::string NotAPlainFile(const std::string& path);

// Returns the sentence that tells a failed step on a file: its name, the
// step and the system's own words for `error` (EIO when 0), as in
// "TOBREK.USR cannot be opened: Permission denied.".
std::string SystemProblem(const std::string& path, const char* step, int error);

// Returns empty text when the file at `path` can be read whole within
// `max_bytes`, or nothing is there; otherwise a short sentence naming the
// file and what keeps it from being read: NotAPlainFile's, that it is too
// large, or SystemProblem's for the open or the read that failed.
std::string UnreadableFileProblem(const std::string& path, size_t max_bytes);

// Returns the path of `name` in `folder` (which ends with '/' or is empty):
// the file that exists under that name in any letter case, else folder + name
// as written, so that a file the program creates gets the name it gives.
std::string ResolveDataFile(const std::string& folder, std::string_view name);

// Reads the first `count` lines of a text file (lines end in CR LF, LF or
// CR); a line the file does not have reads as empty text, and each line keeps
// at most `max_line_bytes` bytes. Reading stops after kMaxTextScanBytes, so
// that a huge file without line ends cannot stall the program. Returns
// nullopt when the file cannot be opened (or is not a plain file).
constexpr size_t kMaxTextScanBytes = size_t{1} << 20;
[[nodiscard]] std::optional<std::vector<std::string>> ReadTextLines(
    const std::string& path, int count, size_t max_line_bytes);

// Reads a whole file, at most max_bytes of it; nullopt when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path,
                                                       size_t max_bytes);

// Reads a whole file that must be no longer than max_bytes; nullopt when it
// cannot be read or is longer (nothing of it is read then).
[[nodiscard]] std::optional<std::string> ReadWholeFileWithin(
    const std::string& path, size_t max_bytes);

// Creates an empty file unless something exists under that name (a link is
// never followed); returns whether an ordinary file exists afterwards.
bool CreateFileIfMissing(const std::string& path);

}  // namespace platform

#endif  // PLATFORM_FILES_H_
