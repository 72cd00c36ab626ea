/*
 * Tests the score routines against a player file that the Scores helper writes as back-to-back
 * fixed-size records built by MakeRecord. UpdateScoreTable rebuilds the sorted score table from
 * the file and credits the current player unless ScoreUpdate::kListOnly is passed; RunScoreRoutine
 * and ShowFinalScoresAndExit store points the same way, and ShowTopPlayers pages the table on the
 * scripted terminal. Each test queues its keys before the call and then reads the screen captured
 * at each keyboard read. A save failure is forced with platform::FailNthFileOperation(1) and
 * switched off again with 0 before the results are checked. The shell's state carries player_total
 * and pending_points from one call to the next.
 */
#include "shell/score_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/safe_write.h"
#include "shell/program_params.h"
#include "shell/record_file.h"
#include "shell/records.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using testing_support::Fg;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

// Infinity and NaN stand for damaged totals, which crediting and the list layout must survive.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One player file record as the tests need it; date defaults to the value the layout tests expect
// in the last column.
struct Player {
  std::string name;
  double total;
  std::string date = "12-15-26";
};

PlayerRecord MakeRecord(const Player& player) {
  PlayerRecord record;
  record.set_period_month("12");
  record.set_player_name(player.name);
  record.set_total_score(player.total);
  record.set_games_this_month(3);
  record.set_last_played(player.date);
  record.set_games_today(1);
  record.set_record_flag('Y');
  // The bytes nobody reads, recognisable so that a rewrite shows.
  for (size_t i = 53; i < PlayerRecord::kSize; ++i) {
    record.bytes()[i] = static_cast<uint8_t>(i);
  }
  return record;
}

// Records are concatenated in vector order, so the player at index i is record number i + 1 for
// RecordOnDisk.
std::string PlayerFileBytes(const std::vector<Player>& players) {
  std::string bytes;
  for (const Player& player : players) bytes += MakeRecord(player).view();
  return bytes;
}

// A shell with the fields start-up fills for the score routines.
class Scores {
 public:
  // harness_ is declared before shell_, so it is built first; shell_'s initializer depends on
  // that, and reordering the fields would bind shell_ into an unbuilt harness.
  explicit Scores(ProgramId id = ProgramId::kTobrek)
      : harness_(id), shell_(harness_.NewShell()) {}

  Shell& shell() { return shell_; }
  ShellHarness& harness() { return harness_; }
  platform::ScriptedTerminal& script() { return harness_.script(); }
  // One screen is captured per keyboard read, so read 0 is what the player saw at the first
  // prompt; at() throws if fewer reads happened.
  const platform::Screen& ScreenAtRead(size_t read) {
    return script().screens_at_reads().at(read);
  }

  // tail is appended raw after the records, which lets a test leave a partial record at the end of
  // the file.
  void WritePlayers(const std::vector<Player>& players,
                    const std::string& tail = "") {
    harness_.folder().Write(std::string(shell_.params.player_file),
                            PlayerFileBytes(players) + tail);
  }
  std::string FileBytes() {
    return harness_.folder().Read(std::string(shell_.params.player_file));
  }
  // Loads a fresh copy from disk each time, so it shows what was actually written rather than the
  // shell's buffer; number is 1-based.
  PlayerRecord RecordOnDisk(int number) {
    RecordFile<PlayerRecord> file;
    EXPECT_TRUE(file.Load(harness_.folder().path() +
                          std::string(shell_.params.player_file)));
    return file.Read(number);
  }
  // The table's names without their padding, in table order.
  std::vector<std::string> TableNames() {
    std::vector<std::string> names;
    for (const ScoreEntry& entry : shell_.state.score_table) {
      names.push_back(TrimRight(entry.name));
    }
    return names;
  }

 private:
  ShellHarness harness_;
  // A reference into harness_, which owns the shell.
  Shell& shell_;
};

// Pads to the 30-cell name column used by the top-players lines.
std::string Padded(const std::string& name) {
  return name + std::string(30 - name.size(), ' ');
}

