#include "shell/record_file.h"

#include "platform/files.h"
#include "platform/safe_write.h"
#include "shell/records.h"

namespace shell {

template <class Record>
bool RecordFile<Record>::Load(const std::string& path) {
  bytes_.clear();
  // Nothing there reads as empty; anything there but a plain file cannot be
  // read.
  if (!platform::FileExists(path)) return platform::NotAPlainFile(path).empty();
  std::optional<std::string> bytes =
      platform::ReadWholeFileWithin(path, kMaxBytes);
  if (!bytes) return false;
  bytes_ = std::move(*bytes);
  return true;
}

template <class Record>
platform::WriteResult RecordFile<Record>::Save(const std::string& path) const {
  return platform::ReplaceFileContents(path, bytes_);
}

template <class Record>
Record RecordFile<Record>::Read(int number) const {
  Record record;
  if (number >= 1 && number <= count()) {
    record.Assign(bytes_.data() + (number - 1) * Record::kSize);
  }
  return record;
}

template <class Record>
void RecordFile<Record>::Write(int number, const Record& record) {
  if (number < 1 || number > count() + 1) return;
  const size_t offset = (number - 1) * Record::kSize;
  if (number == count() + 1) {
    // A new record goes where a part record at the end began, and that
    // part's bytes follow it, so no byte of the file is lost.
    bytes_.insert(offset, record.view());
    return;
  }
  bytes_.replace(offset, Record::kSize, record.view());
}

template class RecordFile<PlayerRecord>;
template class RecordFile<StandingsEntry>;

}  // namespace shell
