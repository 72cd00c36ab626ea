// Checks shared by the fuzz targets of the fixed-length record files.
#ifndef FUZZ_RECORD_FUZZ_H_
#define FUZZ_RECORD_FUZZ_H_

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_platform.h"
#include "shell/record_file.h"

namespace fuzzing {

// Stops the run (a finding) when a check fails.
inline void Require(bool ok) {
  if (!ok) abort();
}

// Makes a record of the bytes, cut or blank-padded to the record's size.
template <class Record>
Record DecodeRecord(std::string_view bytes) {
  std::string buffer(bytes.substr(0, Record::kSize));
  buffer.resize(Record::kSize, ' ');
  Record record;
  record.Assign(buffer.data());
  return record;
}

// Loads the bytes as a record file: every whole record reads back as its
// bytes, and appending replaces only a trailing part record.
template <class Record>
void CheckRecordFile(std::string_view input, const char* file_name) {
  const std::string path = ScratchFolder() + file_name;
  // A fresh file each time: truncating one makes the file system flush it.
  std::remove(path.c_str());
  {
    std::ofstream out(path, std::ios::binary);
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  shell::RecordFile<Record> file;
  Require(file.Load(path));
  Require(file.count() == static_cast<int>(input.size() / Record::kSize));
  for (int n = 1; n <= file.count(); ++n) {
    Require(file.Read(n).view() ==
            input.substr((n - 1) * Record::kSize, Record::kSize));
  }
  const int whole = file.count();
  file.Write(whole + 1, DecodeRecord<Record>(input));
  Require(file.count() == whole + 1);
  Require(file.bytes().substr(0, whole * Record::kSize) ==
          input.substr(0, whole * Record::kSize));
}

}  // namespace fuzzing

#endif  // FUZZ_RECORD_FUZZ_H_