TEST(ScoreTableTest, SortsKeepingFileOrderAndLeavesOutTheStandingsName) {
  // Forty players in four groups of equal totals, enough for an unstable
  // sort to mix a group; the program's own name in the middle.
  std::vector<Player> players;
  for (int i = 0; i < 40; ++i) {
    // i % 4 gives totals 100, 200, 300 and 400 in rotation, ten players each.
    players.push_back({"P" + std::to_string(i), 100.0 * (1 + i % 4)});
  }
  // The standings record, named after the program, is inserted at index 20 with the highest total,
  // 500.
  players.insert(players.begin() + 20, {"Tobrek", 500});
  Scores s;
  s.WritePlayers(players);
  const std::string before = s.FileBytes();
  // Lower case, so matching the standings name does not depend on case; despite that, the file is
  // left untouched and no points are kept.
  s.shell().current_player = "tobrek";
  UpdateScoreTable(s.shell(), 50);

  std::vector<std::string> expected;
  // Highest group first: total 400 holds P3, P7, …, P39 in file order, then 300 holds P2, P6, …,
  // and so on down.
  for (int group = 3; group >= 0; --group) {
    for (int i = group; i < 40; i += 4)
      expected.push_back("P" + std::to_string(i));
  }
  // The standings record stays in the table as a 41st entry with an empty name, at the end.
  expected.push_back("");
  EXPECT_EQ(s.TableNames(), expected);
  EXPECT_EQ(s.shell().state.player_record_count, 41);
  EXPECT_EQ(s.FileBytes(), before);
  EXPECT_TRUE(s.shell().state.pending_points.empty());
}

