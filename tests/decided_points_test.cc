// A termination signal while a game's decided result is on the screen: every
// program ends as on that signal, and the player file holds the points the
// screen shows, its own game's and an extra-points game's. Points that wait
// for another copy's lock when the signal comes still wait a while.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "games/dunze/game.h"
#include "games/dunze/test_shuffles.h"
#include "games/dunze/turn_loop.h"
#include "games/mulvex/game.h"
#include "games/mulvex/test_hands.h"
#include "games/plindrow/game.h"
#include "games/plindrow/test_decks.h"
#include "games/quelpad/game.h"
#include "games/tobrek/game.h"
#include "games/tobrek/test_games.h"
#include "games/vashmor/game.h"
#include "games/vashmor/test_draws.h"
#include "games/veltrune/game.h"
#include "games/veltrune/test_games.h"
#include "platform/clock.h"
#include "platform/termination.h"
#include "shell/computer_record.h"
#include "shell/in_game.h"
#include "shell/record_file.h"
#include "shell/records.h"
#include "shell/run.h"
#include "shell/score_table.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/two_copies.h"

namespace {

using testing_support::DrawFor;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

// A real-time clock that sends the program SIGTERM as soon as a pause begins
// with `text` on the screen, which the pause then cuts short; other pauses
// cost no time.
class TerminatingClock : public platform::RealClock {
 public:
  TerminatingClock(const platform::ScriptedTerminal& terminal, std::string text)
      : terminal_(terminal), text_(std::move(text)) {}
  void Sleep(int ms) override {
    if (!ScreenHas(terminal_.screen(), text_)) return;
    raise(SIGTERM);
    RealClock::Sleep(ms);
  }

