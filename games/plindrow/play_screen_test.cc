/*
 * Tests the play screen and pop-up routines on a scripted terminal. The checks compare whole
 * screens with golden files and test single cells for their text and colours. The fixture deals a
 * game in the stored card order, using scripted random draws, and turns the first stock card, so
 * every card's place is known. DrawNewGame and Play repeat the turn loop's own sequences of
 * drawing calls. The tests cover moves, a full redraw, the stock countdown, the competition panel,
 * pop-ups with their pauses, suit colours and the entries read at the prompt.
 */
#include "games/plindrow/play_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "games/plindrow/card_drawing.h"
#include "games/plindrow/popups.h"
#include "games/plindrow/screen_items.h"
#include "games/plindrow/test_decks.h"
#include "platform/colours.h"
#include "shell/records.h"
#include "shell/standings.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace games::plindrow {
namespace {

namespace colour = platform::colour;
using testing_support::ExpectAllShown;
using testing_support::MatchesGolden;
using testing_support::ShellHarness;
using testing_support::Shown;

// The fill that ShadePlayedCard writes on each of a moved card's two face rows: five cells, the
// card width less its two side cells.
const std::string kShade(5, '\xB0');

// A shell on a scripted terminal with a player, a total and a game in the
// stored order, its first stock card turned (the 10 of clubs).
class PlindrowScreenTest : public ::testing::Test {
 protected:
  PlindrowScreenTest() {
    shell_.current_player = "ANNA LEE                      ";
    shell_.state.player_total = 12345;
    shell_.state.games_counter = 7;
    shell_.state.play_limit = 25;
    // These draws keep the stored order through the shuffle. The lowest row is then the clubs 3 to
    // 9 in columns 1 to 7, and position 36, the first stock card, is the 10 of clubs.
    platform::ScriptedRandom keep(test_decks::KeepOrderDraws());
    StartGame(state_);
    DealGame(state_, keep);
    // The first turn moves stock_index from 35 to 36 and sets the discard, which every later move
    // needs.
    EXPECT_EQ(TurnStockCard(state_), StockTurn::kTurned);
  }

  // The screen of a new game as the turn loop draws it before the first
  // entry.
  void DrawNewGame() {
    DrawPlindrowScreen(shell_);
    ShowPlindrowStatus(shell_);
    DrawAllCardBacks(shell_);
    DrawTableau(shell_, state_);
    ShowDeckLeft(shell_, state_);
    DrawDiscard(shell_, state_);
    DrawTurnPanel(shell_, state_.game_score);
  }

  // Plays a column as the turn loop does.
  void Play(int column) {
    const MoveResult result = PlayFromColumn(state_, column);
    ASSERT_EQ(result.verdict, Verdict::kMoved);
    ShadePlayedCard(shell_, column, result.depth);
    DrawDiscard(shell_, state_);
    DrawTurnPanel(shell_, state_.game_score);
  }