TEST(ScoreTableTest, CreditsTheCurrentPlayerNeverBelowZeroNorNaN) {
  struct Case {
    double stored, delta, expected;
  };
  // Traces: 300 − 500 is floored to 0; a NaN or negative stored total counts as 0, so NaN + 40 =
  // 40 and −5 + 10 = 10; infinity stays infinity; 1e300 + 1 rounds back to 1e300.
  const Case cases[] = {
      {300, -500, 0}, {100, 23, 123},    {kNaN, 40, 40},
      {-5, 10, 10},   {kInf, -10, kInf}, {1e300, 1, 1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Scores s;
    s.WritePlayers({{"OTHER", 50}, {"ME", c.stored}, {"LAST", 7}});
    const std::string before = s.FileBytes();
    // Lower case with a trailing space still finds record "ME".
    s.shell().current_player = "me ";
    UpdateScoreTable(s.shell(), c.delta);

    // ME is the second record, between OTHER and LAST.
    EXPECT_EQ(s.RecordOnDisk(2).total_score(), c.expected);
    EXPECT_EQ(s.shell().state.player_total, c.expected);
    EXPECT_TRUE(s.shell().state.pending_points.empty());
    // Only the total's eight bytes changed.
    std::string after = s.FileBytes();
    ASSERT_EQ(after.size(), before.size());
    // Record 2 starts at byte 133; its total is the double at offset 32, so bytes 165 to 172 are
    // copied back before comparing the rest.
    after.replace(133 + 32, 8, before, 133 + 32, 8);
    EXPECT_EQ(after, before);
    // The shared buffer holds the record read last.
    EXPECT_EQ(TrimRight(s.shell().player_record.player_name()), "LAST");
  }
}

TEST(ScoreTableTest, ListOnlyRebuildTouchesNoRecord) {
  Scores s;
  s.WritePlayers({{"ME", 100}});
  const std::string before = s.FileBytes();
  ProgramState& state = s.shell().state;
  s.shell().current_player = "ME";
  state.pending_points = {77};
  state.player_total = 5;

  // List-only leaves the record, pending_points and player_total as they were, but still rebuilds
  // the table from the file.
  UpdateScoreTable(s.shell(), 3, ScoreUpdate::kListOnly);
  SaveScoreTable(s.shell(), ScoreUpdate::kListOnly);

  EXPECT_EQ(s.FileBytes(), before);
  EXPECT_EQ(state.pending_points, std::vector<double>{77});
  EXPECT_EQ(state.player_total, 5);
  ASSERT_EQ(state.score_table.size(), 1u);
  EXPECT_EQ(state.score_table[0].score, 100);
}

// A program that keeps a running total adds a game's points to it, never
// below 0, as the other programs add them to the stored total; what that
// changed is added to the total in the file, which another copy sharing the
// folder may have changed since this copy read it (a restore, points of the
// same name). The running total then shows what was stored.
TEST(ScoreTableTest, ARunningTotalStoresWhatTheGameChangedOnTheFilesTotal) {
  struct Case {
    const char* what;
    double in_file, player_total, points, stored;
  };
  // Every case obeys stored = max(0, file total + points), with NaN counted as 0. In the emptied
  // case the running total of 25 would floor at 0, yet the file's 8000 still loses the full 40,
  // giving 7960.
  const Case cases[] = {
      {"alone, a win", 100, 100, 38, 138},
      {"alone, a loss below 0", 25, 25, -40, 0},
      {"alone, a loss", 41, 41, -40, 1},
      {"alone, damaged totals", kNaN, kNaN, 40, 40},
      {"restored meanwhile, a quit's cost", 8000, 1000, -500, 7500},
      {"restored meanwhile, a loss that emptied the total", 8000, 25, -40,
       7960},
      {"the other copy's points for the name", 1300, 1000, 38, 1338},
      {"the other copy's loss for the name", 0, 100, 38, 38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scores s(ProgramId::kMulvex);
    s.WritePlayers({{"ME", c.in_file}, {"YOU", 10}});
    s.shell().current_player = "ME";
    s.shell().state.player_total = c.player_total;

    RunScoreRoutine(s.shell(), c.points);

    EXPECT_EQ(s.RecordOnDisk(1).total_score(), c.stored);
    EXPECT_EQ(s.shell().state.player_total, c.stored);
    EXPECT_TRUE(s.shell().state.pending_points.empty());
    // YOU's 10 is the only other entry, so the top score is whichever of the two is larger.
    EXPECT_EQ(s.shell().state.score_table[0].score, std::max(c.stored, 10.0));
  }
}

// A running total's change that a failed save could not store is shown and
// kept, and the next store adds it, also after the next game's count read
// the total again from the file.
TEST(ScoreTableTest, ARunningTotalsUnstoredChangeGoesWithTheNextStore) {
  Scores s(ProgramId::kDunze);
  s.WritePlayers({{"ME", 100}});
  const std::string before = s.FileBytes();
  ProgramState& state = s.shell().state;
  s.shell().current_player = "ME";
  state.player_total = 100;
  // The space dismisses the save-failure message.
  s.script().Key(' ');

  // The first file operation fails, so the store is refused while the game's 40 points remain in
  // the running total and in pending_points.
  platform::FailNthFileOperation(1);
  RunScoreRoutine(s.shell(), 40);
  platform::FailNthFileOperation(0);

  EXPECT_EQ(s.FileBytes(), before);
  EXPECT_EQ(state.player_total, 140);
  EXPECT_EQ(state.pending_points, std::vector<double>{40});
  state.player_total = 100;  // the next game's count
  // The kept 40 join the new 5 on the file's 100: 100 + 40 + 5 = 145.
  RunScoreRoutine(s.shell(), 5);
  EXPECT_EQ(s.RecordOnDisk(1).total_score(), 145);
  EXPECT_EQ(state.player_total, 145);
  EXPECT_TRUE(state.pending_points.empty());
}

TEST(ScoreTableTest, KeepsAPartRecordAtTheEnd) {
  Scores s;
  // Sixty bytes, less than one record, so the record count stays 2.
  const std::string tail(60, 'T');
  s.WritePlayers({{"ME", 10}, {"YOU", 20}}, tail);
  s.shell().current_player = "ME";

  UpdateScoreTable(s.shell(), 5);

  EXPECT_EQ(s.shell().state.player_record_count, 2);
  EXPECT_EQ(s.RecordOnDisk(1).total_score(), 15);
  const std::string after = s.FileBytes();
  ASSERT_EQ(after.size(), 2 * 133 + tail.size());
  // The trailing bytes survive the rewrite of ME's record unchanged.
  EXPECT_EQ(after.substr(2 * 133), tail);
}

TEST(ScoreTableTest, FailedSaveKeepsTheFileTellsThePlayerAndRetriesLater) {
  Scores s;
  s.WritePlayers({{"ME", 100}, {"YOU", 120}});
  const std::string before = s.FileBytes();
  s.shell().current_player = "ME";
  s.script().Key(' ');

  platform::FailNthFileOperation(1);
  UpdateScoreTable(s.shell(), 40);
  platform::FailNthFileOperation(0);

  EXPECT_EQ(s.FileBytes(), before);
  const platform::Screen& message = s.ScreenAtRead(0);
  EXPECT_TRUE(ScreenHas(message, "The player file could not be written!"));
  EXPECT_TRUE(ScreenHas(
      message, "The points are kept and stored with the next game's."));
  EXPECT_TRUE(
      ScreenHas(message, "TOBREK.USR cannot be written: Input/output error."));
  // ME is not credited in the table either: YOU's 120 stays above ME's 100.
  EXPECT_EQ(s.TableNames(), (std::vector<std::string>{"YOU", "ME"}));
  EXPECT_EQ(s.shell().state.player_total, 100);
  EXPECT_EQ(s.shell().state.pending_points, std::vector<double>{40});
  // The player file and the lock of its updates: no temporary is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(
                              s.harness().folder().path()),
                          std::filesystem::directory_iterator()),
            2);

  // A list-only rebuild leaves them pending; the next store adds them to
  // that game's points.
  UpdateScoreTable(s.shell(), 0, ScoreUpdate::kListOnly);
  EXPECT_EQ(s.shell().state.pending_points, std::vector<double>{40});
  // The pending 40 and this game's 2 are stored together: 100 + 40 + 2 = 142.
  UpdateScoreTable(s.shell(), 2);
  EXPECT_EQ(s.RecordOnDisk(1).total_score(), 142);
  EXPECT_TRUE(s.shell().state.pending_points.empty());

  // The program's last store has no later one to leave them to.
  s.script().Key(' ').Enter();
  // The space dismisses the failure message and Enter leaves the final list; the save then fails
  // once more and nothing is kept.
  platform::FailNthFileOperation(1);
  EXPECT_THROW(ShowFinalScoresAndExit(s.shell(), 7), ProgramEnd);
  platform::FailNthFileOperation(0);
  EXPECT_EQ(s.RecordOnDisk(1).total_score(), 142);
  EXPECT_EQ(
      testing_support::ReadsShowing(
          s.script(), "The points not stored are lost as the program ends."),
      1);
}

