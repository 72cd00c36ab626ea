// Decodes arbitrary bytes as standings entries and as a whole standings file.
// Every field read and set again must give back the same bytes; setting the
// fields never touches bytes 90-250, and blanking the reserved bytes 90-130
// never touches the 120 bytes that no program reads.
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

using shell::StandingsEntry;

constexpr size_t kReservedFrom = 90;
constexpr size_t kUnreadFrom = 131;

// Sets every field of `to` from what `from` reads.
void CopyFields(const StandingsEntry& from, StandingsEntry& to) {
  const std::string kept(to.view().substr(kReservedFrom));
  to.set_origin(from.origin());
  to.set_name(from.name());
  to.set_score(from.score());
  to.set_game_id(from.game_id());
  to.set_date(from.date());
  to.set_flag(from.flag());
  to.set_loc(from.loc());
  to.set_plays(from.plays());
  fuzzing::Require(to.view().substr(kReservedFrom) == kept);
  fuzzing::Require(to.view().substr(0, kReservedFrom) ==
                   from.view().substr(0, kReservedFrom));
}

void CheckRecord(std::string_view input) {
  const StandingsEntry entry = fuzzing::DecodeRecord<StandingsEntry>(input);
  StandingsEntry rewritten = entry;
  CopyFields(entry, rewritten);
  fuzzing::Require(rewritten.view() == entry.view());
  CopyFields(
      fuzzing::DecodeRecord<StandingsEntry>(input.substr(input.size() / 2)),
      rewritten);

  // A text of any length is cut or padded to its field.
  const std::string_view text = input.substr(0, input.size() % 40);
  rewritten.set_name(text);
  std::string expected(text.substr(0, 25));
  expected.resize(25, ' ');
  fuzzing::Require(rewritten.name() == expected);

  rewritten.BlankReserved();
  fuzzing::Require(
      rewritten.view().substr(kReservedFrom, kUnreadFrom - kReservedFrom) ==
      std::string(kUnreadFrom - kReservedFrom, ' '));
  fuzzing::Require(rewritten.view().substr(kUnreadFrom) ==
                   entry.view().substr(kUnreadFrom));
  const std::string name = entry.name();
  fuzzing::Require(shell::NameKey(name).size() ==
                   shell::TrimRight(name).size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckRecord(input);
  fuzzing::CheckRecordFile<shell::StandingsEntry>(input, "FUZZ.STD");
  return 0;
}
