/*
 * Checks that EnsureComputerRecord and AddComputerPoints keep a COMPUTER PLAYER record in
 * DUNZE.USR. Each test writes raw records into the harness folder with WriteRecords, calls the
 * shell functions, and reads the file back with Stored. Named builds records that differ only in
 * name and total. WithTail marks the unread bytes so a test can see which record a new one copied
 * them from.
 */
#include "shell/computer_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/record_file.h"
#include "shell/records.h"
#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using testing_support::ShellHarness;

// Every other field is fixed, so tests can compare whole record views and a change to any field
// shows up.
PlayerRecord Named(const std::string& name, double total) {
  PlayerRecord record;
  record.set_period_month("12");
  record.set_player_name(name);
  record.set_total_score(total);
  record.set_games_this_month(3);
  record.set_last_played("12-01-26");
  record.set_games_today(1);
  record.set_record_flag('Y');
  return record;
}

// Records are numbered from 1 to count(). A failed Load is reported and still returns whatever
// count() then gives.
std::vector<PlayerRecord> Stored(ShellHarness& harness) {
  RecordFile<PlayerRecord> file;
  EXPECT_TRUE(file.Load(harness.folder().path() + "DUNZE.USR"));
  std::vector<PlayerRecord> records;
  for (int i = 1; i <= file.count(); ++i) records.push_back(file.Read(i));
  return records;
}

// Records go out back to back with no header, so the file is just their bytes in order.
void WriteRecords(ShellHarness& harness,
                  const std::vector<PlayerRecord>& records) {
  std::string bytes;
  for (const auto& record : records) bytes += record.view();
  harness.folder().Write("DUNZE.USR", bytes);
}

// Fills the 80 bytes after the record's fields, which no program reads.
PlayerRecord WithTail(PlayerRecord record, uint8_t first) {
  // Byte i gets first + i, wrapped to 8 bits. With first 7, byte 53 holds 60, so tails made with
  // different values never match.
  for (size_t i = 53; i < PlayerRecord::kSize; ++i) {
    record.bytes()[i] = static_cast<uint8_t>(first + i);
  }
  return record;
}

// Made in the shared record buffer, the record keeps the unread bytes of the
// file's last record, as every new record does.
TEST(ComputerRecordTest, MadeOnceAsANewPlayersRecord) {
  ShellHarness harness(ProgramId::kDunze);
  Shell& shell = harness.NewShell();
  WriteRecords(harness,
               {WithTail(Named("BOB", 300), 1), WithTail(Named("EVE", 9), 7)});
  // The second call must find the record the first call made, which is why exactly three records
  // are expected.
  EnsureComputerRecord(shell);
  EnsureComputerRecord(shell);
  const std::vector<PlayerRecord> records = Stored(harness);
  ASSERT_EQ(records.size(), 3u);
  // The tail must be EVE's (7), the last record's, not BOB's (1).
  PlayerRecord expected = WithTail(Named("COMPUTER PLAYER", 0), 7);
  expected.set_games_this_month(1);
  expected.set_last_played("12-16-26");
  EXPECT_EQ(records[2].view(), expected.view());
}

TEST(ComputerRecordTest, FoundInAnyCaseWithTrailingBlanks) {
  ShellHarness harness(ProgramId::kDunze);
  Shell& shell = harness.NewShell();
  // Lower case and trailing blanks still count as a match, so nothing is appended.
  WriteRecords(harness, {Named("computer Player   ", 40)});
  EnsureComputerRecord(shell);
  EXPECT_EQ(Stored(harness).size(), 1u);
}

TEST(ComputerRecordTest, PointsAddedToEveryMatchingRecordNotBelowZero) {
  ShellHarness harness(ProgramId::kDunze);
  Shell& shell = harness.NewShell();
  WriteRecords(harness, {Named("COMPUTER PLAYER", 40), Named("BOB", 300),
                         Named("Computer Player", -50),
                         Named("COMPUTER PLAYER", std::nan(""))});
  // Traced: 40 + 25 gives 65. -50 + 25 gives -25, stored as 0. A NaN total ends up as 25, as if it
  // had been 0.
  AddComputerPoints(shell, 25);
  const std::vector<PlayerRecord> records = Stored(harness);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].total_score(), 65);
  EXPECT_EQ(records[1].view(), Named("BOB", 300).view());
  EXPECT_EQ(records[2].total_score(), 0);
  EXPECT_EQ(records[3].total_score(), 25);
  // Nothing else of the record changes.
  PlayerRecord expected = Named("COMPUTER PLAYER", 65);
  // The whole view is compared, so only total_score may differ from the record as written.
  EXPECT_EQ(records[0].view(), expected.view());
}

// Another copy's Reset ALL Scores or monthly clearing removed the record
// since it was made: the next hand's points make it again, as a new
// player's record, and go to it; a loss leaves it at 0.
TEST(ComputerRecordTest, MadeAgainWhenItsPointsComeWithoutIt) {
  struct Case {
    const char* what;
    bool file_deleted;  // else BOB's record alone
    double points;
    double stored;
  };
  const Case cases[] = {
      {"the file deleted, a win", true, 75, 75},
      {"only BOB on file, a win", false, 25, 25},
      {"only BOB on file, a loss", false, -30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellHarness harness(ProgramId::kDunze);
    Shell& shell = harness.NewShell();
    const PlayerRecord bob = WithTail(Named("BOB", 300), 1);
    std::vector<PlayerRecord> expected;
    // A deleted file means nothing is written. The new record then has Named's own tail, since
    // there is no last record to copy from.
    if (!c.file_deleted) {
      WriteRecords(harness, {bob});
      expected.push_back(bob);
    }
    AddComputerPoints(shell, c.points);
    PlayerRecord computer = Named("COMPUTER PLAYER", c.stored);
    // With BOB as the only and last record, the remade record carries BOB's tail.
    if (!c.file_deleted) computer = WithTail(computer, 1);
    computer.set_games_this_month(1);
    computer.set_last_played("12-16-26");
    expected.push_back(computer);
    const std::vector<PlayerRecord> records = Stored(harness);
    ASSERT_EQ(records.size(), expected.size());
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].view(), expected[i].view()) << i;
    }
  }
}

}  // namespace
}  // namespace shell
