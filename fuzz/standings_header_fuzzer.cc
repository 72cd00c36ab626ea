// Decodes arbitrary bytes as the standings file's first record and as a whole
// standings file. Every field read and set again must give back the same
// bytes, and setting fields must never touch the bytes no program reads.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_platform.h"
#include "shell/record_file.h"
#include "shell/records.h"

namespace {

using shell::StandingsHeader;

void Require(bool ok) {
  if (!ok) abort();
}

// Whether byte `i` belongs to a field the programs read: the marker, the
// score-to-beat name and version (22-53), the score (60-67) and its origin
// (76-110).
bool IsFieldByte(size_t i) {
  return (i >= 22 && i < 54) || (i >= 60 && i < 68) || (i >= 76 && i < 111);
}

// Makes a record of the bytes, cut or blank-padded to the record's size.
StandingsHeader Decode(std::string_view bytes) {
  std::string buffer(bytes.substr(0, StandingsHeader::kSize));
  buffer.resize(StandingsHeader::kSize, ' ');
  StandingsHeader header;
  header.Assign(buffer.data());
  return header;
}

// Sets every field of `to` from what `from` reads; field bytes must then be
// those of `from` and every other byte what `to` held.
void CopyFields(const StandingsHeader& from, StandingsHeader& to) {
  const StandingsHeader before = to;
  to.set_marker(from.marker());
  to.set_score_to_beat_name(from.score_to_beat_name());
  to.set_game_version(from.game_version());
  to.set_score_to_beat(from.score_to_beat());
  to.set_score_to_beat_origin(from.score_to_beat_origin());
  for (size_t i = 0; i < StandingsHeader::kSize; ++i) {
    Require(to.bytes()[i] ==
            (IsFieldByte(i) ? from.bytes()[i] : before.bytes()[i]));
  }
}

void CheckRecord(std::string_view input) {
  const StandingsHeader header = Decode(input);
  StandingsHeader rewritten = header;
  CopyFields(header, rewritten);
  Require(rewritten.view() == header.view());
  CopyFields(Decode(input.substr(input.size() / 2)), rewritten);

  // A text of any length is cut or padded to its field.
  const std::string_view text = input.substr(0, input.size() % 40);
  rewritten.set_score_to_beat_name(text);
  std::string expected(text.substr(0, 25));
  expected.resize(25, ' ');
  Require(rewritten.score_to_beat_name() == expected);
}

// Loads the bytes as a standings file and reads its header and entries.
void CheckFile(std::string_view input) {
  const std::string path = fuzzing::ScratchFolder() + "FUZZ.STD";
  // A fresh file each time: truncating one makes the file system flush it.
  std::remove(path.c_str());
  {
    std::ofstream out(path, std::ios::binary);
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  shell::RecordFile<shell::StandingsEntry> file;
  Require(file.Load(path));
  Require(file.count() ==
          static_cast<int>(input.size() / StandingsHeader::kSize));
  if (file.count() == 0) return;
  StandingsHeader header;
  header.Assign(file.Read(1).bytes().data());
  Require(header.view() == input.substr(0, StandingsHeader::kSize));
  for (int n = 2; n <= file.count(); ++n) {
    Require(
        file.Read(n).view() ==
        input.substr((n - 1) * StandingsHeader::kSize, StandingsHeader::kSize));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckRecord(input);
  CheckFile(input);
  return 0;
}
