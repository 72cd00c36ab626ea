/*
 * Checks the play screen routines against stored golden screens and against the text, colours and
 * places of single cells, using a scripted terminal that feeds keys and clicks and keeps the
 * screen as it stood at each read. The fixture gives the shell a padded player name and a total,
 * and fills its own MulvexState with a fixed deal; DrawBoard repeats the drawing calls made at the
 * start of a hand. The read tests compare the screen captured when the last read began, not the
 * screen after the read returned. The popup test checks that each message appears at its place,
 * advances the scripted clock by exactly its pause, and leaves the shell's screen as it was.
 */
#include "games/mulvex/play_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/mulvex/popups.h"
#include "games/mulvex/screen_items.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace games::mulvex {
namespace {

using testing_support::ExpectAllShown;
using testing_support::MatchesGolden;
using testing_support::ShellHarness;
using testing_support::Shown;

class MulvexScreenTest : public ::testing::Test {
 protected:
  MulvexScreenTest() {
    // The name is padded to 30 characters, the same width the player line test builds with 30
    // minus the name's length.
    shell_.current_player = "ANNA LEE                      ";
    // The value that the counts test expects at row 13, column 69 as "1234   ".
    shell_.state.player_total = 1234;
    // Just dealt: the player holds a ten and an ace, the pile shows the
    // seven of spades.
    state_.player_hand = {" AC", " 5C", "10D", " 8D",
                          " 2S", " JS", " 4Z", " KZ"};
    state_.computer_hand = {" 3C", " 6C", " 9D", " QD",
                            " 3S", " 9S", " 5Z", " 6Z"};
    state_.top_card = " 7S";
    // kFirstDrawPos means nothing has been drawn since the deal, so CardsLeft gives the 35 of a
    // fresh deal.
    state_.deck_pos = kFirstDrawPos;
  }

  // Draws the board as the turn loop does at the start of a hand.
  void DrawBoard() {
    DrawMulvexScreen(shell_);
    DrawPlayerHand(shell_, state_.player_hand);
    DrawTable(shell_, state_);
  }

  // Returns the screen as it was when the last read began.
  const platform::Screen& AtLastRead() {
    // Only the most recent capture is used, so each check must follow the read it describes.
    return harness_.script().screens_at_reads().back();
  }