  // harness_ is declared first so that it is built before shell_, screen_ and script_ refer into
  // it. Members are initialised in declaration order.
  ShellHarness harness_{shell::ProgramId::kPlindrow};
  shell::Shell& shell_ = harness_.NewShell();
  platform::Screen& screen_ = shell_.screen();
  platform::ScriptedTerminal& script_ = harness_.script();
  PlindrowState state_;
};

TEST_F(PlindrowScreenTest, GoldenNewGameAndMovedCards) {
  DrawNewGame();
  // The board's hot spots are passed to the golden comparison along with the screen.
  const shell::HotSpotSet spots = GameBoardSpots();
  EXPECT_TRUE(MatchesGolden(screen_, "games/plindrow/testdata/new_game.golden",
                            &spots));

  // The 9, 8 and 7 of clubs from columns 7, 6 and 5.
  for (int column : {7, 6, 5}) Play(column);
  EXPECT_TRUE(
      MatchesGolden(screen_, "games/plindrow/testdata/moved_cards.golden"));
}

TEST_F(PlindrowScreenTest, RedrawShadesExactlyTheMovedCards) {
  DrawNewGame();
  // The clubs 9 down to 3 from the lowest row, then the 2 and the Ace above
  // the 9 and the 8.
  for (int column : {7, 6, 5, 4, 3, 2, 1, 7, 6}) Play(column);
  // Copies the screen so the redraw below can be compared with it cell for cell.
  const platform::Screen played = screen_;
  // Column 7 lost depths 5 and 4 (rows 20 to 21 and 16 to 17), so its depth-3 face still shows on
  // row 12. Column 1 lost only depth 5, so its depth-4 face shows on row 16.
  ExpectAllShown(screen_, {{20, 50, kShade, colour::kWhite, colour::kBlue},
                           {21, 50, kShade, colour::kWhite, colour::kBlue},
                           {16, 50, kShade, colour::kWhite, colour::kBlue},
                           {17, 50, kShade, colour::kWhite, colour::kBlue},
                           {12, 49, "\xDB", colour::kLightGrey, colour::kBlack},
                           {12, 50, " 8", colour::kRed, colour::kLightGrey},
                           {16, 1, "\xDB", colour::kLightGrey, colour::kBlack},
                           {16, 2, " 9", colour::kRed, colour::kLightGrey}});
  // Clearing in other colours checks that the redraw sets its own colours and does not depend on
  // what was on the screen.
  screen_.SetColours(colour::kWhite, colour::kBlack);
  screen_.Clear();
  RedrawPlindrowScreen(shell_, state_);
  // RedrawPlindrowScreen leaves out the turn panel, so it is drawn here as the turn loop would.
  DrawTurnPanel(shell_, state_.game_score);
  EXPECT_TRUE(screen_ == played);
}

TEST_F(PlindrowScreenTest, DeckCountFromSixteenDownToZero) {
  DrawNewGame();
  // After the first turn, 52 - 36 = 16 cards are left.
  ExpectAllShown(screen_, {{12, 73, "16", colour::kWhite, colour::kBlack},
                           {13, 72, "Left", colour::kWhite, colour::kBlack}});
  // The King at position 39 is passed over during this loop. The last card is a King, and it stays
  // as the discard because turning stops at position 52.
  while (TurnStockCard(state_) == StockTurn::kTurned) {
    ShowDeckLeft(shell_, state_);
    DrawDiscard(shell_, state_);
  }
  // The King of hearts, the last stock card, is the discard.
  ExpectAllShown(screen_,
                 {{12, 73, " 0", colour::kWhite, colour::kBlack},
                  {12, 60, " K", colour::kRed, colour::kLightGrey},
                  {13, 60, "   \x03 ", colour::kRed, colour::kLightGrey}});
  // Draw with the stock used up changes nothing on the screen.
  const platform::Screen before = screen_;
  // With stock_index at 52 the state is untouched, and nothing is drawn.
  ASSERT_EQ(TurnStockCard(state_), StockTurn::kStockUsedUp);
  EXPECT_TRUE(screen_ == before);
}

TEST_F(PlindrowScreenTest, CompetitionPanelShowsGamesLimitAndScoreToBeat) {
  shell_.competition = shell::Competition::kOn;
  DrawPlindrowScreen(shell_);
  ShowPlindrowStatus(shell_);
  // No standings file: the score to beat is 0.
  ExpectAllShown(screen_, {{5, 57, "  7", colour::kWhite, colour::kBlack},
                           {5, 60, " of", colour::kLightCyan, colour::kBlack},
                           {5, 63, " 25", colour::kWhite, colour::kBlack},
                           {5, 74, "    0", colour::kWhite, colour::kBlack},
                           {9, 72, " 12345", colour::kWhite, colour::kBlack}});
  // The eight cells between the limit and the score to beat are blank.
  EXPECT_EQ(screen_.TextAt(5, 66, 8), std::string(8, ' '));

  // With entries, the highest of them.
  harness_.folder().Write("PLINDROW.USR", testing_support::PlayerFileOf(
                                              {{"BOB", 4321}, {"CAROL", 812}}));
  shell_.site_name = "Home";
  // Builds the standings from the player file just written. The panel then shows the higher of the
  // two scores, right-aligned in five cells.
  shell::UpdateStandingsFile(shell_);
  DrawPlindrowScreen(shell_);
  ExpectAllShown(screen_, {{5, 74, " 4321", colour::kWhite, colour::kBlack}});
}

TEST_F(PlindrowScreenTest, ANegativeBestStandingsScoreIsShownAsItStands) {
  shell_.competition = shell::Competition::kOn;
  shell::StandingsHeader header;
  header.set_marker("00");
  shell::StandingsEntry entry;
  entry.set_origin("Far Club");
  entry.set_name("ZED");
  entry.set_score(-50);
  // Writes a standings file with one entry directly, so the negative score reaches the panel
  // unchanged.
  harness_.folder().Write(
      "PLINDRO.KVS", std::string(header.view()) + std::string(entry.view()));
  DrawPlindrowScreen(shell_);
  ExpectAllShown(screen_, {{5, 74, "  -50", colour::kWhite, colour::kBlack}});
}

TEST_F(PlindrowScreenTest, ClearLowerPanelBlanksRowsNineteenToTwentyFour) {
  DrawNewGame();
  ClearLowerPanel(shell_);
  for (int row = 19; row <= 24; ++row) {
    ExpectAllShown(screen_, {{row, 57, std::string(24, ' '), colour::kLightGrey,
                              colour::kBlack}});
  }
  // These cells just outside the cleared rectangle keep what the new game drew on them.
  ExpectAllShown(screen_, {{18, 59, "[", colour::kLightBlue, colour::kBlack},
                           {22, 55, "\xDF", colour::kLightGrey, colour::kBlack},
                           {23, 51, " 7 ", colour::kYellow, colour::kBlack}});
}

TEST_F(PlindrowScreenTest, EachPopupAtItsPlaceForItsPause) {
  struct Case {
    PlindrowMessage message;
    const char* golden;
    std::string first;
    int first_col;
    std::string second;
    int second_col;
    int second_fg;
    int pause_ms;
  };
  // Each case gives a message's two lines, their start columns, the second line's colour and the
  // pause in milliseconds.
  const Case cases[] = {
      {PlindrowMessage::kStockUsedUp, "popup_stock_used_up",
       "You Still Have A Move", 22, "Please Continue", 25, colour::kLightCyan,
       3000},
      {PlindrowMessage::kNoMovesLeft, "popup_no_moves_left",
       "SORRY, No Moves Remain!", 21, "The Game Is Over!", 24,
       colour::kLightCyan, 3000},
      {PlindrowMessage::kEmptyColumn, "popup_empty_column",
       "There Are No Playable Cards", 19, "In The Selected Column", 22,
       colour::kYellow, 4000},
      {PlindrowMessage::kKingOnDiscard, "popup_king_on_discard",
       "You MUST Draw A Card", 22, "Please Continue", 25, colour::kLightCyan,
       4000},
      {PlindrowMessage::kNotNeighbour, "popup_not_neighbour",
       "Invalid Card Selection!", 21, "Please Continue", 25, colour::kLightCyan,
       3000},
      {PlindrowMessage::kAllCleared, "popup_all_cleared",
       "CONGRATULATIONS! You Have", 20, "Won A 5000 Point Bonus", 22,
       colour::kYellow, 4000},
  };
  DrawNewGame();
  const platform::Screen before = screen_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    const int64_t start = harness_.clock().NowMs();
    PlindrowPopup(shell_, c.message);
    // The scripted terminal's screen is checked for the pop-up, while the shell's own screen must
    // equal its copy from before.
    const platform::Screen& shown = script_.screen();
    EXPECT_TRUE(MatchesGolden(
        shown, std::string("games/plindrow/testdata/") + c.golden + ".golden"));
    ExpectAllShown(shown,
                   {{14, c.first_col, c.first, colour::kYellow, colour::kBlack},
                    {15, c.second_col, c.second, c.second_fg, colour::kBlack}});
    // The harness clock moves on by exactly the message's pause.
    EXPECT_EQ(harness_.clock().NowMs() - start, c.pause_ms);
    EXPECT_TRUE(screen_ == before);
  }
}

