/*
 * Checks the play screen by drawing on a scripted shell and comparing whole screens with golden
 * files, and chosen cells with expected text and colours. The fixture fills the shell's player and
 * counters and starts a game from ordered draws. Each test scripts keys, clicks or Enter before
 * the reads, and the script records the screen as it stood at each read. Boxes are removed by
 * clearing their prizes directly, as a match does. The pop-up test uses a fresh harness per
 * message and checks the pop-up's place and time, and that the screen is restored.
 */
#include "games/vashmor/play_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/vashmor/popups.h"
#include "games/vashmor/rules.h"
#include "games/vashmor/screen_items.h"
#include "games/vashmor/test_draws.h"
#include "shell/hot_input.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace games::vashmor {
namespace {

using testing_support::ExpectAllShown;
using testing_support::Fg;
using testing_support::MatchesGolden;
using testing_support::ShellHarness;
using testing_support::Shown;

class VashmorScreenTest : public ::testing::Test {
 protected:
  VashmorScreenTest() {
    shell_.current_player = "ANNA LEE                      ";
    // The panel and competition row show these counters: 3 games of a limit of 30, and 12345 as
    // the total that the score test finds in the high-score field.
    shell_.state.player_total = 12345;
    shell_.state.games_counter = 3;
    shell_.state.play_limit = 30;
    // Ordered draws for the number 40506 fix the board layout that the golden files and letter
    // pairs below expect.
    platform::ScriptedRandom random(OrderedGameDraws(40506));
    StartGame(state_, random);
  }

  // The play screen of a game under way, with its status numbers.
  void DrawPlayScreen() {
    RedrawVashmorScreen(shell_, state_.board);
    ShowVashmorStatus(shell_, state_.game_score);
  }

  // Removes boxes as matches do.
  void Remove(std::string_view letters) {
    for (char letter : letters) {
      // Clearing a prize removes its box. Letters map to boxes from 1, so the index is one less.
      state_.board.box_prize[BoxOfLetter(letter) - 1].clear();
    }
  }

  // The screen as it stood when the n-th read (from 0) began.
  const platform::Screen& AtRead(size_t n) {
    return script_.screens_at_reads().at(n);
  }

