#include "games/dunze/game.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "games/dunze/test_shuffles.h"
#include "games/dunze/turn_loop.h"
#include "platform/safe_write.h"
#include "shell/records.h"
#include "shell/score_table.h"
#include "tests/support/shell_fixture.h"

namespace games::dunze {
namespace {

using testing_support::ReadsShowing;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

void Append(std::vector<double>& draws, const std::vector<double>& more) {
  draws.insert(draws.end(), more.begin(), more.end());
}

shell::PlayerRecord Record(const std::string& name, double total, int games,
                           const std::string& month = "12",
                           const std::string& last = "12-16-26",
                           int today = -1) {
  shell::PlayerRecord record;
  record.set_period_month(month);
  record.set_player_name(name);
  record.set_total_score(total);
  record.set_games_this_month(static_cast<int16_t>(games));
  record.set_last_played(last);
  record.set_games_today(static_cast<int16_t>(today < 0 ? games : today));
  record.set_record_flag('Y');
  return record;
}

std::string Bytes(const std::vector<shell::PlayerRecord>& records) {
  std::string bytes;
  for (const shell::PlayerRecord& record : records) bytes += record.view();
  return bytes;
}

// Screen cells of the cards and prompts that the runs click.
constexpr int kDeckRow = 9, kDeckCol = 50;
constexpr int kDiscardWordRow = 21, kDiscardWordCol = 75;

// The player's turns of drawing a card and discarding it, by keys and by
// clicks on the deck card and the Discard word.
void DrawAndDiscard(platform::ScriptedTerminal& script, int turns) {
  for (int turn = 1; turn <= turns; ++turn) {
    if (turn % 2 == 1) {
      script.Keys("+D");
    } else {
      script.Click(kDeckRow, kDeckCol).Click(kDiscardWordRow, kDiscardWordCol);
    }
  }
}

// Hand 1: the computer's 1 and 60 change places, so it holds 60, 2, ... 10
// (5 points) and the player 11 to 20. Taking the 21 into slot 10 completes
// the player's rack: 75 points and the run 11-19 for a bonus of 400.
// Hand 2: 1 and 2 change places for the computer, 11 and 22 for the player
// (22, 12, ... 20: 5 points). The player draws and discards until the deck
// is used up; the computer then holds 2, 11, 3, 23, ... (10 points) and
// wins by points when the player quits.
TEST(DunzeRunTest, AHandWonByACompleteRackThenOneEndedByPointsOnAnEmptyDeck) {
  ShellHarness harness(shell::ProgramId::kDunze);
  harness.WriteConfig();
  auto& script = harness.script();
  script.Enter().Enter().Keys("alice").Enter();
  std::vector<double> draws = ShuffleDraws({{1, 60}});
  script.Keys("-10");  // the take, into slot 10
  script.Key('Y');     // another hand
  Append(draws, ShuffleDraws({{1, 2}, {11, 22}}));
  DrawAndDiscard(script, 21);
  script.Keys("+");  // the draw keys do nothing now
  script.Click(kDeckRow, kDeckCol);
  script.Keys("Q");  // ends the hand by points, without the question
  script.Key('N').Enter();
  harness.SetDraws(draws);

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.random().scripted()->remaining(), 0u);
  EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 2);
  EXPECT_EQ(ReadsShowing(harness, "Quit The Game?"), 0);
  // The move prompts that offer the draw: hand 1's and hand 2's 21.
  EXPECT_EQ(ReadsShowing(harness, "[Draw Card    (+)]"), 1 + 21);
  EXPECT_EQ(ReadsShowing(harness, "   DECK  "), 3 + 1);
  EXPECT_GE(ReadsShowing(harness, "D U N Z E'S         TOP          PLAYERS"),
            1);
  // The player file: the computer's record, made at the log-in before the
  // player's, holds its 5 and 10 points; the player 475 and 5.
  EXPECT_EQ(harness.folder().Read("DUNZE.USR"),
            Bytes({Record("COMPUTER PLAYER", 15, 1), Record("ALICE", 480, 2)}));
  // The final list shows both, the computer like a player.
  const platform::Screen& last = script.screens_at_reads().back();
  EXPECT_TRUE(ScreenHas(last, "ALICE"));
  EXPECT_TRUE(ScreenHas(last, "COMPUTER PLAYER"));
}

