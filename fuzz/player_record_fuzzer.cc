// Decodes arbitrary bytes as player records and as a whole player file.
// Every field read and set again must give back the same bytes, and setting
// fields must never touch the 80 bytes that no program reads.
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

using shell::PlayerRecord;

// Bytes from here to the end are carried, never read.
constexpr size_t kUnreadFrom = 53;

void Require(bool ok) {
  if (!ok) abort();
}

// Makes a record of the bytes, cut or blank-padded to the record's size.
PlayerRecord Decode(std::string_view bytes) {
  std::string buffer(bytes.substr(0, PlayerRecord::kSize));
  buffer.resize(PlayerRecord::kSize, ' ');
  PlayerRecord record;
  record.Assign(buffer.data());
  return record;
}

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
  Require(to.view().substr(kUnreadFrom) == unread);
  Require(to.view().substr(0, kUnreadFrom) ==
          from.view().substr(0, kUnreadFrom));
}

void CheckRecord(std::string_view input) {
  const PlayerRecord record = Decode(input);
  PlayerRecord rewritten = record;
  CopyFields(record, rewritten);
  Require(rewritten.view() == record.view());

  // Fields taken from other bytes change only the fields.
  const std::string_view other_bytes = input.substr(input.size() / 2);
  CopyFields(Decode(other_bytes), rewritten);

  // A text of any length is cut or padded to its field.
  const std::string_view text = other_bytes.substr(0, input.size() % 45);
  rewritten.set_player_name(text);
  std::string expected(text.substr(0, 30));
  expected.resize(30, ' ');
  Require(rewritten.player_name() == expected);
  Require(rewritten.view().substr(kUnreadFrom) ==
          record.view().substr(kUnreadFrom));

  const std::string name = record.player_name();
  Require(shell::TrimRight(name).size() <= 30);
  Require(shell::NameKey(name).size() == shell::TrimRight(name).size());
}

// Loads the bytes as a player file and reads every whole record.
void CheckFile(std::string_view input) {
  const std::string path = fuzzing::ScratchFolder() + "FUZZ.USR";
  // A fresh file each time: truncating one makes the file system flush it.
  std::remove(path.c_str());
  {
    std::ofstream out(path, std::ios::binary);
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  shell::RecordFile<PlayerRecord> file;
  Require(file.Load(path));
  Require(file.count() == static_cast<int>(input.size() / PlayerRecord::kSize));
  for (int n = 1; n <= file.count(); ++n) {
    const PlayerRecord record = file.Read(n);
    Require(record.view() ==
            input.substr((n - 1) * PlayerRecord::kSize, PlayerRecord::kSize));
  }
  // Appending replaces a trailing part record and keeps the rest.
  const int whole = file.count();
  file.Write(whole + 1, Decode(input));
  Require(file.count() == whole + 1);
  Require(file.bytes().substr(0, whole * PlayerRecord::kSize) ==
          input.substr(0, whole * PlayerRecord::kSize));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckRecord(input);
  CheckFile(input);
  return 0;
}