 private:
  const platform::ScriptedTerminal& terminal_;
  std::string text_;
};

// The harness's platform with a clock of the test's own.
shell::Platform PlatformWith(ShellHarness& harness, platform::Clock& clock) {
  return {harness.script(),
          clock,
          harness.random(),
          harness.calendar(),
          harness.platform().instance_lock,
          harness.folder().path()};
}

// Logs a new player in from the title screen.
void NewPlayer(ShellHarness& harness, const std::string& name) {
  harness.script().Enter().Enter().Keys(name).Enter();
}

void Append(std::vector<double>& draws, const std::vector<double>& more) {
  draws.insert(draws.end(), more.begin(), more.end());
}

// Each game played by a new player up to its end; `offer` are the draws of
// the extra-points offer where the game makes one.

void TobrekWin(ShellHarness& harness, const std::vector<double>& offer) {
  harness.WriteConfig();
  NewPlayer(harness, "alice");
  std::vector<double> draws;
  games::tobrek::ScriptWinningGame(draws, harness.script());  // 500
  Append(draws, offer);
  harness.SetDraws(draws);
}

// Every square holds a 7: one is covered, then a 3 ends the game with 1.
void QuelpadOneSquare(ShellHarness& harness, const std::vector<double>& offer) {
  harness.WriteConfig();
  NewPlayer(harness, "alice");
  std::vector<double> draws(24, DrawFor(7, 12));
  Append(draws, std::vector<double>(6, DrawFor(5, 20)));
  Append(draws, {DrawFor(3, 6), DrawFor(4, 6)});
  harness.script().Keys("1").Enter();
  Append(draws, {DrawFor(1, 6), DrawFor(2, 6)});
  Append(draws, offer);
  harness.SetDraws(draws);
}

// The deck in its stored order: the 9 of clubs onto the 10, then the stock
// until the King of hearts ends the game with 9.
void PlindrowNineOnTen(ShellHarness& harness,
                       const std::vector<double>& offer) {
  harness.WriteConfig();
  NewPlayer(harness, "alice");
  std::vector<double> draws = games::plindrow::test_decks::KeepOrderDraws();
  harness.script().Key('7');
  for (int i = 0; i < 15; ++i) harness.script().Key('D');
  Append(draws, offer);
  harness.SetDraws(draws);
}

// A hand won by 14 points.
void MulvexWin(ShellHarness& harness, const std::vector<double>&) {
  harness.WriteConfig();
  NewPlayer(harness, "alice");
  std::vector<double> draws;
  games::mulvex::AddDeck(draws, games::mulvex::WinningDeck());
  auto& script = harness.script();
  games::mulvex::ClickCard(script, 3);
  script.Keys("3");
  script.Keys("1").Click(games::mulvex::kPromptRow, 35);  // [Hearts]
  script.Keys("1").Click(games::mulvex::kPromptRow, 25);  // a draw
  script.Keys("13221");
  harness.SetDraws(draws);
}

// The 21 turned up completes the player's rack: 75 and a bonus of 400.
void DunzeCompleteRack(ShellHarness& harness, const std::vector<double>&) {
  harness.WriteConfig();
  NewPlayer(harness, "alice");
  harness.script().Keys("-10");
  harness.SetDraws(games::dunze::ShuffleDraws({{1, 60}}));
}

// A full board, every letter worth 80, and a completion bonus of 2500: 4740.
void VeltruneFullBoard(ShellHarness& harness,
                       const std::vector<double>& offer) {
  harness.folder().Write("VELTRUNE.CFG", games::veltrune::ConfigWithBonus(
                                             harness.params(), "2500"));
  games::veltrune::WriteDictionary(harness);
  NewPlayer(harness, "alice");
  std::vector<double> draws;
  games::veltrune::AddGameStart(draws, 80, 'S');
  for (const char* word :
       {"so", "sun", "song", "sea", "sound", "spring", "station"}) {
    harness.script().Keys(word);
    if (std::string(word).size() < 7) harness.script().Enter();
  }
  Append(draws, offer);
  harness.SetDraws(draws);
}

// The hidden number guessed before any box is opened: 2500.
void VashmorSolvedAtOnce(ShellHarness& harness,
                         const std::vector<double>& offer) {
  harness.WriteConfig();
  NewPlayer(harness, "alice");
  std::vector<double> draws = games::vashmor::OrderedGameDraws(40506);
  harness.script().Key('$').Keys("40506").Enter();
  Append(draws, offer);
  harness.SetDraws(draws);
}

// Returns the total of ALICE's record in the program's player file, -1 when
// there is none.
double AliceTotal(ShellHarness& harness) {
  shell::RecordFile<shell::PlayerRecord> file;
  if (!file.Load(harness.folder().path() +
                 std::string(harness.params().player_file))) {
    return -1;
  }
  for (int number = 1; number <= file.count(); ++number) {
    const shell::PlayerRecord record = file.Read(number);
    if (shell::NameKey(record.player_name()) == "ALICE") {
      return record.total_score();
    }
  }
  return -1;
}

// A game played by a new player up to its end, in its program.
struct Game {
  shell::ProgramId id;
  void (*install)(shell::Shell& shell);
  void (*setup)(ShellHarness& harness, const std::vector<double>& offer);
};

constexpr Game kTobrek = {shell::ProgramId::kTobrek, games::tobrek::InstallGame,
                          TobrekWin};
constexpr Game kQuelpad = {shell::ProgramId::kQuelpad,
                           games::quelpad::InstallGame, QuelpadOneSquare};
constexpr Game kPlindrow = {shell::ProgramId::kPlindrow,
                            games::plindrow::InstallGame, PlindrowNineOnTen};
constexpr Game kMulvex = {shell::ProgramId::kMulvex, games::mulvex::InstallGame,
                          MulvexWin};
constexpr Game kDunze = {shell::ProgramId::kDunze, games::dunze::InstallGame,
                         DunzeCompleteRack};
constexpr Game kVeltrune = {shell::ProgramId::kVeltrune,
                            games::veltrune::InstallGame, VeltruneFullBoard};
constexpr Game kVashmor = {shell::ProgramId::kVashmor,
                           games::vashmor::InstallGame, VashmorSolvedAtOnce};

TEST(DecidedPointsTest, ATerminationSignalEndsTheRunWithThePointsShownStored) {
  struct Case {
    const Game& game;
    std::vector<double> offer;
    const char* on_screen;  // the result the signal comes under
    double total;
  };
  // The offer's draws: 501 plays nothing; 901 plays the dice game, whose
  // three alike win 500.
  const std::vector<double> kNoExtraGame = {0.5};
  const std::vector<double> kDiceFor500 = {0.9, 0.0, 0.1, 0.2};
  const char* const kDiceResult = "An Additional 500 Points";
  const Case cases[] = {
      {kTobrek, kNoExtraGame, "CONGRATULATIONS, You Have Won", 500},
      {kTobrek, kDiceFor500, kDiceResult, 1000},
      {kQuelpad, kNoExtraGame, "No Moves Remain", 1},
      {kQuelpad, kDiceFor500, kDiceResult, 501},
      {kPlindrow, kNoExtraGame, "SORRY, No Moves Remain!", 9},
      {kPlindrow, kDiceFor500, kDiceResult, 509},
      {kMulvex, {}, "You WIN", 14},
      {kDunze, {}, "CONGRATULATIONS! You have WON:", 475},
      {kVeltrune, kNoExtraGame, "Point Bonus Applied!", 4740},
      {kVeltrune, kDiceFor500, kDiceResult, 5240},
      {kVashmor, kNoExtraGame, "You have solved the puzzle!!", 2500},
      {kVashmor, kDiceFor500, kDiceResult, 3000},
  };
  for (const Case& c : cases) {
    ShellHarness harness(c.game.id);
    SCOPED_TRACE(std::string(harness.params().binary_name) + " under \"" +
                 c.on_screen + "\"");
    c.game.setup(harness, c.offer);
    // In a child process, whose signal handlers stay its own; it ends with
    // the status the program's main routine gives the signal, or 1 when the
    // program ended without it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::InstallTerminationHandlers();
      TerminatingClock clock(harness.script(), c.on_screen);
      shell::Platform platform = PlatformWith(harness, clock);
      int status = 1;
      try {
        shell::RunProgram(harness.params(), platform, c.game.install);
      } catch (const platform::Terminated& terminated) {
        status = 128 + terminated.signal_number;
      } catch (...) {
      }
      _exit(status);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_EQ(AliceTotal(harness), c.total);
  }
}

// The copy whose decided points wait for the lock: virtual time, whose
// pauses after the signal tell the holding copy that the grace has begun
// and, when `freed` is given, last until the holder wrote to it that it let
// the lock go.
class GraceClock : public platform::VirtualClock {
 public:
  GraceClock(int in_grace, int freed) : in_grace_(in_grace), freed_(freed) {}
  void SleepThroughSignals(int ms) override {
    if (in_grace_ >= 0) {
      [[maybe_unused]] ssize_t sent = write(in_grace_, "g", 1);
      in_grace_ = -1;
    }
    if (freed_ >= 0) {
      pollfd fd{freed_, POLLIN, 0};
      poll(&fd, 1, 30000);
      freed_ = -1;
    }
    Advance(ms);
  }