// 1 and 2 change places for the computer, 11 and 15 for the player: when
// the deck is used up both hold 5 points. The draw stores nothing.
TEST(DunzeRunTest, AHandDrawnOnPointsStoresNothing) {
  ShellHarness harness(shell::ProgramId::kDunze);
  harness.WriteConfig();
  harness.folder().Write("DUNZE.USR",
                         Bytes({Record("BOB", 100, 1, "12", "12-16-26"),
                                Record("COMPUTER PLAYER", 90, 1)}));
  auto& script = harness.script();
  script.Enter().Enter();  // play, pick BOB
  DrawAndDiscard(script, 21);
  script.Keys("Q").Key('N').Enter();
  harness.SetDraws(ShuffleDraws({{1, 2}, {11, 15}}));

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.folder().Read("DUNZE.USR"),
            Bytes({Record("BOB", 100, 2), Record("COMPUTER PLAYER", 90, 1)}));
}

// A quit with hand points of 20 (11, 12, 13, 60, ...) and 35 (1 to 6, 50,
// ...) costs 55: a total of 30 is stored as 0, the computer keeps its own.
TEST(DunzeRunTest, AConfirmedQuitCostsBothHandsPointsAndEndsTheRun) {
  ShellHarness harness(shell::ProgramId::kDunze);
  harness.WriteConfig();
  harness.folder().Write("DUNZE.USR",
                         Bytes({Record("BOB", 30, 1, "12", "12-15-26"),
                                Record("Computer Player", 200, 1)}));
  auto& script = harness.script();
  script.Enter().Enter();     // play, pick BOB
  script.Keys("S").Enter();   // the top players, then the hand again
  script.Keys("Q").Key('N');  // No keeps the hand going
  script.Click(17, 70).Key('Y');
  script.Enter();
  harness.SetDraws(ShuffleDraws({{7, 50}, {14, 60}}));

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(ReadsShowing(harness, "You will lose  [ 55 ]  points."), 2);
  EXPECT_EQ(ReadsShowing(harness, "D U N Z E'S         TOP          PLAYERS"),
            2);  // the look mid-hand and the final list
  // After the look at the scores the play screen is drawn again as dealt.
  const auto& reads = script.screens_at_reads();
  EXPECT_TRUE(reads[2] == reads[4]) << reads[4].ToText();
  EXPECT_EQ(harness.folder().Read("DUNZE.USR"),
            Bytes({Record("BOB", 0, 2, "12", "12-16-26", 1),
                   Record("Computer Player", 200, 1)}));
}

// "Reset ALL Scores" deletes the player file with the computer's record and
// starts the program again; the next log-in makes the record again.
TEST(DunzeRunTest, ResetAllScoresStartsAgainWithANewPlayerFile) {
  ShellHarness harness(shell::ProgramId::kDunze);
  harness.WriteConfig();
  harness.folder().Write(
      "DUNZE.USR",
      Bytes({Record("BOB", 300, 1), Record("COMPUTER PLAYER", 90, 1)}));
  auto& script = harness.script();
  script.Enter().Enter();  // play, pick BOB
  script.Keys("H").Keys("R").Enter();
  // The title screen again: a new log-in, whose list offers no one.
  script.Enter().Enter().Keys("carol").Enter();
  script.Keys("Q").Key('Y').Enter();
  std::vector<double> draws = ShuffleDraws({{1, 60}});
  Append(draws, ShuffleDraws({{1, 60}}));
  harness.SetDraws(draws);

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.folder().Read("DUNZE.USR"),
            Bytes({Record("COMPUTER PLAYER", 0, 1), Record("CAROL", 0, 1)}));
}

// The pipes between a copy whose save is held and the test that holds it.
int held_fd = -1;
int release_fd = -1;