TEST_F(PlindrowScreenTest, CardsInTheirSuitColours) {
  struct Case {
    std::string card;
    char glyph;
    int colour;
  };
  // Each card's suit digit chooses the glyph given here and the colour: digits 3 and 4 draw in
  // red, and 5 and 6 in black.
  const Case cases[] = {{"T 3", '\x03', colour::kRed},
                        {"A 4", '\x04', colour::kRed},
                        {"Q 5", '\x05', colour::kBlack},
                        {"7 6", '\x06', colour::kBlack}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    DrawCardOutline(shell_, 7, 9, colour::kLightGrey, kLightShade);
    DrawCard(shell_, 7, 9, c.card);
    // The rank sits at column 11 after one blank, the glyph at column 13 on the next row, and the
    // frame cells at columns 9 and 15 keep their own colours.
    ExpectAllShown(
        screen_,
        {{8, 9, "\xDB", colour::kLightGrey, colour::kBlack},
         {8, 10, std::string{' ', c.card[0]}, c.colour, colour::kLightGrey},
         {8, 12, "   ", colour::kWhite, colour::kLightGrey},
         {9, 10, std::string{' ', ' ', ' ', c.glyph, ' '}, c.colour,
          colour::kLightGrey},
         {9, 15, "\xDB", colour::kLightGrey, colour::kBlack}});
  }
}

