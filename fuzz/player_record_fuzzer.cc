// Decodes arbitrary bytes as player records and as a whole player file.
// Every field read and set again must give back the same bytes, and setting
// fields must never touch the 80 bytes that no program reads.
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

using shell::PlayerRecord;

// Bytes from here to the end are carried, never read.
constexpr size_t kUnreadFrom = 53;

// Sets every field of `to` from what `from` reads.
void CopyFields(const PlayerRecord& from, PlayerRecord& to) {
  const std::string unread(to.view().substr(kUnreadFrom));
  to.set_period_month(from.period_month());
  to.set_player_name(from.player_name());
  to.set_total_score(from.total_score());
  to.set_games_this_month(from.games_this_month());
  to.set_last_played(from.last_played());
  to.set_games_today(from.games_today());
  to.set_record_flag(from.record_flag());
  fuzzing::Require(to.view().substr(kUnreadFrom) == unread);
  fuzzing::Require(to.view().substr(0, kUnreadFrom) ==
                   from.view().substr(0, kUnreadFrom));
}

void CheckRecord(std::string_view input) {
  const PlayerRecord record = fuzzing::DecodeRecord<PlayerRecord>(input);
  PlayerRecord rewritten = record;
  CopyFields(record, rewritten);
  fuzzing::Require(rewritten.view() == record.view());

  // Fields taken from other bytes change only the fields.
  const std::string_view other_bytes = input.substr(input.size() / 2);
  CopyFields(fuzzing::DecodeRecord<PlayerRecord>(other_bytes), rewritten);

  // A text of any length is cut or padded to its field.
  const std::string_view text = other_bytes.substr(0, input.size() % 45);
  rewritten.set_player_name(text);
  std::string expected(text.substr(0, 30));
  expected.resize(30, ' ');
  fuzzing::Require(rewritten.player_name() == expected);
  fuzzing::Require(rewritten.view().substr(kUnreadFrom) ==
                   record.view().substr(kUnreadFrom));

  const std::string name = record.player_name();
  fuzzing::Require(shell::TrimRight(name).size() <= 30);
  fuzzing::Require(shell::NameKey(name).size() ==
                   shell::TrimRight(name).size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckRecord(input);
  fuzzing::CheckRecordFile<shell::PlayerRecord>(input, "FUZZ.USR");
  return 0;
}