// Another copy in the folder removed the player's record after this copy
// counted the game: its Reset ALL Scores deleted the file, or its monthly
// clearing began a new one without the player. The points have no record to
// go to: the player is told, nothing is written for them, and they are not
// kept for a later store. A store that would lose nothing says nothing.
TEST(ScoreTableTest, PointsForARecordThatAnotherCopyRemovedAreTold) {
  struct Case {
    const char* what;
    ProgramId id;
    bool file_deleted;  // else a new month's file without the player
    double points;
    bool told;
  };
  // The message appears only when positive points had a record to go to; zero points and a
  // deduction are dropped silently.
  const Case cases[] = {
      {"points added, file deleted", ProgramId::kTobrek, true, 40, true},
      {"points added, new month", ProgramId::kTobrek, false, 40, true},
      {"running total stored, file deleted", ProgramId::kDunze, true, 40, true},
      {"no points", ProgramId::kTobrek, true, 0, false},
      {"a deduction", ProgramId::kTobrek, false, -30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scores s(c.id);
    s.WritePlayers({{"ME", 100}, {"YOU", 120}});
    s.shell().current_player = "ME";
    s.shell().state.player_total = 100;
    if (c.file_deleted) {
      std::filesystem::remove(s.harness().folder().path() +
                              std::string(s.shell().params.player_file));
    } else {
      s.WritePlayers({{"NEWCOMER", 5}});
    }
    const std::string before = s.FileBytes();
    if (c.told) s.script().Key(' ');
    RunScoreRoutine(s.shell(), c.points);
    // All queued keys are consumed, and no extra read happened, so the player saw exactly the one
    // expected prompt.
    EXPECT_EQ(s.script().steps_left(), 0u);
    EXPECT_EQ(testing_support::ReadsShowing(
                  s.script(), "Your record is missing from the player file!"),
              c.told ? 1 : 0);
    EXPECT_EQ(testing_support::ReadsShowing(
                  s.script(), "This game's points were not stored."),
              c.told ? 1 : 0);
    // Nothing is written: a deleted file stays absent and a new month's file keeps only NEWCOMER.
    EXPECT_EQ(s.FileBytes(), before);
    EXPECT_TRUE(s.shell().state.pending_points.empty());
  }
}

TEST(TopPlayersTest, HeaderAndLinesFollowEachProgramsLayout) {
  struct Case {
    ProgramId id;
    int equals, underscores, heading_fg;
    std::string heading, line;
  };
  const std::string blanks21(21, ' ');
  // Mulvex's longer "Played" heading widens both rules by two and adds one blank before the date;
  // Plindrow draws its heading in colour 12, the others in 13.
  const Case cases[] = {
      {ProgramId::kTobrek, 39, 54, 13,
       "Player's Name" + blanks21 + "Score" + "     Last  Play",
       Padded("ALICE") + "  " + "    250" + std::string(6, ' ') + "12-15-26"},
      {ProgramId::kMulvex, 41, 56, 13,
       "Player's Name" + blanks21 + "Score" + "     Last  Played",
       Padded("ALICE") + "  " + "    250" + std::string(7, ' ') + "12-15-26"},
      {ProgramId::kPlindrow, 39, 54, 12,
       "Player's Name" + blanks21 + "Score" + "     Last  Play",
       Padded("ALICE") + "  " + "    250" + std::string(6, ' ') + "12-15-26"},
  };
  for (const Case& c : cases) {
    Scores s(c.id);
    SCOPED_TRACE(s.harness().params().game_title);
    s.WritePlayers({{"ALICE", 250}, {"BOB", 0}});
    UpdateScoreTable(s.shell(), 0, ScoreUpdate::kListOnly);
    s.script().Enter();

    ShowTopPlayers(s.shell());

    const platform::Screen& screen = s.ScreenAtRead(0);
    const std::string title = std::string(s.shell().params.top_players_title);
    EXPECT_EQ(screen.TextAt(1, 20, title.size()), title);
    EXPECT_EQ(Fg(screen, 1, 20), 10);
    // The cell on each side of the rule is checked blank, so the rule is exactly this long.
    EXPECT_EQ(screen.TextAt(2, 19, c.equals + 2),
              " " + std::string(c.equals, '=') + " ");
    EXPECT_EQ(Fg(screen, 2, 20), 15);
    EXPECT_EQ(screen.TextAt(3, 12, c.heading.size() + 2),
              " " + c.heading + " ");
    EXPECT_EQ(Fg(screen, 3, 13), c.heading_fg);
    EXPECT_EQ(screen.TextAt(4, 12, c.underscores + 2),
              " " + std::string(c.underscores, '_') + " ");
    EXPECT_EQ(Fg(screen, 4, 13), 15);
    EXPECT_EQ(screen.TextAt(7, 12, c.line.size() + 2), " " + c.line + " ");
    EXPECT_EQ(Fg(screen, 7, 13), 11);
    // BOB's total of 0 ends the list, so row 8 is empty.
    EXPECT_EQ(TrimRight(screen.RowText(8)), "");
    EXPECT_TRUE(ScreenHas(screen, "Press [ENTER] to Continue"));
    EXPECT_EQ(s.script().steps_left(), 0u);
  }
}

// Thirty players with distinct totals, P01 the highest; `zero_from` onwards
// have a total of 0.
std::vector<Player> ThirtyPlayers(int zero_from = 31) {
  // Totals run from 999 for P01 down to 970 for P30; players from zero_from onward get 0, and the
  // default 31 zeroes none.
  std::vector<Player> players;
  for (int i = 1; i <= 30; ++i) {
    const std::string name = (i < 10 ? "P0" : "P") + std::to_string(i);
    players.push_back({name, i < zero_from ? 1000.0 - i : 0});
  }
  return players;
}

// Names start at column 13 in a 30-cell column.
std::string NameAt(const platform::Screen& screen, int row) {
  return TrimRight(screen.TextAt(row, 13, 30));
}

TEST(TopPlayersTest, PagesThirtyPlayersThirteenThenFourteen) {
  Scores s;
  s.WritePlayers(ThirtyPlayers());
  UpdateScoreTable(s.shell(), 0, ScoreUpdate::kListOnly);
  // One Enter per pause: two pages with the END offer, then the closing prompt.
  s.script().Enter().Enter().Enter();

  ShowTopPlayers(s.shell());

  ASSERT_EQ(s.script().screens_at_reads().size(), 3u);
  const platform::Screen& first = s.ScreenAtRead(0);
  // The first page holds rows 7 to 19, thirteen players; later pages start at row 6 and hold
  // fourteen.
  EXPECT_EQ(NameAt(first, 7), "P01");
  EXPECT_EQ(NameAt(first, 19), "P13");
  EXPECT_TRUE(ScreenHas(first, "Press [ENTER] to Continue or [END]"));
  const platform::Screen& second = s.ScreenAtRead(1);
  EXPECT_EQ(NameAt(second, 5), "");
  EXPECT_EQ(NameAt(second, 6), "P14");
  EXPECT_EQ(NameAt(second, 19), "P27");
  const platform::Screen& last = s.ScreenAtRead(2);
  // The third page shows P28 to P30 on rows 6 to 8.
  EXPECT_EQ(NameAt(last, 8), "P30");
  EXPECT_EQ(NameAt(last, 9), "");
  EXPECT_FALSE(ScreenHas(last, "or [END]"));
  EXPECT_TRUE(ScreenHas(last, "Press [ENTER] to Continue"));
}

// The first page of a list longer than a page, in each program's own layout,
// as a whole picture: a stray glyph anywhere on it fails.
TEST(TopPlayersTest, GoldenFirstPageInEachProgramsLayout) {
  std::vector<Player> players = ThirtyPlayers();
  // A full 30-character name, a seven-digit total and a fractional total test the column edges in
  // the golden picture.
  players[0] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 1234567, "01-02-27"};
  players[1] = {"HALF", 998.5};
  for (const ProgramParams& params : AllPrograms()) {
    SCOPED_TRACE(params.binary_name);
    Scores s(params.id);
    s.WritePlayers(players);
    UpdateScoreTable(s.shell(), 0, ScoreUpdate::kListOnly);
    // 'e' ends the list at the first pause, so only one screen is read.
    s.script().Key('e');

    ShowTopPlayers(s.shell());

    ASSERT_EQ(s.script().screens_at_reads().size(), 1u);
    EXPECT_TRUE(testing_support::MatchesGolden(
        s.ScreenAtRead(0), "tests/testdata/top_players_" +
                               std::string(params.binary_name) + ".golden"));
  }
}

