// Placeholder until the file layer lands.
#include "platform/files.h"

#include <sys/stat.h>

#include <fstream>
namespace platform {
std::string GetProgramFolder() { return ""; }
bool FileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
std::string ResolveDataFile(const std::string& folder, std::string_view name) {
  return folder + std::string(name);
}
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path,
                                                      int count, size_t) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines(count);
  for (auto& line : lines) {
    if (!std::getline(in, line)) break;
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  return lines;
}
std::optional<std::string> ReadWholeFile(const std::string&, size_t) {
  return std::nullopt;
}
bool CreateFileIfMissing(const std::string&) { return false; }
}  // namespace platform