// Tells the test that the save is under way, then waits for its word.
void HoldTheSave() {
  char byte = 1;
  [[maybe_unused]] ssize_t n = write(held_fd, &byte, 1);
  n = read(release_fd, &byte, 1);
}

// Returns whether process `pid` waits for a file lock: the system lists
// each waiting lock with "->" before it.
bool WaitsForALock(pid_t pid) {
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, arrow, type, advisory, mode, owner;
    if (fields >> number >> arrow >> type >> advisory >> mode >> owner &&
        arrow == "->" && owner == std::to_string(pid)) {
      return true;
    }
  }
  return false;
}

// Two copies in one folder: one copy's save of the player's total is held
// half-way while the other resets all scores. The reset waits for the save
// and deletes the file after it, so the old records never come back.
TEST(DunzeRunTest, ResetAllScoresComesWhollyBeforeOrAfterAnotherCopysSave) {
  ShellHarness harness(shell::ProgramId::kDunze);
  harness.WriteConfig();
  harness.folder().Write("DUNZE.USR",
                         Bytes({Record("BOB", 300, 1), Record("GONE", 50, 1),
                                Record("COMPUTER PLAYER", 90, 1)}));
  int held[2];
  int release[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t saver = fork();
  ASSERT_GE(saver, 0);
  if (saver == 0) {
    held_fd = held[1];
    release_fd = release[0];
    shell::Shell& shell = harness.NewShell();
    shell.current_player = "BOB" + std::string(27, ' ');
    shell.state.player_total = 400;
    platform::HoldAtNthFileOperation(1, HoldTheSave);
    shell::SaveScoreTable(shell);
    _exit(HasFailure() ? 1 : 0);
  }
  char byte = 0;
  ASSERT_EQ(read(held[0], &byte, 1), 1);
  const pid_t resetter = fork();
  ASSERT_GE(resetter, 0);
  if (resetter == 0) {
    shell::Shell& shell = harness.NewShell();
    try {
      ResetAllScores(shell);
    } catch (const shell::ProgramRestart&) {
      _exit(0);
    }
    _exit(1);
  }
  // The resetter either waits for the lock or has done its work before the
  // save goes on.
  int reset_status = -1;
  for (int i = 0; i < 5000; ++i) {
    if (waitpid(resetter, &reset_status, WNOHANG) == resetter) break;
    if (WaitsForALock(resetter)) break;
    usleep(1000);
  }
  ASSERT_EQ(write(release[1], &byte, 1), 1);
  int save_status = 0;
  ASSERT_EQ(waitpid(saver, &save_status, 0), saver);
  if (reset_status == -1) {
    ASSERT_EQ(waitpid(resetter, &reset_status, 0), resetter);
  }
  EXPECT_TRUE(WIFEXITED(save_status) && WEXITSTATUS(save_status) == 0);
  EXPECT_TRUE(WIFEXITED(reset_status) && WEXITSTATUS(reset_status) == 0);
  EXPECT_FALSE(harness.folder().Exists("DUNZE.USR"))
      << "the records came back: "
      << harness.folder().Read("DUNZE.USR").size() / 133 << " of them";
}

TEST(DunzeRunTest, ResetAllScoresDoesNothingInCompetitionMode) {
  ShellHarness harness(shell::ProgramId::kDunze);
  harness.WriteConfig(/*competition=*/1);
  auto& script = harness.script();
  script.Enter().Enter().Keys("dave").Enter();
  script.Keys("H").Keys("R").Enter();
  script.Keys("-10");  // the player's turn goes on: the take completes
  script.Key('N').Key('N').Enter();  // no other hand, no upload; standings
  harness.SetDraws(ShuffleDraws({{1, 60}}));

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(ReadsShowing(harness, "HELP MENU"), 2);  // R, then Enter
  EXPECT_EQ(harness.folder().Read("DUNZE.USR"),
            Bytes({Record("COMPUTER PLAYER", 5, 1), Record("DAVE", 475, 1)}));
}

// A negative competition setting is competition mode, but the Scores key
// shows no list: the move is asked for again at once.
TEST(DunzeRunTest, ANegativeCompetitionSettingShowsNoListOnTheScoresKey) {
  ShellHarness harness(shell::ProgramId::kDunze);
  harness.WriteConfig(/*competition=*/-1);
  auto& script = harness.script();
  script.Enter().Enter().Keys("dave").Enter();
  script.Keys("S");
  script.Keys("-10");                // the take completes the rack
  script.Key('N').Key('N').Enter();  // no other hand, no upload; standings
  harness.SetDraws(ShuffleDraws({{1, 60}}));

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(ReadsShowing(harness, "PLAYERS"), 0);
  EXPECT_EQ(ReadsShowing(harness, "Quillox Standings"), 1);  // the final one
  EXPECT_EQ(harness.folder().Read("DUNZE.USR"),
            Bytes({Record("COMPUTER PLAYER", 5, 1), Record("DAVE", 475, 1)}));
}

// The first hand of a new month: the computer's record is found at the
// log-in, then goes with the player file; the hand's points for the computer
// make it again.
TEST(DunzeRunTest, TheMonthlyResetTakesTheComputersRecordWithTheFile) {
  ShellHarness harness(shell::ProgramId::kDunze);
  harness.WriteConfig();
  harness.folder().Write("DUNZE.USR",
                         Bytes({Record("BOB", 300, 4, "11", "11-30-26"),
                                Record("COMPUTER PLAYER", 90, 1, "11")}));
  auto& script = harness.script();
  script.Enter().Enter();  // play, pick BOB
  script.Keys("-10");
  script.Key('N').Enter();
  harness.SetDraws(ShuffleDraws({{1, 60}}));

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.folder().Read("DUNZE.USR"),
            Bytes({Record("BOB", 475, 1), Record("COMPUTER PLAYER", 5, 1)}));
}