TEST(TopPlayersTest, EndAtAPauseSkipsTheRestAndTheClosingPrompt) {
  Scores s;
  s.WritePlayers(ThirtyPlayers());
  UpdateScoreTable(s.shell(), 0, ScoreUpdate::kListOnly);
  s.script().Key('e');

  ShowTopPlayers(s.shell());

  EXPECT_EQ(s.script().screens_at_reads().size(), 1u);
  EXPECT_EQ(s.script().steps_left(), 0u);
}

TEST(TopPlayersTest, ZeroTotalOrDottedNameEndsTheList) {
  {
    SCOPED_TRACE("a total of 0 on the second page");
    Scores s;
    // P16 onward have 0, so P15 is the last shown and stands on row 7 of the second page.
    s.WritePlayers(ThirtyPlayers(16));
    UpdateScoreTable(s.shell(), 0, ScoreUpdate::kListOnly);
    s.script().Enter().Enter();

    ShowTopPlayers(s.shell());

    ASSERT_EQ(s.script().screens_at_reads().size(), 2u);
    const platform::Screen& second = s.ScreenAtRead(1);
    EXPECT_EQ(NameAt(second, 7), "P15");
    EXPECT_EQ(NameAt(second, 8), "");
    EXPECT_FALSE(ScreenHas(second, "or [END]"));
  }
  {
    SCOPED_TRACE("a name beginning with two dots");
    Scores s;
    // The dotted name ends the list, so BEN is not shown despite his positive total.
    s.WritePlayers({{"ANN", 300}, {"..HIDDEN", 200}, {"BEN", 100}});
    UpdateScoreTable(s.shell(), 0, ScoreUpdate::kListOnly);
    s.script().Enter();

    ShowTopPlayers(s.shell());

    EXPECT_EQ(NameAt(s.ScreenAtRead(0), 7), "ANN");
    EXPECT_EQ(NameAt(s.ScreenAtRead(0), 8), "");
  }
}

