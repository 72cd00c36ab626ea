#include "shell/in_game.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/safe_write.h"
#include "platform/termination.h"
#include "shell/player_file.h"
#include "shell/record_file.h"
#include "shell/records.h"
#include "shell/run.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_game.h"

namespace shell {
namespace {

using platform::ExtendedKey;
using testing_support::InstallTestGame;
using testing_support::ReadsShowing;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

void TestGame(Shell& shell) { InstallTestGame(shell); }

RecordFile<PlayerRecord> LoadPlayers(ShellHarness& harness) {
  RecordFile<PlayerRecord> file;
  EXPECT_TRUE(file.Load(harness.folder().path() +
                        std::string(harness.params().player_file)));
  return file;
}

// Logs a new player in from the title screen.
void ScriptNewPlayer(platform::ScriptedTerminal& script,
                     const std::string& name) {
  script.Enter().Enter().Keys(name).Enter();
}

TEST(InGameTest, AWholeRunOfTwoGamesWithoutExtraPoints) {
  ShellHarness harness;
  harness.WriteConfig();
  // Each offer draws 501: no extra-points game.
  harness.SetDraws({0.5});
  auto& script = harness.script();
  ScriptNewPlayer(script, "alice");
  script.Key('H').Escape();  // the help menu, cancelled: same game
  script.Key('S').Enter();   // the top players, then back to the game
  script.Key('W');           // a win of 100
  script.Key('Y');           // another game
  script.Key('L');           // a loss of 100
  script.Key('N');           // no more
  script.Enter();            // the final list
  EXPECT_EQ(harness.Run(TestGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);

  EXPECT_EQ(ReadsShowing(harness, "HELP MENU"), 1);
  EXPECT_EQ(ReadsShowing(harness, "Reset ALL Scores"), 0);
  EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 2);
  EXPECT_EQ(ReadsShowing(harness, "TOBREK DICE'S       TOP         PLAYERS"),
            2);
  const RecordFile<PlayerRecord> players = LoadPlayers(harness);
  ASSERT_EQ(players.count(), 1);
  const PlayerRecord alice = players.Read(1);
  EXPECT_EQ(TrimRight(alice.player_name()), "ALICE");
  EXPECT_EQ(alice.total_score(), 0);
  EXPECT_EQ(alice.games_today(), 2);
  // A No to another game writes the standings file in either mode.
  EXPECT_TRUE(harness.folder().Exists("TOBREK.KVS"));
  EXPECT_EQ(harness.random().scripted()->remaining(), 0u);
}

TEST(InGameTest, LookingAtTheScoresDuringAGameKeepsItsPoints) {
  // Both score routines: points added (Tobrek) and a running total stored
  // (Mulvex, which makes no extra-points offer).
  for (ProgramId id : {ProgramId::kTobrek, ProgramId::kMulvex}) {
    ShellHarness harness(id);
    SCOPED_TRACE(harness.params().game_title);
    harness.WriteConfig();
    harness.SetDraws({0.5});  // Tobrek's offer: no extra-points game
    auto& script = harness.script();
    ScriptNewPlayer(script, "carol");
    script.Key('S').Enter();  // the top players in the middle of the game
    script.Key('W');          // then a win of 100
    script.Key('N').Enter();
    EXPECT_EQ(harness.Run(TestGame), 0);
    EXPECT_EQ(LoadPlayers(harness).Read(1).total_score(), 100);
  }
}

TEST(InGameTest, TheExtraPointsDiceGameAddsItsPoints) {
  ShellHarness harness;
  harness.WriteConfig();
  // The offer draws 901 (the dice game); three dice of one symbol win 500.
  harness.SetDraws({0.9, 0.0, 0.1, 0.2});
  auto& script = harness.script();
  ScriptNewPlayer(script, "bob");
  script.Key('W').Enter();  // the win, then the dice game's prompt
  script.Key('N').Enter();
  EXPECT_EQ(harness.Run(TestGame), 0);
  EXPECT_EQ(LoadPlayers(harness).Read(1).total_score(), 600);
  EXPECT_GE(ReadsShowing(harness, "E X T R A   P O I N T S   G A M E"), 1);
}

TEST(InGameTest, QuitAsksFirstAndEndsWithTheFinalList) {
  ShellHarness harness;
  harness.WriteConfig();
  auto& script = harness.script();
  ScriptNewPlayer(script, "carol");
  script.Key('Q').Key('N');  // not yet
  script.Key('Q').Key('Y');  // now
  script.Enter();
  EXPECT_EQ(harness.Run(TestGame), 0);
  EXPECT_EQ(ReadsShowing(harness, "Are you sure you want to QUIT?"), 2);
  EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 0);
}

TEST(InGameTest, TheCompetitionLimitReachedAfterAGameSkipsTheQuestion) {
  ShellHarness harness;
  harness.WriteConfig(/*competition=*/1);
  // Yesterday's record with 186 games this month: today's game is the 187th
  // and last of December's allowance (6 a day, 31 days, plus one).
  PlayerRecord dave;
  dave.set_period_month("12");
  dave.set_player_name("DAVE");
  dave.set_total_score(50);
  dave.set_games_this_month(186);
  dave.set_last_played("12-15-26");
  dave.set_games_today(3);
  dave.set_record_flag('Y');
  harness.folder().Write("TOBREK.USR", std::string(dave.view()));
  harness.SetDraws({0.5});
  auto& script = harness.script();
  script.Enter().Enter();  // play, pick DAVE
  script.Key('W');
  script.Enter();   // the limit message
  script.Key('N');  // no upload now
  script.Enter();   // the standings
  EXPECT_EQ(harness.Run(TestGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 0);
  EXPECT_EQ(
      ReadsShowing(harness,
                   "You have played the MAXIMUM number of games this month."),
      1);
  EXPECT_EQ(ReadsShowing(harness, "Quillox Processing"), 1);
  EXPECT_EQ(ReadsShowing(harness, " TOBREK DICE Quillox Standings "), 1);
  EXPECT_EQ(LoadPlayers(harness).Read(1).total_score(), 150);
}

TEST(InGameTest, OnlyTheCardRackProgramOffersResetAllScores) {
  for (const ProgramParams& params : AllPrograms()) {
    SCOPED_TRACE(params.binary_name);
    ShellHarness harness(params.id);
    Shell& shell = harness.NewShell();
    harness.script().Escape();
    EXPECT_EQ(ShowHelpMenu(shell), "");
    EXPECT_EQ(ScreenHas(harness.script().screens_at_reads().back(),
                        "Reset ALL Scores"),
              params.has_reset_all_scores);
  }
}

TEST(InGameTest, ResetAllScoresStartsTheProgramAgain) {
  ShellHarness harness(ProgramId::kDunze);
  harness.WriteConfig();
  auto install = [](Shell& shell) {
    InstallTestGame(shell);
    shell.reset_all_scores = [](Shell& s) {
      platform::RemoveFile(PlayerFilePath(s));
      s.state.player_total = 0;
      RestartProgram(s);
    };
  };
  auto& script = harness.script();
  ScriptNewPlayer(script, "erin");
  script.Key('H').Extended(ExtendedKey::kEnd).Enter();
  script.Key('E');  // the title screen is back: exit
  EXPECT_EQ(harness.Run(install), 0);
  // The last key was read on the title screen, not in the dropped game.
  const platform::Screen& last = script.screens_at_reads().back();
  EXPECT_TRUE(ScreenHas(last, "Play the Game"));
  EXPECT_FALSE(ScreenHas(last, testing_support::kTestGameTitle));
  EXPECT_FALSE(harness.folder().Exists("DUNZE.USR"));
}

TEST(InGameTest, InGameHelpShowsTheProgramsOwnFiles) {
  ShellHarness harness(ProgramId::kMulvex);
  harness.folder().Write("MULVEX.INS", "Eights are wild.\r\n");
  harness.folder().Write("competition.txt", "Prizes.\r\n");
  Shell& shell = harness.NewShell();
  auto& script = harness.script();
  script.Extended(ExtendedKey::kDown).Enter().Escape();  // instructions
  RunInGameHelp(shell);
  script.Extended(ExtendedKey::kEnd).Enter().Escape();  // competition
  RunInGameHelp(shell);
  script.Enter().Enter();  // the About box
  RunInGameHelp(shell);
  EXPECT_EQ(ReadsShowing(harness, "MULVEX HELP FILE"), 1);
  EXPECT_EQ(ReadsShowing(harness, "Eights are wild."), 1);
  EXPECT_EQ(ReadsShowing(harness, "QUILLOX INFORMATION"), 1);
  EXPECT_EQ(ReadsShowing(harness, "About MULVEX"), 1);
}

// A real-time clock that closes the player's window (a hang-up) as soon as
// a game's result pop-up shows; other pauses cost no time.
class HangUpClock : public platform::RealClock {
 public:
  explicit HangUpClock(const platform::ScriptedTerminal& terminal)
      : terminal_(terminal) {}
  void Sleep(int ms) override {
    if (!ScreenHas(terminal_.screen(), testing_support::kTestGameResult)) {
      return;
    }
    raise(SIGHUP);
    RealClock::Sleep(ms);
  }

 private:
  const platform::ScriptedTerminal& terminal_;
};

// The window closed while the pop-up announces the game's points: the
// pause ends at once, the points are stored, and the program ends (as on
// SIGHUP) at the next wait for the player. In a child process, whose signal
// handlers stay its own.
TEST(InGameTest, AHangUpDuringTheResultPopUpEndsTheRunOnceThePointsAreStored) {
  const auto started = std::chrono::steady_clock::now();
  const int status = testing_support::StatusOfChild([] {
    ShellHarness harness;
    harness.WriteConfig();
    harness.SetDraws({0.5});  // no extra-points game
    ScriptNewPlayer(harness.script(), "alice");
    harness.script().Key('W');
    HangUpClock clock(harness.script());
    platform::InstanceLock lock(harness.lock_folder());
    Platform platform{harness.script(),   clock, harness.random(),
                      harness.calendar(), lock,  harness.folder().path()};
    try {
      RunProgram(harness.params(), platform,
                 [](Shell& shell) { InstallTestGame(shell, 100, true); });
    } catch (const platform::Terminated& terminated) {
      const RecordFile<PlayerRecord> players = LoadPlayers(harness);
      return terminated.signal_number == SIGHUP && players.count() == 1 &&
                     players.Read(1).total_score() == 100
                 ? 0
                 : 1;
    }
    return 2;  // the run did not end by the signal
  });
  EXPECT_EQ(status, 0) << "1: points lost; 2: not ended";
  EXPECT_LT(std::chrono::steady_clock::now() - started,
            std::chrono::milliseconds(testing_support::kTestGameResultMs));
}

}  // namespace
}  // namespace shell
