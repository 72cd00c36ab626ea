/*
 * Tests the standings file TOBREK.KVS, which is made of 251-byte records: first a header holding a
 * score-to-beat, then one entry per player, each with an origin site, a name, a score stored as 8
 * little-endian double bytes and further fields. UpdateStandingsFile merges this site's player
 * records into the file. LoadStandings reads the file into shell_.state.standings_table, ordered
 * by whole score. ShowStandings shows that table in pages, and RunCompetitionUpload hands the
 * standings to an uploader script in the competition folder. The helpers below build records byte
 * by byte. The tests then check the bytes written, the screens seen at key reads, and what happens
 * with damaged files, failing file operations and uploaders that misbehave.
 */
#include "shell/standings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/safe_write.h"
#include "shell/records.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using testing_support::Bg;
using testing_support::Fg;
using testing_support::MatchesGolden;
using testing_support::ScreenHas;
using testing_support::ShellHarness;
using testing_support::TempFolder;

// The header and every entry take this many bytes, so record n of the file starts at (n - 1) *
// 251.
constexpr size_t kRecord = 251;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// resize pads with spaces or cuts the text, so the result is always exactly `width` long.
std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// The raw bits of the double, least significant byte first, as the tests expect the score bytes of
// a record to be.
std::string DoubleBytes(double value) {
  auto bits = std::bit_cast<uint64_t>(value);
  std::string bytes;
  for (int i = 0; i < 8; ++i, bits >>= 8) {
    bytes.push_back(static_cast<char>(bits & 0xFF));
  }
  return bytes;
}

// Each player is set to month "12", one game today and flag 'Y'. By default the player also has
// one game this month and last played "12-16-26", whose first five characters become the entry's
// date.
PlayerRecord Player(const std::string& name, double total, int16_t games = 1,
                    const std::string& last_played = "12-16-26") {
  PlayerRecord record;
  record.set_period_month("12");
  record.set_player_name(name);
  record.set_total_score(total);
  record.set_games_this_month(games);
  record.set_last_played(last_played);
  record.set_games_today(1);
  record.set_record_flag('Y');
  return record;
}

StandingsEntry Entry(const std::string& origin, const std::string& name,
                     double score, char unread = '\0') {
  StandingsEntry entry;
  entry.set_origin(origin);
  entry.set_name(name);
  entry.set_score(score);
  entry.set_game_id("TOBREK0");
  entry.set_date("12-01");
  entry.set_flag(' ');
  entry.set_loc("   ");
  entry.set_plays("    1");
  entry.BlankReserved();
  // Bytes 131 to 250 get `unread`, so a test can see whether an update keeps them or rebuilds them
  // from another record.
  std::fill(entry.bytes().begin() + 131, entry.bytes().end(), unread);
  return entry;
}

// A standings file: the header, then the entries.
std::string StandingsBytes(const StandingsHeader& header,
                           const std::vector<StandingsEntry>& entries) {
  std::string bytes(header.view());
  for (const StandingsEntry& entry : entries) bytes += entry.view();
  return bytes;
}

StandingsHeader Header(const std::string& name, const std::string& origin,
                       double score) {
  StandingsHeader header;
  header.set_marker("00");
  header.set_score_to_beat_name(name);
  // Updates overwrite only header bytes 49 to 53 with " 1.5 ", so this version text never survives
  // an update.
  header.set_game_version("OLD01");
  header.set_score_to_beat(score);
  header.set_score_to_beat_origin(origin);
  return header;
}

// Returns `bytes` as a printf format of octal escapes, so that a shell
// script can write them exactly.
std::string OctalEscapes(std::string_view bytes) {
  std::string format;
  char escape[8];
  for (unsigned char c : bytes) {
    std::snprintf(escape, sizeof escape, "\\%03o", c);
    format += escape;
  }
  return format;
}

class StandingsTest : public ::testing::Test {
 protected:
  StandingsTest() {
    // Entries whose origin is this name are treated as this site's own entries.
    shell_.site_name = "Test Site";
    // Points the competition root at a temp folder, so uploader lookups stay inside the test.
    harness_.platform().competition_root = competition_.path();
  }
  // Turns failure injection off again, so a test that stops midway does not leave later file
  // operations failing.
  ~StandingsTest() override { platform::FailNthFileOperation(0); }