// The computer's record, made at the log-in in the shared record buffer,
// keeps the 80 unread bytes of the record read before it, as every new
// record does.
TEST(DunzeRunTest, TheComputersNewRecordKeepsTheUnreadBytesOfTheLastOneRead) {
  ShellHarness harness(shell::ProgramId::kDunze);
  harness.WriteConfig();
  shell::PlayerRecord bob = Record("BOB", 300, 1, "12", "12-15-26");
  for (size_t i = 53; i < shell::PlayerRecord::kSize; ++i) {
    bob.bytes()[i] = static_cast<uint8_t>(i);
  }
  harness.folder().Write("DUNZE.USR", Bytes({bob}));
  auto& script = harness.script();
  script.Enter().Enter();  // play, pick BOB
  script.Keys("Q").Key('Y').Enter();
  harness.SetDraws(ShuffleDraws({{1, 60}}));

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  const std::string stored = harness.folder().Read("DUNZE.USR");
  ASSERT_EQ(stored.size(), 2 * shell::PlayerRecord::kSize);
  shell::PlayerRecord computer = Record("COMPUTER PLAYER", 0, 1);
  std::copy(bob.bytes().begin() + 53, bob.bytes().end(),
            computer.bytes().begin() + 53);
  EXPECT_EQ(stored.substr(shell::PlayerRecord::kSize), computer.view());
  EXPECT_EQ(stored.substr(53, 80), bob.view().substr(53));
}

// A person may not log in as the computer, in any case: the name is refused
// and the title screen comes back.
TEST(DunzeRunTest, TheComputersNameIsRefusedAtTheLogIn) {
  ShellHarness harness(shell::ProgramId::kDunze);
  harness.WriteConfig();
  harness.folder().Write("DUNZE.USR",
                         Bytes({Record("COMPUTER PLAYER", 90, 1)}));
  auto& script = harness.script();
  script.Enter().Enter().Keys("Computer Player").Enter();
  script.Enter();    // the refusal
  script.TimeOut();  // the log-in's "Please try again!"
  script.Keys("E");  // the title screen: Exit
  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(ReadsShowing(harness, "Invalid Player Name"), 1);
  EXPECT_EQ(harness.folder().Read("DUNZE.USR"),
            Bytes({Record("COMPUTER PLAYER", 90, 1)}));
}

}  // namespace
}  // namespace games::dunze