// Scripted keys and clicks read at the prompt.
struct Step {
  // An empty keys string marks the step as a click at row and col.
  std::string keys;  // typed, or empty for the click
  int row = 0;
  int col = 0;
};

TEST_F(PlindrowScreenTest, PromptTakesKeysLabelsAndButtons) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::string result;
    std::string echo;  // at (22, 71)
  };
  // A lower-case letter comes back in upper case, and Enter alone returns empty with a blank echo.
  // A column label clicked on row 2 or row 23 returns its column and echoes it, while a button
  // returns its letter with no echo.
  const Case cases[] = {
      {"a typed column", {{"3"}}, "3", "3"},
      {"a typed letter", {{"d"}}, "D", "D"},
      {"Enter alone", {{"\r"}}, "", " "},  // the Enter key's code
      {"label on row 2", {{"", 2, 27}}, "4", "4"},
      {"label on row 23", {{"", 23, 29}}, "4", "4"},
      {"Draw Card button", {{"", 17, 59}}, "D", " "},
      {"Help button's last cell", {{"", 20, 71}}, "H", " "},
      {"cards, brackets and the discard do nothing",
       {{"", 4, 3},
        {"", 2, 26},
        {"", 23, 30},
        {"", 12, 61},
        {"", 17, 72},
        {"", 19, 58},
        {"", 18, 63}},
       "S",
       " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawNewGame();
    for (const Step& step : c.steps) {
      if (step.keys.empty()) {
        script_.Click(step.row, step.col);
      } else {
        script_.Keys(step.keys);
      }
    }
    EXPECT_EQ(ReadPlindrowEntry(shell_), c.result);
    // No scripted step may be left unread once the single read returns.
    EXPECT_EQ(script_.steps_left(), 0u);
    EXPECT_EQ(screen_.TextAt(22, 71, 1), c.echo);
  }
}

}  // namespace
}  // namespace games::plindrow