TEST(TopPlayersTest, DamagedTotalsKeepTheLineLayout) {
  Scores s;
  s.WritePlayers({{"NEGATIVE", -5},
                  {"HUGE", 1e300},
                  {"NAN", kNaN},
                  {"WIDE", 12345678},
                  {"ONE", 1},
                  {"INFINITE", kInf},
                  {"HALF", 250.5}});
  UpdateScoreTable(s.shell(), 0, ScoreUpdate::kListOnly);
  s.script().Enter();

  ShowTopPlayers(s.shell());

  const platform::Screen& screen = s.ScreenAtRead(0);
  // Expected top to bottom; NEGATIVE and NAN are not shown. Totals wider than seven cells switch
  // to exponent form, e.g. 12345678 becomes "1.2E+07".
  const std::vector<std::pair<std::string, std::string>> shown = {
      {"INFINITE", "    INF"}, {"HUGE", " 1E+300"}, {"WIDE", "1.2E+07"},
      {"HALF", "  250.5"},     {"ONE", "      1"},
  };
  int row = 7;
  for (const auto& [name, score] : shown) {
    SCOPED_TRACE(name);
    EXPECT_EQ(NameAt(screen, row), name);
    // The seven-cell score starts at column 45, with two blanks before it and six after it up to
    // the date.
    EXPECT_EQ(screen.TextAt(row, 43, 15), "  " + score + "      ");
    EXPECT_EQ(TrimRight(screen.RowText(row).substr(57)), "12-15-26");
    ++row;
  }
  EXPECT_EQ(NameAt(screen, row), "");
}