  void WritePlayers(const std::vector<PlayerRecord>& players) {
    std::string bytes;
    for (const PlayerRecord& player : players) bytes += player.view();
    harness_.folder().Write(std::string(shell_.params.player_file), bytes);
  }
  void WriteStandings(const std::string& bytes) {
    harness_.folder().Write("TOBREK.KVS", bytes);
  }
  std::string Standings() { return harness_.folder().Read("TOBREK.KVS"); }
  std::string Record(int number) {
    // Record 1 is the header. Record(2), for example, is bytes 251 to 501.
    return Standings().substr((number - 1) * kRecord, kRecord);
  }
  const std::vector<platform::Screen>& Reads() {
    return harness_.script().screens_at_reads();
  }
  std::string UploaderFolder() {
    return competition_.path() + "MorvaneHomeSoftware/Quillox/";
  }
  // Puts an uploader script of `body` into the competition folder.
  void WriteUploader(const std::string& body, std::filesystem::perms mode) {
    std::filesystem::create_directories(UploaderFolder());
    const std::string path = UploaderFolder() + "Quillox.exe";
    // The mode decides whether the script may be executed.
    std::ofstream(path, std::ios::binary) << "#!/bin/sh\n" << body;
    std::filesystem::permissions(path, mode);
  }

  ShellHarness harness_;
  TempFolder competition_;
  Shell& shell_ = harness_.NewShell();
  platform::ScriptedTerminal& script_ = harness_.script();
};

TEST_F(StandingsTest, NewFileGetsHeaderDefaultsAndShowsNoScoreToBeat) {
  WritePlayers({Player("ALICE", 1234.0, 3)});
  UpdateStandingsFile(shell_);

  const platform::Screen& wait = shell_.screen();
  EXPECT_EQ(wait.TextAt(12, 29, 23), " One Moment Please.... ");
  EXPECT_EQ(Fg(wait, 12, 29), 15);
  EXPECT_EQ(Bg(wait, 12, 29), 1);

  ASSERT_EQ(Standings().size(), 2 * kRecord);
  // Header layout: 22 NULs, the marker at offset 22, the 25-character score-to-beat name at 24, "
  // 1.5 " at 49, 22 NULs whose bytes 60 to 67 hold the score (0 here), a 35-character origin at
  // 76, and 140 NULs. Together that is 251 bytes.
  const std::string header = std::string(22, '\0') + "00" +
                             Padded("No Score-To-Beat As Yet", 25) + " 1.5 " +
                             std::string(22, '\0') + std::string(35, ' ') +
                             std::string(140, '\0');
  EXPECT_EQ(Record(1), header);
  // Entry layout: origin at 0, name at 35, score at 60, game id at 68, date at 76, flag at 81, loc
  // at 82, plays at 85, spaces to 130 and NULs from 131. Plays comes from the games this month,
  // here 3.
  const std::string entry = Padded("Test Site", 35) + Padded("ALICE", 25) +
                            DoubleBytes(1234.0) + "TOBREK0 " + "12-16" + " " +
                            "   " + "    3" + std::string(41, ' ') +
                            std::string(120, '\0');
  EXPECT_EQ(Record(2), entry);

  script_.Enter();
  ShowStandings(shell_);
  ASSERT_EQ(Reads().size(), 1u);
  const platform::Screen& s = Reads()[0];
  EXPECT_EQ(s.TextAt(1, 25, 31), " TOBREK DICE Quillox Standings ");
  EXPECT_EQ(Fg(s, 1, 25), 15);
  EXPECT_EQ(Bg(s, 1, 25), 4);
  // The 14-character label runs from column 20 to 33 in colour 14, and the value starts at column
  // 34 in colour 11.
  const std::string line = "Score-To-Beat> No Score-To-Beat As Yet,  0";
  EXPECT_EQ(s.TextAt(3, 20, line.size()), line);
  EXPECT_EQ(Fg(s, 3, 33), 14);
  EXPECT_EQ(Fg(s, 3, 34), 11);
  EXPECT_EQ(s.RowText(5),
            "Player Name.............. Score  Plays  Originating "
            "From..................  LOC ");
  EXPECT_EQ(Bg(s, 5, 79), 4);
  // Each row holds the name in columns 1 to 25, the score right-aligned in 26 to 31, plays in 34
  // to 38, the origin in 41 to 76 and the loc in 77 to 79.
  EXPECT_EQ(s.RowText(7), Padded(Padded("ALICE", 25) + "  1234  " + "    3" +
                                     "  " + Padded("Test Site", 36) + "   ",
                                 80));
  for (auto [col, fg] : {std::pair{1, 12}, {26, 12}, {34, 11}, {41, 14}}) {
    EXPECT_EQ(Fg(s, 7, col), fg) << "column " << col;
  }
  EXPECT_TRUE(ScreenHas(s, "Press [ENTER] to Continue"));
}

