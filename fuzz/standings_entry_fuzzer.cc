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

#include "fuzz/fuzz_platform.h"
#include "shell/record_file.h"
#include "shell/records.h"

namespace {

using shell::StandingsEntry;

constexpr size_t kReservedFrom = 90;
constexpr size_t kUnreadFrom = 131;

void Require(bool ok) {
  if (!ok) abort();
}

// Makes an entry of the bytes, cut or blank-padded to the record's size.
StandingsEntry Decode(std::string_view bytes) {
  std::string buffer(bytes.substr(0, StandingsEntry::kSize));
  buffer.resize(StandingsEntry::kSize, ' ');
  StandingsEntry entry;
  entry.Assign(buffer.data());
  return entry;
}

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
  Require(to.view().substr(kReservedFrom) == kept);
  Require(to.view().substr(0, kReservedFrom) ==
          from.view().substr(0, kReservedFrom));
}

void CheckRecord(std::string_view input) {
  const StandingsEntry entry = Decode(input);
  StandingsEntry rewritten = entry;
  CopyFields(entry, rewritten);
  Require(rewritten.view() == entry.view());
  CopyFields(Decode(input.substr(input.size() / 2)), rewritten);

  // A text of any length is cut or padded to its field.
  const std::string_view text = input.substr(0, input.size() % 40);
  rewritten.set_name(text);
  std::string expected(text.substr(0, 25));
  expected.resize(25, ' ');
  Require(rewritten.name() == expected);

  rewritten.BlankReserved();
  Require(rewritten.view().substr(kReservedFrom, kUnreadFrom - kReservedFrom) ==
          std::string(kUnreadFrom - kReservedFrom, ' '));
  Require(rewritten.view().substr(kUnreadFrom) ==
          entry.view().substr(kUnreadFrom));
  const std::string name = entry.name();
  Require(shell::NameKey(name).size() == shell::TrimRight(name).size());
}

// Loads the bytes as a standings file and reads every whole entry.
void CheckFile(std::string_view input) {
  const std::string path = fuzzing::ScratchFolder() + "FUZZ.STD";
  // A fresh file each time: truncating one makes the file system flush it.
  std::remove(path.c_str());
  {
    std::ofstream out(path, std::ios::binary);
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  shell::RecordFile<StandingsEntry> file;
  Require(file.Load(path));
  Require(file.count() ==
          static_cast<int>(input.size() / StandingsEntry::kSize));
  for (int n = 1; n <= file.count(); ++n) {
    Require(file.Read(n).view() == input.substr((n - 1) * StandingsEntry::kSize,
                                                StandingsEntry::kSize));
  }
  // Appending replaces a trailing part record and keeps the rest.
  const int whole = file.count();
  file.Write(whole + 1, Decode(input));
  Require(file.count() == whole + 1);
  Require(file.bytes().substr(0, whole * StandingsEntry::kSize) ==
          input.substr(0, whole * StandingsEntry::kSize));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckRecord(input);
  CheckFile(input);
  return 0;
}
