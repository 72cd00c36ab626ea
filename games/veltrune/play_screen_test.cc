/*
 * Checks the play screen and its pop-ups against golden screens and exact cell texts and colours,
 * using a harness with a scripted screen, clock and data folder. The fixture builds a game under
 * way and a player whose total, games count and play limit feed the panels. Each test first draws
 * the screen as a turn would, by redrawing it and then showing the prompt. The tests cover
 * restoring the screen after pop-ups and after the dictionary notice, competition mode with a
 * standings file, and which clicks land on which button.
 */
#include "games/veltrune/play_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "games/veltrune/popups.h"
#include "games/veltrune/screen_items.h"
#include "shell/records.h"
#include "shell/standings.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace games::veltrune {
namespace {

using testing_support::ExpectAllShown;
using testing_support::MatchesGolden;
using testing_support::ShellHarness;

// A game with start letter S and the letters worth A 65 to Z 90, "SO" and
// "SUN" placed: S 83, O 79, U 85, N 78.
VeltruneState GameUnderWay() {
  VeltruneState state;
  // A letter's value is 65 plus its index, so S=83, O=79, U=85 and N=78 can be read off directly.
  for (int i = 0; i < kLetterCount; ++i) state.letter_values[i] = 65 + i;
  state.start_letter = 'S';
  state.step_words.fill("S");
  // Step 1 is seeded by hand, as StartGame would do, to avoid random letter values.
  state.step_scores[0] = 83;
  state.game_score = 83;
  // "SO" puts 83+79=162 on step 2 and "SUN" puts 83+85+78=246 on step 3. The game score becomes
  // 83+162+246=491, matching the " 491", "162" and "246" expected below.
  PlaceWord(state, "SO");
  PlaceWord(state, "SUN");
  return state;
}

class VeltruneScreenTest : public ::testing::Test {
 protected:
  VeltruneScreenTest() {
    // The name is padded with blanks, yet the expected "Now Playing" line is centred on "ANNA LEE"
    // alone.
    shell_.current_player = "ANNA LEE                      ";
    // The total shows under High Score. The games count and the limit appear only in competition
    // mode; otherwise the panel reads "Unlimited".
    shell_.state.player_total = 12345;
    shell_.state.games_counter = 7;
    shell_.state.play_limit = 25;
  }

  // The whole screen of the game at its prompt.
  void DrawGame() {
    RedrawVeltruneScreen(shell_, state_);
    ShowVeltrunePrompt(shell_);
  }