  // Members initialise in declaration order: the harness before the shell it creates, and the
  // shell before the screen reference taken from it.
  ShellHarness harness_{shell::ProgramId::kVashmor};
  shell::Shell& shell_ = harness_.NewShell();
  platform::Screen& screen_ = shell_.screen();
  platform::ScriptedTerminal& script_ = harness_.script();
  VashmorState state_;
};

TEST_F(VashmorScreenTest, GoldenScreensOfATurn) {
  // The closed board at the first prompt; then a match in the bottom row
  // (MODEM in E and F) at the second prompt and uncovered at the next turn.
  script_.Key('E').Key('F').Key('A');
  DrawPlayScreen();
  // Each read's answer goes through the rules as the turn loop does, and the drawing uses the
  // boxes the rules set.
  ASSERT_EQ(ChooseFirstBox(state_, ReadFirstBox(shell_, state_.board)),
            FirstChoice::kChosen);
  ShowBoxPrize(shell_, state_.board, state_.first_box);
  ASSERT_EQ(ChooseSecondBox(state_, ReadSecondBox(shell_, state_.board)),
            SecondChoice::kChosen);
  ShowBoxPrize(shell_, state_.board, state_.second_box);
  ASSERT_EQ(SettleTurn(state_), TurnResult::kMatch);
  UncoverBox(shell_, state_.board, state_.first_box);
  UncoverBox(shell_, state_.board, state_.second_box);
  ShowVashmorStatus(shell_, state_.game_score);
  ReadFirstBox(shell_, state_.board);

  // The board's hot-spot set is passed with the first golden only.
  const shell::HotSpotSet spots = GameBoardSpots(state_.board);
  EXPECT_TRUE(MatchesGolden(
      AtRead(0), "games/vashmor/testdata/play_screen.golden", &spots));
  EXPECT_TRUE(
      MatchesGolden(AtRead(1), "games/vashmor/testdata/second_box.golden"));
  EXPECT_TRUE(MatchesGolden(AtRead(2),
                            "games/vashmor/testdata/match_uncovered.golden"));
  // E uncovers three lines of the 4 (17 to 19), F four of the 0 (1 to 4);
  // row 20 stays blank.
  ExpectAllShown(AtRead(2), {{17, 1, "  ", 7, 0},
                             {17, 3, "     \xDE", 11, 0},
                             {17, 9, "   ", 7, 0},
                             {19, 3, "     \xDE", 11, 0},
                             {20, 1, std::string(11, ' '), 7, 0},
                             {1, 14, std::string(6, '\xDB'), 11, 0},
                             {4, 14, "\xDD    \xDE", 11, 0}});
}

TEST_F(VashmorScreenTest, GoldenRedrawAfterThreeMatches) {
  // CRUISE, the wild card with JEWELS, and PHONE; L and the rest closed.
  Remove("ABYKQR");
  DrawPlayScreen();
  EXPECT_TRUE(MatchesGolden(
      screen_, "games/vashmor/testdata/redraw_three_matches.golden"));
  int closed = 0;
  for (int box = 1; box <= kBoxCount; ++box) {
    // A closed box is recognised by the character drawn at its top-left cell.
    if (screen_.At(BoxRow(box), BoxCol(box)).ch == 0xC9) ++closed;
  }
  EXPECT_EQ(closed, 19);
}

TEST_F(VashmorScreenTest, RevealAllUncoversTheBoxesLeftButKeepsThemOnTheBoard) {
  // Twenty letters removed leaves U to Y, five boxes, on the board.
  Remove("ABCDEFGHIJKLMNOPQRST");
  DrawPlayScreen();
  RevealAllBoxes(shell_, state_.board);
  EXPECT_TRUE(MatchesGolden(screen_, "games/vashmor/testdata/revealed.golden"));
  EXPECT_EQ(BoxesLeft(state_.board), 5);
  // A redraw shows them closed again.
  RedrawVashmorScreen(shell_, state_.board);
  for (char letter : {'U', 'V', 'W', 'X', 'Y'}) {
    const int box = BoxOfLetter(letter);
    // A closed box shows its letter three rows down and nine columns in from its corner.
    EXPECT_EQ(screen_.At(BoxRow(box) + 3, BoxCol(box) + 9).ch, letter);
  }
}

TEST_F(VashmorScreenTest, GoldenDigitSamples) {
  // One Enter ends the sample screen's wait, and the screen at that read is the one checked.
  script_.Enter();
  ShowDigitSamples(shell_);
  EXPECT_TRUE(
      MatchesGolden(AtRead(0), "games/vashmor/testdata/digit_samples.golden"));
  // Digit 0 sits at column 1 and digit 9 at column 73 (1 + 8 × 9), in the two alternating colours.
  ExpectAllShown(AtRead(0), {{1, 1, std::string(6, '\xDB'), 11, 0},
                             {2, 1, "\xDD    \xDE", 11, 0},
                             {1, 73, std::string(6, '\xDB'), 14, 0},
                             {19, 73, "     \xDE", 14, 0},
                             {19, 9, "     \xDE", 14, 0}});
}

TEST_F(VashmorScreenTest, CompetitionRowShowsGamesLimitAndScoreToBeat) {
  // Competition mode adds the games row: 3 of 30 from the fixture, and 0 as the score to beat
  // before any standings exist.
  shell_.competition = shell::Competition::kOn;
  DrawPlayScreen();
  ExpectAllShown(screen_, {{5, 58, "  3", 15, 0},
                           {5, 61, " of", 11, 0},
                           {5, 64, " 30", 15, 0},
                           {5, 74, "    0", 15, 0}});  // no standings yet
  // The uploader leaves the standings; the next drawing reads them.
  harness_.folder().Write(
      "VASHMOR.KVS",
      testing_support::StandingsFileOf({{"ZED", 120}, {"YVES", 98765.5}}));
  DrawVashmorScreen(shell_);
  ExpectAllShown(screen_, {{5, 74, "98765", 15, 0}});
  EXPECT_EQ(screen_.TextAt(5, 58, 3), "   ");  // the status comes later
}

TEST_F(VashmorScreenTest, ScoresKeepTheirSignAndEveryDigit) {
  // Scores are right-aligned in an eight-character field from column 58 and keep their minus sign.
  // The widest case, -12450, still has two blanks in front.
  const std::vector<std::pair<double, std::string>> cases = {
      {2500, "    2500"},
      {0, "       0"},
      {-50, "     -50"},
      {-2450, "   -2450"},
      {-12450, "  -12450"}};
  DrawPlayScreen();
  for (const auto& [score, text] : cases) {
    SCOPED_TRACE(score);
    // Each case draws over the previous one, so the field must also blank what a wider earlier
    // score left behind.
    ShowVashmorStatus(shell_, score);
    ExpectAllShown(screen_, {{8, 58, text, 15, 0}});
    // The labels above and the high score beside it are untouched; the
    // score's room ends a blank before the high score.
    ExpectAllShown(screen_, {{7, 58, "Curr Score     Hi-Score", 12, 0},
                             {8, 66, "     ", 15, 0},
                             {8, 71, " ", 7, 0},
                             {8, 72, "   12345", 15, 0}});
  }
}

TEST_F(VashmorScreenTest, ClicksOnThePlayScreen) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> clicks;
    std::string answer;
    std::string echo;  // at (20, 74)
  };
  // Each case scripts clicks at (row, col) and expects the answer and the echo at the first
  // prompt. Scores, Help and Solve It! leave the echo blank, while Quit Game echoes its key.
  const std::vector<Case> cases = {
      {"letter cell of A", {{4, 10}}, "A", "A"},
      {"corner of Y", {{17, 45}}, "Y", "Y"},
      {"removed box C", {{10, 5}}, "C", "C"},
      {"Quit Game types its key", {{17, 58}}, "\\", "\\"},
      {"Scores answers at once", {{11, 72}}, "/", " "},
      {"Help", {{13, 60}}, ".", " "},
      {"Solve It!", {{15, 70}}, "$", " "},
      {"bracket and row 12 ignored",
       {{11, 73}, {12, 60}, {11, 75}, {21, 1}, {8, 61}},
       "B",
       "B"},
  };
  // C and D are removed, yet a click on C still answers C: the read does not check the board, and
  // ChooseFirstBox rejects it later.
  Remove("CD");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawPlayScreen();
    for (const auto& [row, col] : c.clicks) script_.Click(row, col);
    if (c.answer == "B") script_.Key('b');
    EXPECT_EQ(ReadFirstBox(shell_, state_.board), c.answer);
    ExpectAllShown(screen_, {{20, 58, "Choose 1st Box: ", 13, 0},
                             {20, 74, c.echo, 15, 0}});
  }
  // Every scripted click and key was consumed by the reads.
  EXPECT_EQ(script_.steps_left(), 0u);
}