 private:
  int in_grace_;
  int freed_;
};

// Two copies in one folder. A hand's points were decided while the other
// copy held the lock, in the middle of storing CAROL's; while they wait, a
// SIGTERM comes. They still wait for the lock, up to a grace, whether won or
// lost, a player's or Dunze's computer's: when it comes free in time they
// are stored and the program ends as the signal asks; else it ends without
// them and says on the standard error stream which points were not stored.
TEST(DecidedPointsTest, PointsWaitingForTheLockOutlastASignalForAWhile) {
  // What the copy that the signal ends stores: ALICE's points, the
  // computer's, or a Dunze hand's, ALICE's then the computer's.
  enum class Store { kPlayers, kComputers, kHands };
  struct Case {
    const char* what;
    shell::ProgramId id;
    Store store;
    double points;  // ALICE's, or the computer's
    bool freed_in_time;
    double alice;
    double computer;
    const char* told;
  };
  constexpr auto kMulvexId = shell::ProgramId::kMulvex;
  constexpr auto kDunzeId = shell::ProgramId::kDunze;
  const Case cases[] = {
      {"a win, the lock comes free within the grace", kMulvexId,
       Store::kPlayers, 14, true, 114, 100, ""},
      {"a win, the lock stays held", kMulvexId, Store::kPlayers, 14, false, 100,
       100,
       "mulvex: 14 points for ALICE were not stored in MULVEX.USR: another "
       "copy held MULVEX.LCK until the program ended.\n"},
      {"a loss, the lock comes free within the grace", kMulvexId,
       Store::kPlayers, -14, true, 86, 100, ""},
      {"the computer's, the lock comes free", kDunzeId, Store::kComputers, 75,
       true, 100, 175, ""},
      {"the computer's, the lock stays held", kDunzeId, Store::kComputers, 75,
       false, 100, 100,
       "dunze: 75 points for COMPUTER PLAYER were not stored in DUNZE.USR: "
       "another copy held DUNZE.LCK until the program ended.\n"},
      {"a hand's, the lock comes free", kDunzeId, Store::kHands, 14, true, 114,
       175, ""},
      {"a hand's, the lock stays held", kDunzeId, Store::kHands, 14, false, 100,
       100,
       "dunze: 14 points for ALICE were not stored in DUNZE.USR: another copy "
       "held DUNZE.LCK until the program ended.\n"
       "dunze: 75 points for COMPUTER PLAYER were not stored in DUNZE.USR: "
       "another copy held DUNZE.LCK until the program ended.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellHarness harness(c.id);
    const std::string player_file(harness.params().player_file);
    harness.folder().Write(
        player_file,
        testing_support::PlayerFileOf(
            {{"ALICE", 100}, {"CAROL", 50}, {"COMPUTER PLAYER", 100}}));
    int in_grace[2];
    int freed[2];
    ASSERT_EQ(pipe(in_grace), 0);
    ASSERT_EQ(pipe(freed), 0);
    testing_support::TwoCopies copies;
    copies.held = [&](shell::Shell& shell) {
      shell.current_player = "CAROL";
      shell.state.player_total = 50;
      shell::RunScoreRoutine(shell, 10);
      [[maybe_unused]] ssize_t sent = write(freed[1], "f", 1);
    };
    copies.while_other_waits = [&](pid_t other) {
      kill(other, SIGTERM);
      if (c.freed_in_time) {
        pollfd fd{in_grace[0], POLLIN, 0};
        EXPECT_EQ(poll(&fd, 1, 30000), 1) << "the wait ended on the signal";
      } else {
        siginfo_t info{};
        waitid(P_PID, other, &info, WEXITED | WNOWAIT);
      }
    };
    const std::string told = harness.folder().path() + "stderr";
    copies.other = [&](shell::Shell&) {
      platform::InstallTerminationHandlers();
      GraceClock clock(in_grace[1], c.freed_in_time ? freed[0] : -1);
      shell::Platform platform = PlatformWith(harness, clock);
      shell::Shell shell(harness.params(), platform);
      shell.current_player = "ALICE";
      shell.state.player_total = 100;
      dup2(open(told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
      try {
        switch (c.store) {
          case Store::kPlayers:
            shell::StoreGamePoints(shell, c.points, /*offer_extra=*/false);
            break;
          case Store::kComputers:
            shell::AddComputerPoints(shell, c.points);
            break;
          case Store::kHands:
            games::dunze::StoreHandPoints(
                shell, {.player_points = static_cast<int>(c.points),
                        .computer_points = 75,
                        .store = true});
            break;
        }
        platform::ThrowIfTerminationPending();
        ADD_FAILURE() << "the signal was lost";
      } catch (const platform::Terminated& terminated) {
        EXPECT_EQ(shell::EndOnTermination(harness.params(), terminated),
                  128 + SIGTERM);
      }
    };
    EXPECT_TRUE(testing_support::TookTurns(
        testing_support::RunTwoCopies(harness, copies)));
    for (int fd : {in_grace[0], in_grace[1], freed[0], freed[1]}) close(fd);
    EXPECT_EQ(harness.folder().Read(player_file),
              testing_support::PlayerFileOf({{"ALICE", c.alice},
                                             {"CAROL", 60},
                                             {"COMPUTER PLAYER", c.computer}}));
    EXPECT_EQ(harness.folder().Read("stderr"), c.told);
  }
}

}  // namespace