  // Members are initialised in the order they are declared, so the harness exists before shell_
  // refers to it, and shell_ exists before screen_.
  ShellHarness harness_{shell::ProgramId::kVeltrune};
  shell::Shell& shell_ = harness_.NewShell();
  platform::Screen& screen_ = shell_.screen();
  VeltruneState state_ = GameUnderWay();
};

TEST_F(VeltruneScreenTest, GoldenPlayScreenAndPopups) {
  DrawGame();
  const shell::HotSpotSet spots = GameBoardSpots();
  EXPECT_TRUE(MatchesGolden(
      screen_, "games/veltrune/testdata/play_screen.golden", &spots));
  // This snapshot lets the test check that both pop-ups leave the play screen exactly as it was.
  const platform::Screen before = screen_;

  ShowMissMessage(shell_, "SXQ");
  EXPECT_TRUE(MatchesGolden(harness_.script().screen(),
                            "games/veltrune/testdata/miss_message.golden"));
  ShowBonusMessage(shell_, 2500);
  EXPECT_TRUE(MatchesGolden(harness_.script().screen(),
                            "games/veltrune/testdata/bonus_message.golden"));
  // Two pop-ups of 4000 ms each advance the scripted clock by 8000 ms.
  EXPECT_EQ(harness_.clock().NowMs(), 8000);
  EXPECT_TRUE(screen_ == before);
}

// The notice of a damaged dictionary over the play screen, which comes back
// when a key closes it; a sound dictionary shows nothing.
TEST_F(VeltruneScreenTest, GoldenDictionaryNotice) {
  DrawGame();
  const platform::Screen before = screen_;
  ShowDictionaryNotice(shell_, {});
  // With no problems, no screen is captured at a read, so nothing was shown and no key was waited
  // for.
  EXPECT_TRUE(harness_.script().screens_at_reads().empty());

  // A key is queued first so that the notice's wait for a key ends.
  harness_.script().Key(' ');
  ShowDictionaryNotice(shell_, {DictionaryProblem::kIndexMissing,
                                DictionaryProblem::kWordFileShort});
  // Exactly one read took place, and the capture taken at it is the notice.
  ASSERT_EQ(harness_.script().screens_at_reads().size(), 1u);
  EXPECT_TRUE(
      MatchesGolden(harness_.script().screens_at_reads()[0],
                    "games/veltrune/testdata/dictionary_notice.golden"));
  EXPECT_TRUE(screen_ == before);
}

TEST_F(VeltruneScreenTest, EveryElementAtItsPlaceAndColour) {
  DrawGame();
  ExpectAllShown(
      screen_,
      {
          {1, 27, " W O R D    V E L T R U N E ", 15, 4},
          {4, 60, "Game    Score To Beat", 12, 0},
          {5, 57, "Unlimited", 15, 0},
          {5, 75, "N/A", 15, 0},
          {8, 57, "Game Score    High Score", 12, 0},
          {9, 59, " 491", 15, 0},
          {9, 71, "    12345", 15, 0},
          {11, 65, "Options", 12, 0},
          {12, 61, "---------------", 9, 0},
          {13, 61, "[", 9, 0},
          {13, 62, "    ", 11, 0},
          {13, 66, "S", 14, 0},
          {13, 67, "cores", 11, 0},
          {13, 72, "   ]", 9, 0},
          {14, 62, "     ", 11, 0},
          {14, 67, "H", 14, 0},
          {14, 68, "elp ", 11, 0},
          {14, 72, "   ]", 9, 0},
          {15, 67, "Q", 14, 0},
          {15, 68, "uit ", 11, 0},
          // The letter values, two digits each standing out.
          {3, 41, "LETTER VALUES", 14, 0},
          {5, 40, "A=", 11, 0},
          {5, 42, "65", 14, 0},
          {17, 40, "M=", 11, 0},
          {17, 42, "77", 14, 0},
          {5, 50, "N=", 11, 0},
          {5, 52, "78", 14, 0},
          {17, 50, "Z=", 11, 0},
          {17, 52, "90", 14, 0},
          // The step scores beside each step's last box.
          {2, 8, "(", 9, 0},
          {2, 9, " 83", 14, 0},
          {2, 12, ")", 9, 0},
          {5, 13, "(", 9, 0},
          {5, 14, "162", 14, 0},
          {8, 18, "(", 9, 0},
          {8, 19, "246", 14, 0},
          {11, 23, "(", 9, 0},
          {11, 24, "  0", 14, 0},
          {20, 38, "(", 9, 0},
          {20, 39, "  0", 14, 0},
          {20, 42, ")", 9, 0},
          // The words in their boxes.
          {8, 3, "S", 15, 0},
          {8, 8, "U", 15, 0},
          {8, 13, "N", 15, 0},
          {20, 3, "S", 15, 0},
          {17, 57, "Option ", 11, 0},
          {17, 64, "or", 15, 0},
          {17, 66, " WORD: ", 11, 0},
          // "Now Playing: ANNA LEE" is 21 long, so it starts at 41 - 11.
          {25, 30, "Now Playing", 11, 0},
          {25, 41, ": ANNA LEE", 15, 0},
      });
  // The boxes of step 7 in blue, single lines.
  EXPECT_EQ(screen_.At(19, 31).ch, 0xDA);
  // The cell (21, 35) is the last corner of step 7's last box, which spans rows 19 to 21 and
  // columns 31 to 35.
  EXPECT_EQ(screen_.At(21, 35).ch, 0xD9);
  EXPECT_EQ(testing_support::Fg(screen_, 21, 35), 9);
  // ShowVeltrunePrompt leaves the cursor on the entry field.
  EXPECT_EQ(screen_.cursor_row(), 17);
  EXPECT_EQ(screen_.cursor_col(), 73);
}

TEST_F(VeltruneScreenTest, CompetitionModeShowsGamesLimitAndScoreToBeat) {
  shell_.competition = shell::Competition::kOn;
  shell::StandingsEntry entry;
  entry.set_name("ZED");
  entry.set_score(98765.4);
  // The standings file holds a header followed by one entry, whose score becomes the score to
  // beat.
  harness_.folder().Write(
      "VELTRUN.KVS",
      std::string(shell::StandingsHeader().view()) + std::string(entry.view()));
  DrawGame();
  // The stored 98765.4 shows as 98765 at column 74.
  ExpectAllShown(screen_, {
                              {5, 57, "  7", 15, 0},
                              {5, 60, " of", 11, 0},
                              {5, 63, " 25", 15, 0},
                              {5, 74, "98765", 15, 0},
                          });
  // The eight cells from column 66 to 73, between " 25" and the score, stay blank.
  EXPECT_EQ(screen_.TextAt(5, 66, 8), std::string(8, ' '));
}

TEST_F(VeltruneScreenTest, AClickInsideAButtonActsAsItsLetter) {
  const shell::HotSpotSet spots = GameBoardSpots();
  const struct {
    int row;
    int col;
    const char* result;  // "" for no region
  } cases[] = {
      {13, 61, ""},  {13, 62, "S"}, {13, 74, "S"}, {13, 75, ""},
      {14, 62, "H"}, {14, 67, "H"}, {15, 70, "Q"}, {15, 75, ""},
      {12, 65, ""},  {16, 65, ""},  {17, 73, ""},
  };
  for (const auto& c : cases) {
    const shell::HotSpot* spot = shell::RegionAt(spots, c.row, c.col);
    EXPECT_EQ(spot ? spot->text : "", c.result) << c.row << "," << c.col;
    if (spot) {
      // A click that hits a button must yield its text as the entry.
      EXPECT_EQ(spot->outcome, shell::HotSpot::Outcome::kResult);
    }
  }
}

TEST(VeltrunePopupTest, MessagesStandOutTheirWordAndNumber) {
  ShellHarness harness(shell::ProgramId::kVeltrune);
  shell::Shell& shell = harness.NewShell();
  // Here the pop-ups are drawn over an empty screen, so their own cells can be checked in
  // isolation.
  ShowMissMessage(shell, "SXQ");
  const platform::Screen& miss = harness.script().screen();
  // "[" sits at column 26, the word takes columns 27 to 29, and the rest of the line starts at 30.
  ExpectAllShown(miss, {
                           {4, 23, std::string(1, '\xDA'), 12, 0},
                           {7, 26, "[", 14, 0},
                           {7, 27, "SXQ", 11, 0},
                           {7, 30, "] Not In Dictionary!", 14, 0},
                           {10, 55, std::string(1, '\xD9'), 12, 0},
                       });
  ShowBonusMessage(shell, 2500);
  ExpectAllShown(harness.script().screen(),
                 {
                     {7, 27, "2500", 11, 0},
                     {7, 31, "  Point Bonus Applied!", 14, 0},
                 });
  EXPECT_EQ(harness.clock().NowMs(), 8000);
}

}  // namespace
}  // namespace games::veltrune
