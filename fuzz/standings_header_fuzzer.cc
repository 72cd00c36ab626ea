// Decodes arbitrary bytes as the standings file's first record and as a whole
// standings file. Every field read and set again must give back the same
// bytes, and setting fields must never touch the bytes no program reads.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/record_fuzz.h"
#include "shell/record_file.h"
#include "shell/records.h"

namespace {

using shell::StandingsHeader;

// Whether byte `i` belongs to a field the programs read: the marker, the
// score-to-beat name and version (22-53), the score (60-67) and its origin
// (76-110).
bool IsFieldByte(size_t i) {
  return (i >= 22 && i < 54) || (i >= 60 && i < 68) || (i >= 76 && i < 111);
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
    fuzzing::Require(to.bytes()[i] ==
                     (IsFieldByte(i) ? from.bytes()[i] : before.bytes()[i]));
  }
}

void CheckRecord(std::string_view input) {
  const StandingsHeader header = fuzzing::DecodeRecord<StandingsHeader>(input);
  StandingsHeader rewritten = header;
  CopyFields(header, rewritten);
  fuzzing::Require(rewritten.view() == header.view());
  CopyFields(
      fuzzing::DecodeRecord<StandingsHeader>(input.substr(input.size() / 2)),
      rewritten);

  // A text of any length is cut or padded to its field.
  const std::string_view text = input.substr(0, input.size() % 40);
  rewritten.set_score_to_beat_name(text);
  std::string expected(text.substr(0, 25));
  expected.resize(25, ' ');
  fuzzing::Require(rewritten.score_to_beat_name() == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckRecord(input);
  fuzzing::CheckRecordFile<shell::StandingsEntry>(input, "FUZZ.STD");
  return 0;
}
