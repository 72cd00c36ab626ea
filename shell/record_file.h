// A random-access file of fixed-length records, held whole in memory and
// written back safely. Records count from 1; the count is the number of whole
// records, so a trailing part record is never read as one, but its bytes are
// kept when the file is written back.
#ifndef SHELL_RECORD_FILE_H_
#define SHELL_RECORD_FILE_H_

#include <cstddef>
#include <string>

#include "platform/safe_write.h"

namespace shell {

template <class Record>
class RecordFile {
 public:
  // No real file comes near this size (some hundred thousand records); a
  // larger one is not read at all, so that it cannot exhaust the memory.
  static constexpr size_t kMaxBytes = size_t{64} << 20;

  // Reads the whole file. A missing file reads as empty; returns false when
  // the file exists but cannot be read, is not a plain file or is larger
  // than kMaxBytes.
  [[nodiscard]] bool Load(const std::string& path);
  // Writes the file back with ReplaceFileContents, whose outcome it returns.
  [[nodiscard]] platform::WriteResult Save(const std::string& path) const;

  int count() const { return static_cast<int>(bytes_.size() / Record::kSize); }
  // Returns record `number` (1 to count()).
  Record Read(int number) const;
  // Writes record `number` (1 to count() + 1; count() + 1 appends, before
  // any part record at the end).
  void Write(int number, const Record& record);
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace shell

#endif  // SHELL_RECORD_FILE_H_
