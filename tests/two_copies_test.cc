#include "tests/support/two_copies.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/backup_menu.h"
#include "shell/player_file.h"
#include "shell/records.h"
#include "shell/score_table.h"
#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using testing_support::PlayerFileOf;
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
    const testing_support::TwoCopiesRun run =
        testing_support::RunTwoCopies(harness, copies);
    EXPECT_TRUE(run.held);
    EXPECT_TRUE(run.other_waited);
    EXPECT_TRUE(run.other_passed);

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

}  // namespace
}  // namespace shell