TEST_F(StandingsTest, UpdateReplacesThisSitesEntriesAndKeepsOthers) {
  StandingsHeader header = Header("ZED", "Far Club", 9000);
  // Bytes outside the version field are marked, so any change an update makes to them would show.
  header.bytes()[0] = 0xAA;
  header.bytes()[200] = 0xBB;
  // The lower-case origin still matches this site when updating, and the update rewrites the
  // origin as "Test Site" while keeping the loc and the tail bytes.
  StandingsEntry alice = Entry("test site", "ALICE", 500, 'a');
  alice.set_loc("XYZ");
  WriteStandings(StandingsBytes(
      header, {alice, Entry("Other Club", "ALICE", 800),
               Entry("Test Site", "ABCDEFGHIJKLMNOPQRSTUVWXY", 50),
               Entry("Other Club", "BOB", 100, 'z')}));
  // The 28-character name is cut to 25 characters and matches the existing entry. COMPUTER PLAYER
  // gets no entry, and DAVE's NaN score is stored as 0. The file grows only by CAROL and DAVE,
  // reaching seven records.
  WritePlayers({Player("ALICE", 300, 12, "12-15-26"),
                Player("ABCDEFGHIJKLMNOPQRSTUVWXYZAB", 75),
                Player("COMPUTER PLAYER", 999), Player("CAROL", 0),
                Player("DAVE", kNaN)});
  const std::string other_alice = std::string(Record(3));
  const std::string bob = std::string(Record(5));

  // A second update finds every entry the first one made or changed.
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    UpdateStandingsFile(shell_);
    ASSERT_EQ(Standings().size(), 7 * kRecord);
    std::string expected_header(header.view());
    expected_header.replace(49, 5, " 1.5 ");
    EXPECT_EQ(Record(1), expected_header);

    StandingsEntry expected_alice = alice;
    expected_alice.set_origin("Test Site");
    expected_alice.set_score(300);
    expected_alice.set_date("12-15");
    expected_alice.set_plays("   12");
    EXPECT_EQ(Record(2), expected_alice.view());
    EXPECT_EQ(Record(3), other_alice);
    StandingsEntry long_name =
        Entry("Test Site", "ABCDEFGHIJKLMNOPQRSTUVWXY", 75);
    long_name.set_date("12-16");
    EXPECT_EQ(Record(4), long_name.view());
    EXPECT_EQ(Record(5), bob);
    // New entries are built over the entry read last, the one at the end.
    StandingsEntry carol = Entry("Test Site", "CAROL", 0, 'z');
    carol.set_date("12-16");
    EXPECT_EQ(Record(6), carol.view());
    EXPECT_EQ(Record(7).substr(35, 33), Padded("DAVE", 25) + DoubleBytes(0));
  }

  script_.Enter();
  ShowStandings(shell_);
  const platform::Screen& s = Reads().at(0);
  EXPECT_TRUE(MatchesGolden(s, "tests/testdata/standings.golden"));
  EXPECT_TRUE(ScreenHas(s, "Score-To-Beat> ZED, Far Club 9000"));
  struct Line {
    std::string name;
    std::string score;
    int fg;
  };
  const Line lines[] = {{"ALICE", "   800", 15},
                        {"ALICE", "   300", 12},
                        {"BOB", "   100", 15},
                        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "    75", 12}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(lines[i].name);
    EXPECT_EQ(s.TextAt(7 + i, 1, 31),
              Padded(lines[i].name, 25) + lines[i].score);
    EXPECT_EQ(Fg(s, 7 + i, 1), lines[i].fg);
  }
  EXPECT_EQ(s.RowText(11), std::string(80, ' '));  // CAROL and DAVE have 0
}