TEST(ScreenNumberTest, RightAlignsKeepingSignAndNeverCuts) {
  struct Case {
    double value;
    int width;
    std::string text;
  };
  // Numbers are right-aligned in width and never cut: 1234567 keeps all seven digits in width 3.
  // Fractions are rounded, 7.999 to "8" and 3.14159 to "3.14", and −0.001 rounds to "0" without
  // its sign.
  const Case cases[] = {
      {42, 6, "    42"},   {-7, 4, "  -7"},       {1234567, 3, "1234567"},
      {12.5, 6, "  12.5"}, {3.14159, 5, " 3.14"}, {7.999, 3, "  8"},
      {-0.001, 2, " 0"},   {0, 0, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(SetScreenTextNumber(c.value, c.width), c.text);
  }
}

TEST(FinalScoresTest, StoresPendingPointsShowsTheListAndEnds) {
  struct Case {
    ProgramId id;
    double pending_points, player_total, points, stored;
  };
  // Tobrek Dice adds the points to the stored total; Mulvex takes a quit's
  // cost from its running total and stores the change.
  for (const Case& c : {Case{ProgramId::kTobrek, 25, 0, 10, 135},
                        Case{ProgramId::kMulvex, 15, 115, -20, 95}}) {
    Scores s(c.id);
    SCOPED_TRACE(s.harness().params().game_title);
    s.WritePlayers({{"ME", 100}});
    s.shell().current_player = "ME";
    s.shell().state.pending_points = {c.pending_points};
    s.shell().state.player_total = c.player_total;
    s.script().Enter();

    EXPECT_THROW(ShowFinalScoresAndExit(s.shell(), c.points), ProgramEnd);

    EXPECT_EQ(s.RecordOnDisk(1).total_score(), c.stored);
    EXPECT_EQ(NameAt(s.ScreenAtRead(0), 7), "ME");
  }
}

}  // namespace
}  // namespace shell