  // Members are built in declaration order, so the harness must come before shell_, screen_ and
  // script_, which are all taken from it.
  ShellHarness harness_{shell::ProgramId::kMulvex};
  shell::Shell& shell_ = harness_.NewShell();
  platform::Screen& screen_ = shell_.screen();
  platform::ScriptedTerminal& script_ = harness_.script();
  MulvexState state_;
};

// The same read is checked before and after a draw, because the prompt and the hot spots given to
// the golden check depend on drew_this_turn.
TEST_F(MulvexScreenTest, GoldenBoardAfterTheDealAndAfterADraw) {
  DrawBoard();
  script_.Keys("X");
  EXPECT_EQ(ReadPlayKey(shell_, 0), "X");
  const shell::HotSpotSet before_draw = GameBoardSpots(0);
  EXPECT_TRUE(MatchesGolden(AtLastRead(), "games/mulvex/testdata/deal.golden",
                            &before_draw));

  // A ninth card opens the second row; the prompt offers the pass.
  state_.player_hand.push_back(" 9Z");
  // Position 19 is one card past kFirstDrawPos, so the deck count drops from 35 to 34.
  state_.deck_pos = 19;
  DrawPlayerHand(shell_, state_.player_hand);
  ShowDeckCount(shell_, CardsLeft(state_));
  script_.Keys("X");
  EXPECT_EQ(ReadPlayKey(shell_, 1), "X");
  const shell::HotSpotSet after_draw = GameBoardSpots(1);
  EXPECT_TRUE(MatchesGolden(AtLastRead(), "games/mulvex/testdata/drawn.golden",
                            &after_draw));
}

TEST_F(MulvexScreenTest, GoldenSuitQuestion) {
  DrawBoard();
  // The pass prompt is drawn first, so the golden shows the suit question written over it, as
  // after a draw.
  ShowPlayPrompt(shell_, 1);
  script_.Keys("X");
  EXPECT_EQ(ReadSuitKey(shell_), "X");
  const shell::HotSpotSet suits = SuitChoiceSpots();
  EXPECT_TRUE(MatchesGolden(
      AtLastRead(), "games/mulvex/testdata/suit_question.golden", &suits));
}

TEST_F(MulvexScreenTest, ThePlayerLineStartsInColumn22WhateverTheName) {
  for (const std::string name : {"JO", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"}) {
    SCOPED_TRACE(name);
    // Any name is padded to 30, so the row is 21 spaces, the 8 characters of "Player: ", the
    // 30-character name and 21 spaces: 80 columns.
    shell_.current_player = name + std::string(30 - name.size(), ' ');
    DrawMulvexScreen(shell_);
    EXPECT_EQ(screen_.TextAt(25, 1, 80),
              std::string(21, ' ') + "Player: " + shell_.current_player +
                  std::string(21, ' '));
    ExpectAllShown(screen_, {{25, 22, "Player:", 11, 0},
                             {25, 29, " " + shell_.current_player, 15, 0}});
  }
}

TEST_F(MulvexScreenTest, ALaidNinthCardLeavesAnEmptyPlaceWithoutALabel) {
  state_.player_hand.push_back(" 9Z");
  DrawBoard();
  // The ninth card takes the first place of the second row: its picture starts on row 16 and its
  // key label stands on row 20.
  ExpectAllShown(screen_, {{16, 1, "\xC9\xCD\xCD\xCD\xBB", 4, 7},
                           {17, 1,
                            "\xBA"
                            "9  \xBA",
                            4, 7},
                           {20, 1, "9", 14, 0}});
  // After the ninth card goes, the second row is still drawn whole, so its first place is blanked
  // on rows 16 to 19 and its label erased on row 20.
  state_.player_hand.pop_back();
  DrawPlayerHand(shell_, state_.player_hand);
  for (int row = 16; row <= 19; ++row) {
    ExpectAllShown(screen_, {{row, 1, "     ", 7, 0}});
  }
  ExpectAllShown(screen_, {{20, 1, "  ", 14, 0}, {20, 3, "   ", 7, 0}});
}

TEST_F(MulvexScreenTest, AClickedCardEchoesItsKeyAndButtonsAnswerAtOnce) {
  DrawBoard();
  // The click lands inside the card picture, four rows and four columns from its corner, and still
  // answers with the place's key.
  const CardPlace five = HandPlace(5);
  script_.Click(five.row + 4, five.col + 4);
  EXPECT_EQ(ReadPlayKey(shell_, 0), "5");
  ExpectAllShown(screen_, {{23, 38, "5", 14, 0}});

  // Place 13 is empty with eight cards held, yet the click answers "D"; the rules, not the read,
  // decide what that key does.
  const CardPlace thirteen = HandPlace(13);
  script_.Click(thirteen.row, thirteen.col);
  EXPECT_EQ(ReadPlayKey(shell_, 0), "D");
  ExpectAllShown(screen_, {{23, 38, "D", 14, 0}});

  struct Case {
    int drew;
    int col;
    std::string answer;
  };
  for (const Case& c : {Case{0, 19, "D"}, Case{0, 34, "D"}, Case{1, 19, "P"},
                        Case{1, 34, "P"}}) {
    // Columns 19 and 34 are both inside the prompt button, which answers "D" before a draw and "P"
    // after, matching the prompt's text.
    script_.Click(18, 70).Click(23, c.col);  // "H", then the draw button
    EXPECT_EQ(ReadPlayKey(shell_, c.drew), "H");
    EXPECT_EQ(ReadPlayKey(shell_, c.drew), c.answer);
    // A button answer leaves the echo cell at (23, 38) blank, unlike a card click.
    ExpectAllShown(screen_, {{23, 38, " ", 15, 0}});
  }

  // At the suit question, column 35 answers "Z" and column 52 answers Esc; a typed lower-case "h"
  // comes back as "H" and is echoed at (23, 54).
  script_.Click(23, 35);
  EXPECT_EQ(ReadSuitKey(shell_), "Z");
  script_.Click(23, 52);
  EXPECT_EQ(ReadSuitKey(shell_), "\x1B");
  script_.Keys("h");
  EXPECT_EQ(ReadSuitKey(shell_), "H");
  ExpectAllShown(screen_, {{23, 54, "H", 15, 0}});
}

TEST_F(MulvexScreenTest, CountsAndTheTotalWipeWhatTheyReplace) {
  DrawBoard();
  ShowDeckCount(shell_, 1);
  ShowComputerCount(shell_, 17);
  // The deck's count stands on its middle row, the computer's between
  // its marks.
  ExpectAllShown(screen_, {{6, 37, "\xBA\xB2", 15, 0},
                           {6, 39, " 1", 14, 0},
                           {6, 41, "\xB2\xBA", 15, 0},
                           {6, 27, "> ", 10, 0},
                           {6, 29, "17", 15, 0},
                           {6, 31, " <", 10, 0},
                           {13, 69, "1234   ", 15, 0}});
  // The old total 1234 had four digits and the new one two, so the seven-column field shows "56"
  // followed by five spaces.
  ShowDeckCount(shell_, 0);
  shell_.state.player_total = 56;
  ShowMulvexTotal(shell_);
  ExpectAllShown(screen_, {{6, 39, " 0", 14, 0}, {13, 69, "56     ", 15, 0}});
}

TEST_F(MulvexScreenTest, CompetitionModeShowsTheGamesAndTheScoreToBeat) {
  // The allowance is shown as given, the games counter right-aligned in three columns as " 12".
  shell_.competition = shell::Competition::kOn;
  shell_.play_allowance_text = "187";
  shell_.state.games_counter = 12;
  DrawBoard();
  ExpectAllShown(screen_, {{4, 67, "Game", 12, 0},
                           {5, 64, " 12", 15, 0},
                           {5, 68, "of", 12, 0},
                           {5, 71, "187", 15, 0},
                           {8, 62, "Score To Beat", 12, 0},
                           // No standings yet: nothing to beat.
                           {9, 67, "    0", 15, 0}});
}

TEST_F(MulvexScreenTest, EachPopupAtItsPlaceForItsTime) {
  struct Case {
    MulvexMessage message;
    std::string detail;
    const char* golden;
    std::vector<Shown> shown;
    int ms;
  };
  const Case cases[] = {
      {MulvexMessage::kDrawRefused,
       "",
       "popup_draw_refused",
       {{17, 20, "You can NOT Draw A Card", 14, 0},
        {19, 24, "You Have A Move", 11, 0}},
       3000},
      {MulvexMessage::kPassRefused,
       "",
       "popup_pass_refused",
       {{17, 18, "You can NOT Pass To Computer", 14, 0},
        {19, 24, "You Have A Move", 11, 0}},
       4000},
      {MulvexMessage::kComputersTurn,
       "",
       "popup_computers_turn",
       {{18, 24, "Computer's Turn", 14, 0}},
       1500},
      {MulvexMessage::kPlayerWins,
       "38",
       "popup_player_wins",
       {{17, 24, "CONGRATULATIONS!", 14, 0},
        {19, 21, "You WIN  ", 11, 0},
        {19, 30, "38", 14, 0},
        {19, 32, "  points!", 11, 0}},
       3000},
      {MulvexMessage::kPlayerLoses,
       "140",
       "popup_player_loses",
       {{17, 23, "SORRY!... You LOSE", 14, 0},
        {19, 26, "140", 11, 0},
        {19, 29, "  points!", 14, 0}},
       3000},
  };
  // Running time on the scripted clock; each case must add exactly its pause: 3000, 4000, 1500,
  // 3000 and 3000 milliseconds.
  int64_t elapsed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    DrawBoard();
    // Copied before the popup so the check at the end can prove the shell's screen was restored.
    const platform::Screen before = screen_;
    MulvexPopup(shell_, c.message, c.detail);
    // The popup is checked on the scripted terminal's screen, while screen_ itself must come back
    // unchanged.
    const platform::Screen& shown = script_.screen();
    EXPECT_TRUE(MatchesGolden(
        shown, std::string("games/mulvex/testdata/") + c.golden + ".golden"));
    ExpectAllShown(shown, c.shown);
    // A single light-red frame over rows 15 to 21, columns 15 to 47.
    EXPECT_EQ(shown.At(15, 15).ch, 0xDA);
    EXPECT_EQ(shown.At(21, 47).ch, 0xD9);
    EXPECT_EQ(testing_support::Fg(shown, 21, 47), 12);
    // The box's inside runs from column 16 to 46, 31 columns, which is 47 minus 15 minus 1.
    ExpectAllShown(shown, {{16, 16, std::string(31, ' '), 12, 0}});
    EXPECT_EQ(harness_.clock().NowMs() - elapsed, c.ms);
    elapsed = harness_.clock().NowMs();
    EXPECT_TRUE(screen_ == before);
  }
}

}  // namespace
}  // namespace games::mulvex