TEST_F(StandingsTest, PagesOfFifteenAndEndAtTheFirstPause) {
  std::vector<StandingsEntry> entries;
  for (int i = 1; i <= 20; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "P%02d", i);
    // Only the exact site name (case kept) counts as this site.
    entries.push_back(
        Entry(i % 2 == 1 ? "Test Site" : "TEST SITE", name, 2000 - i * 10));
  }
  WriteStandings(StandingsBytes(Header("ZED", "Far", 1), entries));

  LoadStandings(shell_);
  EXPECT_EQ(shell_.state.standings_table.size(), 20u);
  // Loading reads no keys.
  EXPECT_TRUE(Reads().empty());

  struct Case {
    std::string keys;
    size_t reads;
  };
  // Enter on the first page shows the second and Enter ends there. "e" ends on the first page.
  // Each page lists 15 entries on rows 7 to 21.
  for (const Case& c : {Case{"\r\r", 2}, Case{"e", 1}}) {
    SCOPED_TRACE(c.keys);
    script_.Keys(c.keys);
    const size_t before = Reads().size();
    ShowStandings(shell_);
    ASSERT_EQ(Reads().size() - before, c.reads);
    EXPECT_EQ(script_.steps_left(), 0u);

    const platform::Screen& first = Reads()[before];
    EXPECT_TRUE(
        MatchesGolden(first, "tests/testdata/standings_first_page.golden"));
    EXPECT_EQ(first.TextAt(7, 1, 3), "P01");
    EXPECT_EQ(Fg(first, 7, 1), 12);
    EXPECT_EQ(Fg(first, 8, 1), 15);
    EXPECT_EQ(first.TextAt(21, 1, 3), "P15");
    EXPECT_EQ(first.RowText(22), std::string(80, ' '));
    EXPECT_TRUE(ScreenHas(first, "Press [ENTER] to Continue or [END]"));
    if (c.reads == 2) {
      const platform::Screen& second = Reads()[before + 1];
      EXPECT_TRUE(
          MatchesGolden(second, "tests/testdata/standings_last_page.golden"));
      EXPECT_EQ(second.TextAt(7, 1, 3), "P16");
      EXPECT_EQ(second.TextAt(11, 1, 3), "P20");
      EXPECT_EQ(second.RowText(12), std::string(80, ' '));
      EXPECT_TRUE(ScreenHas(second, "Press [ENTER] to Continue"));
      EXPECT_FALSE(ScreenHas(second, "[END]"));
    }
  }
}

TEST_F(StandingsTest, GapSortOrderOfEqualWholeScores) {
  // Whole parts 1, 1, 1, 5. Gap 2 exchanges D with B; gap 1 moves D to the
  // front past A, and C and B are equal, so B ends behind C.
  WriteStandings(StandingsBytes(Header("ZED", "Far", 1),
                                {Entry("X", "A", 1.0), Entry("X", "B", 1.9),
                                 Entry("X", "C", 1.5), Entry("X", "D", 5.2)}));
  LoadStandings(shell_);
  std::string order;
  std::vector<double> scores;
  for (const StandingsElement& e : shell_.state.standings_table) {
    order += TrimRight(e.name);
    scores.push_back(e.score);
  }
  EXPECT_EQ(order, "DACB");
  // The table keeps only the whole part of each score.
  EXPECT_EQ(scores, (std::vector<double>{5, 1, 1, 1}));
}