// The guess box beside the board, with a guess typed; Esc cancels it.
TEST_F(VashmorScreenTest, GoldenGuessBoxBesideTheBoard) {
  DrawPlayScreen();
  // Five digits then Enter answer the first box. The second box gets 9 then Escape, which cancels
  // and drops the typed 9.
  script_.Keys("12345").Enter();
  const Guess typed = AskForGuess(shell_);
  EXPECT_FALSE(typed.cancelled);
  EXPECT_EQ(typed.text, "12345");
  EXPECT_TRUE(MatchesGolden(script_.screens_at_reads().back(),
                            "games/vashmor/testdata/guess_box.golden"));

  script_.Keys("9").Key(platform::kKeyEscape);
  const Guess cancelled = AskForGuess(shell_);
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_EQ(cancelled.text, "");
  EXPECT_EQ(script_.steps_left(), 0u);
}

TEST(VashmorPopupTest, EachMessageAtItsPlace) {
  struct Case {
    VashmorMessage message;
    const char* golden;
    std::vector<Shown> shown;
  };
  const Case cases[] = {
      {VashmorMessage::kInvalidChoice,
       "popup_invalid_choice",
       {{20, 32, "INVALID CHOICE!", 14, 0}}},
      {VashmorMessage::kCorrectGuess,
       "popup_correct_guess",
       {{19, 32, "CONGRATULATIONS!", 14, 0},
        {21, 26, "You have solved the puzzle!!", 11, 0}}},
      {VashmorMessage::kWrongGuess,
       "popup_wrong_guess",
       {{20, 28, "Sorry, INCORRECT answer!", 14, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    // A fresh harness per case means the 4000 ms clock check covers just this pop-up.
    ShellHarness harness(shell::ProgramId::kVashmor);
    shell::Shell& shell = harness.NewShell();
    shell.current_player = "ANNA LEE                      ";
    platform::ScriptedRandom random(OrderedGameDraws(7));
    VashmorState state;
    StartGame(state, random);
    RedrawVashmorScreen(shell, state.board);
    // A copy of the screen before the pop-up, compared afterwards to prove the pop-up restored it.
    const platform::Screen before = shell.screen();

    VashmorPopup(shell, c.message);

    // The script's screen holds what stood while the pop-up showed, while shell.screen() is
    // checked to be back as before.
    const platform::Screen& shown = harness.script().screen();
    EXPECT_TRUE(MatchesGolden(
        shown, std::string("games/vashmor/testdata/") + c.golden + ".golden"));
    ExpectAllShown(shown, c.shown);
    // A light-red frame from (17, 23) to (23, 55) over the board.
    EXPECT_EQ(shown.At(17, 23).ch, 0xDA);
    EXPECT_EQ(shown.At(23, 55).ch, 0xD9);
    EXPECT_EQ(Fg(shown, 23, 55), 12);
    EXPECT_EQ(shown.At(17, 56).ch, ' ');
    EXPECT_EQ(shown.At(17, 22).ch, 0xBB);  // the box beside it stays
    EXPECT_EQ(harness.clock().NowMs(), 4000);
    EXPECT_TRUE(shell.screen() == before);
  }
}

}  // namespace
}  // namespace games::vashmor
