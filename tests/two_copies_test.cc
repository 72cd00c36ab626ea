#include "tests/support/two_copies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "games/dunze/turn_loop.h"
#include "games/mulvex/rules.h"
#include "games/veltrune/rules.h"
#include "shell/backup_menu.h"
#include "shell/computer_record.h"
#include "shell/player_file.h"
#include "shell/records.h"
#include "shell/score_table.h"
#include "shell/startup.h"
#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using testing_support::PlayerFileOf;
using testing_support::PlayerRecordOf;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

// Two copies of the program in one folder: one copy's change of the player
// file is held in the middle while the other restores the backup, or the
// other way round. The restore comes wholly before or after the other
// change, and a change after it is made to the restored file: a restore is
// never undone, nor a change lost under it.
TEST(TwoCopiesTest, ARestoreAndAnUpdateOfThePlayerFileTakeTurns) {
  enum class Update { kNewPlayersGame, kPointsOfAGame };
  struct Case {
    const char* what;
    Update update;
    bool restore_held;  // else the update is held and the other restores
  };
  const Case cases[] = {
      {"a new player's game held, the other restores", Update::kNewPlayersGame,
       false},
      {"a game's points held, the other restores", Update::kPointsOfAGame,
       false},
      {"the restore held, the other counts a new player's game",
       Update::kNewPlayersGame, true},
      {"the restore held, the other stores a game's points",
       Update::kPointsOfAGame, true},
  };
  const std::string live = PlayerFileOf({{"ALICE", 300}, {"CAROL", 70}});
  const std::string backup = PlayerFileOf({{"ALICE", 1000}, {"DAVE", 5}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellHarness harness;
    harness.folder().Write("TOBREK.USR", live);
    harness.folder().Write("TOBREK.BKP", backup);
    platform::ScriptedTerminal& script = harness.script();
    const std::function<void(Shell&)> restore = [&](Shell& shell) {
      script.Enter().Enter();
      RestorePlayerFile(shell, "TOBREK");
      EXPECT_TRUE(ScreenHas(script.screens_at_reads().back(),
                            "Restore was SUCCESSFUL!"));
    };
    const std::function<void(Shell&)> update = [&](Shell& shell) {
      shell.state.maintenance_switch = "N";
      if (c.update == Update::kNewPlayersGame) {
        shell.current_player = "BOB";
        CountPlayerGame(shell);
      } else {
        shell.current_player = "ALICE";
        UpdateScoreTable(shell, 50);
      }
      EXPECT_TRUE(script.screens_at_reads().empty());  // nothing went wrong
    };
    testing_support::TwoCopies copies;
    copies.held = c.restore_held ? restore : update;
    copies.other = c.restore_held ? update : restore;
    EXPECT_TRUE(testing_support::TookTurns(
        testing_support::RunTwoCopies(harness, copies)));

    const std::string now = harness.folder().Read("TOBREK.USR");
    if (!c.restore_held) {
      EXPECT_EQ(now, backup);
    } else if (c.update == Update::kPointsOfAGame) {
      EXPECT_EQ(now, PlayerFileOf({{"ALICE", 1050}, {"DAVE", 5}}));
    } else {
      ASSERT_EQ(now.size(), backup.size() + PlayerRecord::kSize);
      EXPECT_EQ(now.substr(0, backup.size()), backup);
      PlayerRecord bob;
      bob.Assign(now.data() + backup.size());
      EXPECT_EQ(NameKey(bob.player_name()), "BOB");
      EXPECT_EQ(bob.games_today(), 1);
    }
  }
}

// One copy counts a game for BOB while the other stores BOB's points or
// counts a game for BOB too, either of them held in the middle. A count is
// made on the record as it stands once the copy holds the lock: only its
// counters and date are raised, so nothing the other copy stored is lost,
// and the counting copy goes on with the total on file.
TEST(TwoCopiesTest, AGameIsCountedOnTheRecordAsItStands) {
  enum class Part { kCount, kPoints };
  struct Case {
    const char* what;
    Part held;
    Part other;
    bool bob_on_file;  // else BOB is new to both copies
    int competition;   // competing, BOB's count is beyond the month's
    double total;      // BOB's record afterwards
    int today;
    int month;
    double counted_total;  // what a count leaves as the player's total
  };
  const Case cases[] = {
      {"points held, the other counts", Part::kPoints, Part::kCount, true, 0,
       5100, 1, 4, 5100},
      {"a count held, the other stores points", Part::kCount, Part::kPoints,
       true, 0, 5100, 1, 4, 100},
      {"a count held, the other counts", Part::kCount, Part::kCount, true, 0,
       100, 2, 5, 100},
      {"a new player's count held, the other counts", Part::kCount,
       Part::kCount, false, 0, 0, 2, 2, 0},
      {"points held, the other's game is refused and taken back", Part::kPoints,
       Part::kCount, true, 1, 5100, 0, 187, 5100},
  };
  const PlayerRecord alice =
      PlayerRecordOf("ALICE", "12", 300, 1, "12-16-26", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellHarness harness;
    harness.WriteConfig(c.competition, "N");
    const int bob_games = c.competition ? 187 : 3;
    std::string file(alice.view());
    if (c.bob_on_file) {
      file += PlayerRecordOf("BOB", "12", 100, bob_games, "12-15-26", 2).view();
    }
    harness.folder().Write("TOBREK.USR", file);
    const std::function<void(Shell&)> count = [&](Shell& shell) {
      ReadConfigFile(shell);
      BuildMonthLengths(shell);
      shell.current_player = "BOB";
      if (c.competition) {
        harness.script().TimeOut();  // the limit's message
        for (int i = 0; i < 6; ++i) harness.script().Enter();
        EXPECT_THROW(CountPlayerGame(shell), ProgramEnd);
      } else {
        CountPlayerGame(shell);
      }
      EXPECT_EQ(shell.state.player_total, c.counted_total);
    };
    const std::function<void(Shell&)> points = [](Shell& shell) {
      shell.current_player = "BOB";
      UpdateScoreTable(shell, 5000);
    };
    testing_support::TwoCopies copies;
    copies.held = c.held == Part::kCount ? count : points;
    copies.other = c.other == Part::kCount ? count : points;
    EXPECT_TRUE(testing_support::TookTurns(
        testing_support::RunTwoCopies(harness, copies)));

    const std::string now = harness.folder().Read("TOBREK.USR");
    ASSERT_EQ(now.size(), 2 * PlayerRecord::kSize);
    EXPECT_EQ(now.substr(0, PlayerRecord::kSize), alice.view());
    PlayerRecord bob;
    bob.Assign(now.data() + PlayerRecord::kSize);
    EXPECT_EQ(NameKey(bob.player_name()), "BOB");
    EXPECT_EQ(bob.total_score(), c.total);
    EXPECT_EQ(bob.games_today(), c.today);
    EXPECT_EQ(bob.games_this_month(), c.month);
    EXPECT_EQ(bob.last_played(), "12-16-26");
  }
}

// One copy counts BOB's 188th game of the month, beyond the competition's
// allowance, while the other resets all scores and then counts a new game
// for BOB. The refused game's count and its take-back are one turn at the
// lock, so the reset and the other copy's new record come wholly after
// them: the take-back never lowers the counts of the record made anew.
TEST(TwoCopiesTest, ARefusedGamesCountAndTakeBackAreOneTurn) {
  ShellHarness harness;
  harness.WriteConfig(1, "N");
  harness.folder().Write(
      "TOBREK.USR",
      std::string(PlayerRecordOf("BOB", "12", 100, 187, "12-15-26", 2).view()));
  testing_support::TwoCopies copies;
  copies.held = [&](Shell& shell) {
    ReadConfigFile(shell);
    BuildMonthLengths(shell);
    shell.current_player = "BOB";
    harness.script().TimeOut();  // the limit's message
    for (int i = 0; i < 6; ++i) harness.script().Enter();
    EXPECT_THROW(CountPlayerGame(shell), ProgramEnd);
  };
  copies.other = [&](Shell& shell) {
    ReadConfigFile(shell);
    BuildMonthLengths(shell);
    ASSERT_TRUE(DeletePlayerFile(shell));
    shell.current_player = "BOB";
    CountPlayerGame(shell);
  };
  EXPECT_TRUE(testing_support::TookTurns(
      testing_support::RunTwoCopies(harness, copies)));
  EXPECT_EQ(harness.folder().Read("TOBREK.USR"),
            PlayerRecordOf("BOB", "12", 0, 1, "12-16-26", 1).view());
}

// Two copies of Mulvex in one folder, each holding BOB's running total as
// its hand began: one copy's change of the player file is held in the middle
// while the other stores what its hand did to BOB. A hand stores its change
// on the total as the file holds it then, so neither a restore made during
// the hand nor the other copy's points for the same name are undone.
TEST(TwoCopiesTest, RunningTotalsKeepARestoreAndEachOthersPoints) {
  struct Case {
    const char* what;
    double held_points;  // the held copy's hand; NaN: it restores instead
    double bob;          // BOB's total afterwards
  };
  // Each copy's hand began with BOB at 1000; the other copy's is quit, which
  // costs half the total it holds.
  const Case cases[] = {
      {"a restore to 8000 during a hand that is quit", NAN, 7500},
      {"a hand won by 38 in the other copy", 38, 538},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellHarness harness(ProgramId::kMulvex);
    harness.folder().Write("MULVEX.USR", PlayerFileOf({{"BOB", 1000}}));
    harness.folder().Write("MULVEX.BKP", PlayerFileOf({{"BOB", 8000}}));
    const auto hand = [](Shell& shell, double points) {
      shell.current_player = "BOB";
      shell.state.player_total = 1000;
      RunScoreRoutine(shell, points);
    };
    testing_support::TwoCopies copies;
    copies.held = [&](Shell& shell) {
      if (std::isnan(c.held_points)) {
        harness.script().Enter().Enter();
        RestorePlayerFile(shell, "MULVEX");
      } else {
        hand(shell, c.held_points);
      }
    };
    copies.other = [&](Shell& shell) {
      hand(shell, -games::mulvex::QuitLoss(1000));
      EXPECT_EQ(shell.state.player_total, c.bob);  // as the screen shows it
    };
    EXPECT_TRUE(testing_support::TookTurns(
        testing_support::RunTwoCopies(harness, copies)));
    EXPECT_EQ(harness.folder().Read("MULVEX.USR"),
              PlayerFileOf({{"BOB", c.bob}}));
  }
}

// A game that keeps a running total lost more than the total it held (500),
// while the other copy restored the player's record to 5000: the loss is
// taken from the total the file holds, never below 0 there, and the screen
// then shows what was stored. Word Veltrune's game without a word costs
// 1000; a Mulvex hand lost costs the cards left in the player's hand.
TEST(TwoCopiesTest, ALossIsTakenFromTheTotalAsTheFileHoldsIt) {
  struct Case {
    ProgramId id;
    double points;
    double stored;
  };
  const Case cases[] = {
      {ProgramId::kVeltrune, 1.0 * games::veltrune::GamePoints(0), 4000},
      {ProgramId::kMulvex, -700, 4300},
  };
  for (const Case& c : cases) {
    ShellHarness harness(c.id);
    const std::string player_file(harness.params().player_file);
    SCOPED_TRACE(player_file);
    const std::string backup =
        std::string(harness.params().short_name) + ".BKP";
    harness.folder().Write(player_file, PlayerFileOf({{"ALICE", 500}}));
    harness.folder().Write(backup, PlayerFileOf({{"ALICE", 5000}}));
    testing_support::TwoCopies copies;
    copies.held = [&](Shell& shell) {
      harness.script().Enter().Enter();
      RestorePlayerFile(shell, std::string(harness.params().short_name));
    };
    copies.other = [&](Shell& shell) {
      shell.current_player = "ALICE";
      shell.state.player_total = 500;
      RunScoreRoutine(shell, c.points);
      EXPECT_EQ(shell.state.player_total, c.stored);  // as the screen shows it
    };
    EXPECT_TRUE(testing_support::TookTurns(
        testing_support::RunTwoCopies(harness, copies)));
    EXPECT_EQ(harness.folder().Read(player_file),
              PlayerFileOf({{"ALICE", c.stored}}));
  }
}

// Another copy of Dunze resets all scores while this one's hand is being
// stored: the player's record and the computer's go with the file. The
// player is told that the hand's points have no record to go to, and the
// computer's record is made again for its points.
TEST(TwoCopiesTest, DunzesComputerRecordIsMadeAgainAfterAnotherCopysReset) {
  ShellHarness harness(ProgramId::kDunze);
  harness.folder().Write("DUNZE.USR",
                         PlayerFileOf({{"BOB", 300}, {"COMPUTER PLAYER", 90}}));
  testing_support::TwoCopies copies;
  copies.held = [&](Shell& shell) {
    EXPECT_THROW(games::dunze::ResetAllScores(shell), ProgramRestart);
  };
  copies.other = [&](Shell& shell) {
    harness.script().Key(' ');  // the missing record's message
    shell.current_player = "BOB";
    shell.state.player_total = 300;
    games::dunze::StoreHandPoints(
        shell, {.player_points = 25, .computer_points = 75, .store = true});
    EXPECT_TRUE(ScreenHas(harness.script().screens_at_reads().back(),
                          "Your record is missing from the player file!"));
  };
  EXPECT_TRUE(testing_support::TookTurns(
      testing_support::RunTwoCopies(harness, copies)));
  RecordFile<PlayerRecord> file;
  ASSERT_TRUE(file.Load(harness.folder().path() + "DUNZE.USR"));
  ASSERT_EQ(file.count(), 1);
  EXPECT_EQ(NameKey(file.Read(1).player_name()), kComputerPlayerName);
  EXPECT_EQ(file.Read(1).total_score(), 75);
}

}  // namespace
}  // namespace shell