// A damaged file is read as its whole records; an update writes them back
// with this site's entries, and the bytes of a part record at the end follow
// the last one.
TEST_F(StandingsTest, DamagedFilesAreReadAsWholeRecordsAndKeepTheirTail) {
  std::mt19937 random(7);
  // The fixed seed makes the garbage the same on every run.
  std::string garbage(10 * kRecord + 17, '\0');
  for (char& c : garbage) c = static_cast<char>(random() & 0xFF);
  const std::string two_entries = StandingsBytes(
      Header("ZED", "Far", 1), {Entry("X", "A", 5), Entry("X", "B", 6)});

  struct Case {
    const char* what;
    std::string bytes;
    size_t elements;
    size_t records_after;
  };
  // Expected records are the whole records read plus one for ALICE, with the header counted among
  // them, or added when no whole record exists. For the garbage, 10 whole records and 17 bytes
  // give a header, 9 entries and ALICE, which makes 11 records followed by the same 17 bytes.
  const Case cases[] = {
      {"empty", "", 0, 2},
      {"one byte short of a record", std::string(kRecord - 1, 'x'), 0, 2},
      {"whole records and a tail", two_entries + std::string(100, 'q'), 2, 4},
      {"garbage", garbage, 9, 11},
  };
  WritePlayers({Player("ALICE", 10)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteStandings(c.bytes);
    LoadStandings(shell_);
    EXPECT_EQ(shell_.state.standings_table.size(), c.elements);
    if (c.elements == 0) {
      EXPECT_EQ(TrimRight(shell_.standings_header.score_to_beat_name()),
                "No Score-To-Beat As Yet");
    }

    UpdateStandingsFile(shell_);
    const size_t tail = c.bytes.size() % kRecord;
    ASSERT_EQ(Standings().size(), c.records_after * kRecord + tail);
    EXPECT_EQ(Standings().substr(c.records_after * kRecord),
              c.bytes.substr(c.bytes.size() - tail));
    // ALICE is added as the last whole record.
    EXPECT_EQ(Record(c.records_after).substr(35, 5), "ALICE");
    script_.Enter();
    ShowStandings(shell_);
    EXPECT_EQ(script_.steps_left(), 0u);
  }
}

TEST_F(StandingsTest, AbsurdScoresAreHeldWithinTheScoreColumn) {
  WriteStandings(
      StandingsBytes(Header("ZED", "Far", kInf),
                     {Entry("X", "NAN", kNaN), Entry("X", "INF", kInf),
                      Entry("X", "NEGINF", -kInf), Entry("X", "NEG", -5.5),
                      Entry("X", "HUGE", 1e300), Entry("X", "NEGHUGE", -1e300),
                      Entry("X", "FORTY", 42.7)}));
  script_.Enter();
  ShowStandings(shell_);

  std::vector<double> scores;
  for (const StandingsElement& e : shell_.state.standings_table) {
    scores.push_back(e.score);
  }
  // Whole parts are rounded down (42.7 gives 42, -5.5 gives -6) and held within ±99999999, and NaN
  // becomes 0.
  EXPECT_EQ(scores, (std::vector<double>{99999999, 99999999, 42, 0, -6,
                                         -99999999, -99999999}));
  const platform::Screen& s = Reads().at(0);
  EXPECT_TRUE(ScreenHas(s, "Score-To-Beat> ZED, Far 99999999"));
  EXPECT_EQ(s.TextAt(7, 26, 13), "99999999    1");
  EXPECT_EQ(s.TextAt(8, 26, 13), "99999999    1");
  EXPECT_EQ(s.TextAt(9, 26, 13), "    42      1");
  // Scores of 0 and below are not listed, so the list ends after 42.
  EXPECT_EQ(s.RowText(10), std::string(80, ' '));
}

TEST_F(StandingsTest, FiftyMegabyteFile) {
  constexpr size_t kSize = 50u << 20;
  std::string bytes(Header("ZED", "Far", 1).view());
  bytes.reserve(kSize);
  StandingsEntry entry = Entry("Other Club", "SOMEONE", 0);
  int entries = 0;
  // 208878 entries fit after the header, and the '#' padding leaves a 171-byte tail, because
  // 52428800 - 208879 * 251 = 171.
  while (bytes.size() + kRecord <= kSize) {
    entry.set_score(1e6 - entries++);
    bytes += entry.view();
  }
  bytes.resize(kSize, '#');
  WriteStandings(bytes);
  WritePlayers({Player("ALICE", 10)});

  LoadStandings(shell_);
  const auto& table = shell_.state.standings_table;
  ASSERT_EQ(table.size(), static_cast<size_t>(entries));
  // The first entry was written with 1e6, since the increment happens after the value is used.
  EXPECT_EQ(table.front().score, 1e6);
  EXPECT_EQ(table.back().score, 1e6 - entries + 1);

  UpdateStandingsFile(shell_);
  EXPECT_EQ(Standings().size(), (entries + 2) * kRecord + kSize % kRecord);
}

TEST_F(StandingsTest, FailedSaveKeepsTheOldFileAndSaysSo) {
  const std::string old_file =
      StandingsBytes(Header("ZED", "Far", 1), {Entry("Test Site", "ALICE", 5)});
  WritePlayers({Player("ALICE", 300), Player("BOB", 20)});
  WriteStandings(old_file);
  UpdateStandingsFile(shell_);
  const std::string new_file = Standings();
  ASSERT_NE(new_file, old_file);

  // Fails the first file operation, then the second, and so on, until an update finishes in fewer
  // operations than n. Each failure must leave the old file and show one message, which the space
  // key dismisses.
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    WriteStandings(old_file);
    const size_t before = Reads().size();
    script_.Key(' ');
    platform::FailNthFileOperation(n);
    UpdateStandingsFile(shell_);
    const bool failed = platform::FileOperationsCounted() >= n;
    platform::FailNthFileOperation(0);
    if (!failed) break;

    EXPECT_EQ(Standings(), old_file);
    ASSERT_EQ(Reads().size(), before + 1);
    EXPECT_TRUE(
        ScreenHas(Reads().back(), "The standings file could not be written!"));
    EXPECT_TRUE(ScreenHas(Reads().back(),
                          "TOBREK.KVS cannot be written: Input/output error."));
    size_t files = 0;
    for (const auto& f :
         std::filesystem::directory_iterator(harness_.folder().path())) {
      files += f.is_regular_file() ? 1 : 0;
    }
    // The player and standings files and the lock of their updates.
    EXPECT_EQ(files, 3u);
  }
}

// Something other than a file in the standings file's place cannot be read
// under the lock: the player is told why, and it is left as it is.
TEST_F(StandingsTest, AStandingsFileThatCannotBeReadIsToldAndLeftAlone) {
  WritePlayers({Player("ALICE", 300)});
  const std::string path = harness_.folder().path() + "TOBREK.KVS";
  ASSERT_TRUE(std::filesystem::create_directory(path));
  script_.Key(' ');
  UpdateStandingsFile(shell_);
  ASSERT_EQ(Reads().size(), 1u);
  EXPECT_TRUE(
      ScreenHas(Reads().back(), "The standings file could not be read!"));
  EXPECT_TRUE(
      ScreenHas(Reads().back(), "The standings it held are kept unchanged."));
  EXPECT_TRUE(
      ScreenHas(Reads().back(), "TOBREK.KVS is a folder, not a plain file."));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(StandingsTest, UploaderLeavesScoreToBeatAndAnotherSitesEntry) {
  WritePlayers({Player("ALICE", 1234)});
  UpdateStandingsFile(shell_);

  StandingsEntry zara = Entry("Far Away Club", "ZARA", 7000);
  zara.set_loc("FAC");
  const std::string file = harness_.folder().path() + "TOBREK.KVS";
  auto put = [&](int offset, const std::string& bytes) {
    return "printf '" + OctalEscapes(bytes) + "' | dd of='" + file +
           "' bs=1 seek=" + std::to_string(offset) +
           " conv=notrunc 2>/dev/null\n";
  };
  // The script stops unless the ZEPH request file exists. It then overwrites the header's name,
  // score and origin at offsets 24, 60 and 76, and appends ZARA's entry.
  WriteUploader("[ -f '" + UploaderFolder() + "ZEPH' ] || exit 1\n" +
                    put(24, Padded("ZARA", 25)) + put(60, DoubleBytes(7000)) +
                    put(76, Padded("Far Away Club", 35)) + "printf '" +
                    OctalEscapes(zara.view()) + "' >> '" + file + "'\n",
                std::filesystem::perms(0755));

  // 'Y' answers the upload prompt and Enter leaves the standings.
  script_.Key('Y').Enter();
  RunCompetitionUpload(shell_);
  UpdateStandingsFile(shell_);
  ShowStandings(shell_);

  ASSERT_EQ(Reads().size(), 2u);
  EXPECT_TRUE(ScreenHas(Reads()[0], "Quillox Processing"));
  EXPECT_TRUE(ScreenHas(Reads()[0], "We are now prepared"));
  EXPECT_TRUE(std::filesystem::exists(UploaderFolder() + "ZEPH"));
  const platform::Screen& s = Reads()[1];
  // The update that follows keeps the score-to-beat the uploader wrote, and keeps ZARA's entry
  // from the other site.
  EXPECT_TRUE(ScreenHas(s, "Score-To-Beat> ZARA, Far Away Club 7000"));
  EXPECT_EQ(s.TextAt(7, 1, 4), "ZARA");
  EXPECT_EQ(Fg(s, 7, 1), 15);
  EXPECT_EQ(s.TextAt(7, 41, 13), "Far Away Club");
  EXPECT_EQ(s.TextAt(7, 77, 3), "FAC");
  EXPECT_EQ(s.TextAt(8, 1, 5), "ALICE");
  EXPECT_EQ(Fg(s, 8, 1), 12);
}

TEST_F(StandingsTest, UploadGoesOnWhateverTheUploaderDoes) {
  enum class Uploader { kNone, kFolderOnly, kNotExecutable, kRuns, kCrashes };
  struct Case {
    const char* what;
    Uploader uploader;
    const char* keys;
    bool fail_request;
    bool request_left;
    bool ran;
  };
  const Case cases[] = {
      {"no uploader folder", Uploader::kNone, "Y", false, false, false},
      {"no uploader program", Uploader::kFolderOnly, "Y", false, false, false},
      {"not executable", Uploader::kNotExecutable, "Y", false, true, false},
      {"crashes", Uploader::kCrashes, "Y", false, true, true},
      {"answered No", Uploader::kRuns, "\r", false, false, false},
      {"request not written", Uploader::kRuns, "Y ", true, false, false},
  };
  // The script creates this file, which proves that it ran.
  const std::string marker = competition_.path() + "ran";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts with no uploader folder and no marker.
    std::filesystem::remove_all(competition_.path() + "MorvaneHomeSoftware");
    std::filesystem::remove(marker);
    const std::string body = "printf '' > '" + marker + "'\n";
    switch (c.uploader) {
      case Uploader::kNone:
        break;
      case Uploader::kFolderOnly:
        std::filesystem::create_directories(UploaderFolder());
        break;
      case Uploader::kNotExecutable:
        WriteUploader(body, std::filesystem::perms(0644));
        break;
      case Uploader::kRuns:
        WriteUploader(body, std::filesystem::perms(0755));
        break;
      case Uploader::kCrashes:
        // The script writes the marker and then kills itself with a segmentation fault, with core
        // files turned off.
        WriteUploader(body + "ulimit -c 0\nkill -s SEGV $$\n",
                      std::filesystem::perms(0755));
        break;
    }
    script_.Keys(c.keys);
    // Fails the first file operation, the write of the request. The extra space key dismisses the
    // error message.
    if (c.fail_request) platform::FailNthFileOperation(1);
    RunCompetitionUpload(shell_);
    platform::FailNthFileOperation(0);

    EXPECT_EQ(script_.steps_left(), 0u);
    EXPECT_EQ(std::filesystem::exists(UploaderFolder() + "ZEPH"),
              c.request_left);
    EXPECT_EQ(std::filesystem::exists(marker), c.ran);
    EXPECT_EQ(ScreenHas(Reads().back(), "request could not be written"),
              c.fail_request);
    EXPECT_EQ(ScreenHas(Reads().back(),
                        "ZEPH cannot be written: Input/output error."),
              c.fail_request);
  }
}

}  // namespace
}  // namespace shell
