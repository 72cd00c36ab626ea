/*
 * Tests the extra points games: the draw that decides whether dice, boxes or nothing is offered,
 * the dice payouts and face drawings, and the eight-box game's layout, picks, reveal, deal and
 * mouse clicks. Each test builds a shell through ExtraPointsTest, which scripts the random draws
 * and the keys or clicks in advance. It then calls a game entry point and checks the screens
 * captured at each input read, the final screen, the virtual clock, and how many draws and script
 * steps were used. DrawFor gives the draw that yields a wanted roll, and Deal with kRolls gives a
 * fixed box deal shared by the box tests.
 */
#include "shell/extra_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using platform::Screen;
using testing_support::Bg;
using testing_support::Fg;
using testing_support::ShellHarness;

// Title text, checked from row 1, column 23 on both the dice pop-up and the box screen.
constexpr char kTitle[] = " E X T R A   P O I N T S   G A M E ";

using testing_support::DrawFor;
using testing_support::TextIs;

// The draws that deal the boxes these rolls (1-200, 15 or less: LOSE ALL).
std::vector<double> Deal(const std::vector<int>& rolls) {
  // One draw per roll, in box order, so rolls[0] deals box 1. With kRolls, box 3 (roll 7) is LOSE
  // ALL and the rest total 40+120+16+200+33+150+90 = 649.
  std::vector<double> draws;
  for (int roll : rolls) draws.push_back(DrawFor(roll, 200));
  return draws;
}

// One box 3 LOSE ALL among seven boxes of points (649 in all).
const std::vector<int> kRolls = {40, 120, 7, 16, 200, 33, 150, 90};

// Whether a die bar (five shaded blocks, 15 on 0) starts at (row, col).
bool HasBar(const Screen& screen, int row, int col) {
  // Scans cells col through col+4; any cell with another character or attribute fails the bar, so
  // a bar shifted by one column is caught.
  for (int c = col; c < col + 5; ++c) {
    if (screen.At(row, c).ch != 178 || screen.At(row, c).attr != 15) {
      return false;
    }
  }
  return true;
}

// Where box n (1-8) shows its content.
int BoxRow(int n) { return n <= 4 ? 9 : 16; }
// Boxes 1-4 and 5-8 share these columns, one right of each box's left edge; e.g. box 6 gives
// (6-1)%4 = 1, column 27.
int BoxColumn(int n) {
  static constexpr std::array<int, 4> kColumns = {10, 27, 44, 60};
  return kColumns[(n - 1) % 4];
}

// A box's content as the game writes it: points after four blanks, or
// LOSE ALL one column further right.
::testing::AssertionResult BoxShows(const Screen& screen, int n,
                                    const std::string& content, int fg) {
  // LOSE ALL is matched with two spaces, so callers pass "LOSE  ALL" exactly; other content gets
  // the four-blank prefix, e.g. box 2's "120" is checked as "    120" from column 27.
  if (content == "LOSE  ALL") {
    return TextIs(screen, BoxRow(n), BoxColumn(n) + 1, content, fg, 1);
  }
  return TextIs(screen, BoxRow(n), BoxColumn(n), "    " + content, fg, 1);
}

// A shell of one program whose random draws are scripted.
class ExtraPointsTest : public ::testing::Test {
 protected:
  // Replaces any earlier harness, so the clock, the scripted draws and the terminal script start
  // fresh; references from a previous call must not be used afterwards. The default program
  // kTobrek is one the offer cases show offering both games.
  Shell& NewShell(std::vector<double> draws,
                  ProgramId id = ProgramId::kTobrek) {
    harness_ = std::make_unique<ShellHarness>(id);
    harness_->SetDraws(std::move(draws));
    return harness_->NewShell();
  }
  platform::ScriptedTerminal& script() { return harness_->script(); }
  const std::vector<Screen>& reads() {
    return harness_->script().screens_at_reads();
  }
  // Draws not yet consumed; 0 shows the code took exactly as many as were scripted.
  size_t draws_left() { return harness_->random().scripted()->remaining(); }
  // Virtual time, so pauses are measured without real waiting.
  int64_t elapsed_ms() { return harness_->clock().NowMs(); }

  std::unique_ptr<ShellHarness> harness_;
};

TEST_F(ExtraPointsTest, OfferDrawChoosesTheGame) {
  enum Outcome { kNothing, kDice, kBoxes };
  struct Case {
    ProgramId program;
    int draw;
    Outcome outcome;
  };
  // Offer draws are out of 1000. For kTobrek, 1-149 gives boxes, 150-700 nothing and 701-1000
  // dice, with both sides of each edge checked. kVashmor and kVeltrune are checked at one edge
  // each, and kMulvex and kDunze play at none of the draws tried.
  const Case cases[] = {
      {ProgramId::kTobrek, 150, kNothing}, {ProgramId::kTobrek, 700, kNothing},
      {ProgramId::kTobrek, 149, kBoxes},   {ProgramId::kTobrek, 701, kDice},
      {ProgramId::kTobrek, 1, kBoxes},     {ProgramId::kTobrek, 1000, kDice},
      {ProgramId::kVashmor, 149, kBoxes},  {ProgramId::kVeltrune, 701, kDice},
      {ProgramId::kMulvex, 701, kNothing}, {ProgramId::kMulvex, 149, kNothing},
      {ProgramId::kDunze, 1000, kNothing}, {ProgramId::kDunze, 1, kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ParamsFor(c.program).binary_name) + " " +
                 std::to_string(c.draw));
    // The first draw decides the offer; any game draws follow it.
    std::vector<double> draws = {DrawFor(c.draw, 1000)};
    std::string keys;
    // Dice get faces 1, 2, 3 (no match, 25 points); boxes get the kRolls deal and STOP at once,
    // for 0 points.
    if (c.outcome == kDice) {
      draws.insert(draws.end(), {DrawFor(1, 3), DrawFor(2, 3), DrawFor(3, 3)});
      keys = "\r";
    } else if (c.outcome == kBoxes) {
      const std::vector<double> deal = Deal(kRolls);
      draws.insert(draws.end(), deal.begin(), deal.end());
      keys = "S\r";
    }
    Shell& shell = NewShell(draws, c.program);
    script().Keys(keys);
    const ExtraPointsResult result = OfferExtraPointsGame(shell);
    // A game played stops on its last screen, its points decided, until
    // it is closed with Enter.
    EXPECT_EQ(script().steps_left(), c.outcome == kNothing ? 0u : 1u);
    // Only a shown game is closed, and closing reads the Enter left on the script.
    if (result.shown) CloseExtraPointsGame(shell);

    const bool offers =
        shell.params.extra_points_offer != ExtraPointsOffer::kNone;
    // A program with no offer leaves its one draw unused; an offering program spends it even when
    // the draw chooses nothing.
    EXPECT_EQ(draws_left(), offers ? 0u : 1u);
    EXPECT_EQ(result.shown, c.outcome != kNothing);
    EXPECT_EQ(result.points, c.outcome == kDice ? 25 : 0);
    EXPECT_EQ(script().steps_left(), 0u);
    const Screen& screen = shell.screen();
    switch (c.outcome) {
      case kNothing:
        // When nothing is offered, nothing is ever presented to the terminal.
        EXPECT_EQ(script().presents(), 0);
        break;
      case kDice:
        EXPECT_EQ(screen.TextAt(5, 1, 12), "Rolling DICE");
        break;
      case kBoxes:
        EXPECT_EQ(screen.TextAt(23, 55, 19), "Total Extra Points:");
        break;
    }
  }
}

TEST_F(ExtraPointsTest, DiceRollPaysForMatchingSymbols) {
  struct Case {
    std::array<int, 3> dice;
    int points;
    std::string matching_line;  // empty: no match
  };
  const Case cases[] = {
      {{1, 2, 3}, 25, ""},
      {{3, 1, 2}, 25, ""},
      {{2, 2, 2}, 500, "For 3 Matching Symbols!"},
      {{3, 3, 3}, 500, "For 3 Matching Symbols!"},
      {{1, 1, 2}, 250, "For 2 Matching Symbols!"},
      {{3, 1, 3}, 250, "For 2 Matching Symbols!"},
      {{2, 1, 1}, 250, "For 2 Matching Symbols!"},
  };
  // Rows of a face's bars, by symbol.
  const std::vector<int> kBars[] = {{}, {14}, {13, 15}, {12, 14, 16}};
  // Column where each die's bars start, two right of its box's left edge (21, 35, 49).
  const int kDieColumns[] = {23, 37, 51};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.dice));
    // Three draws out of 3 pick the three faces in order.
    Shell& shell = NewShell(
        {DrawFor(c.dice[0], 3), DrawFor(c.dice[1], 3), DrawFor(c.dice[2], 3)});
    script().Enter();
    EXPECT_EQ(PlayExtraPointsDice(shell), c.points);

    // The last screen read is the result pop-up waiting for Enter.
    const Screen& popup = reads().back();
    if (c.matching_line.empty()) {
      EXPECT_TRUE(TextIs(popup, 5, 25, "No Matches This Time, But You", 14, 0));
      EXPECT_TRUE(TextIs(popup, 7, 25, "Still Get ", 14, 0));
      EXPECT_TRUE(TextIs(popup, 7, 35, "25", 11, 0));
      EXPECT_TRUE(TextIs(popup, 7, 37, " Extra Points!", 14, 0));
    } else {
      EXPECT_TRUE(TextIs(popup, 5, 28, "CONGRATULATIONS, You Win", 14, 0));
      EXPECT_TRUE(TextIs(popup, 6, 28, "An Additional ", 14, 0));
      // Both win amounts have three digits, so " Points" stays at column 45.
      EXPECT_TRUE(TextIs(popup, 6, 42, std::to_string(c.points), 11, 0));
      EXPECT_TRUE(TextIs(popup, 6, 45, " Points", 14, 0));
      EXPECT_TRUE(TextIs(popup, 7, 28, c.matching_line, 14, 0));
    }
    for (int die = 0; die < 3; ++die) {
      // Rows 11-17 span each die's face; bars must appear on exactly the rows of its symbol and on
      // no others.
      for (int row = 11; row <= 17; ++row) {
        const std::vector<int>& bars = kBars[c.dice[die]];
        const bool bar = std::find(bars.begin(), bars.end(), row) != bars.end();
        EXPECT_EQ(HasBar(shell.screen(), row, kDieColumns[die]), bar)
            << "die " << die + 1 << " row " << row;
      }
    }
  }
}

TEST_F(ExtraPointsTest, DiceScreenPausesAndRestoresUnderThePopup) {
  Shell& shell = NewShell({DrawFor(1, 3), DrawFor(2, 3), DrawFor(3, 3)});
  script().Enter();
  PlayExtraPointsDice(shell);

  // The result waits for Enter after 1.5 + 3 + three 1-second faces + 2 s.
  ASSERT_EQ(reads().size(), 1u);
  // 1500 + 3000 + 3 × 1000 + 2000 = 9500 ms on the virtual clock.
  EXPECT_EQ(elapsed_ms(), 9500);
  const Screen& popup = reads()[0];
  EXPECT_TRUE(TextIs(popup, 1, 23, kTitle, 15, 1));
  // Each die box spans nine columns and rows 10-18; a frame cell and an inside cell both carry
  // attribute (15, 1).
  for (int left : {21, 35, 49}) {
    EXPECT_EQ(popup.At(10, left).ch, 218);
    EXPECT_EQ(popup.At(18, left + 8).ch, 217);
    EXPECT_EQ(popup.At(14, left).attr, platform::MakeAttr(15, 1));
    EXPECT_EQ(popup.At(12, left + 1).attr, platform::MakeAttr(15, 1));
  }
  // The result pop-up's frame spans rows 3-9 and columns 21-57 in attribute (12, 0).
  EXPECT_EQ(popup.At(3, 21).ch, 218);
  EXPECT_EQ(popup.At(9, 57).ch, 217);
  EXPECT_EQ(popup.At(3, 21).attr, platform::MakeAttr(12, 0));

  // Enter brings back the screen the pop-up covered.
  const Screen& after = shell.screen();
  EXPECT_TRUE(TextIs(after, 3, 1,
                     "You have received a FREE roll of the EXTRA POINTS DICE "
                     "....",
                     14, 0));
  EXPECT_TRUE(
      TextIs(after, 5, 1, "Rolling DICE  NOW... One Moment Please!", 15, 0));
  // Row 7, inside the pop-up's area, and row 24 come back fully blank.
  EXPECT_EQ(after.RowText(7), std::string(80, ' '));
  EXPECT_EQ(after.RowText(24), std::string(80, ' '));
}

TEST_F(ExtraPointsTest, EachDieFaceDrawsItsBarsThenPauses) {
  struct Case {
    void (*draw)(Shell&, int);
    std::vector<int> rows;
  };
  const Case cases[] = {{DrawDieFaceOne, {14}},
                        {DrawDieFaceTwo, {13, 15}},
                        {DrawDieFaceThree, {12, 14, 16}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.size());
    Shell& shell = NewShell({});
    // Each face is drawn with its bars starting at column 37; the cells just left and right of the
    // five-cell bar must stay blank.
    c.draw(shell, 37);
    for (int row = 11; row <= 17; ++row) {
      const bool bar =
          std::find(c.rows.begin(), c.rows.end(), row) != c.rows.end();
      EXPECT_EQ(HasBar(shell.screen(), row, 37), bar) << row;
      EXPECT_EQ(shell.screen().At(row, 36).ch, ' ');
      EXPECT_EQ(shell.screen().At(row, 42).ch, ' ');
    }
    // Every face ends with a one-second pause; the harness is new per case, so the clock starts
    // from 0 each time.
    EXPECT_EQ(elapsed_ms(), 1000);
  }
}

TEST_F(ExtraPointsTest, BoxScreenLayout) {
  Shell& shell = NewShell(Deal(kRolls));
  script().Key('S').Enter();
  PlayExtraPointsBoxes(shell);

  const Screen& s = reads()[0];
  // The golden comparison is given the box screen's click regions along with the screen.
  const HotSpotSet clicks = ExtraBoxSpots();
  EXPECT_TRUE(testing_support::MatchesGolden(
      s, "tests/testdata/extra_boxes_screen.golden", &clicks));
  EXPECT_TRUE(TextIs(s, 1, 23, kTitle, 15, 1));
  EXPECT_TRUE(TextIs(s, 3, 1,
                     "Select as many boxes as you wish and accumulate points. "
                     "If you encounter a",
                     15, 0));
  EXPECT_TRUE(TextIs(s, 4, 1, "'", 15, 0));
  EXPECT_TRUE(TextIs(s, 4, 2, "LOSE ALL", 14, 0));
  EXPECT_TRUE(
      TextIs(s, 4, 10, "' you lose ALL accumulated points. You can ", 15, 0));
  EXPECT_TRUE(TextIs(s, 4, 53, "STOP", 14, 0));
  EXPECT_TRUE(TextIs(s, 4, 57, " at any time and", 15, 0));
  EXPECT_TRUE(TextIs(s, 5, 1, "keep the accumulated points!     ", 15, 0));
  EXPECT_TRUE(TextIs(s, 5, 34, "GOOD LUCK", 14, 0));
  EXPECT_TRUE(TextIs(s, 5, 43, "   and don't get greedy!", 15, 0));

  // Each box fills 13 columns (left to left+12) and 5 rows, with bands starting at rows 7 and 14;
  // e.g. box 8 covers rows 14-18, columns 59-71.
  const int kLefts[] = {9, 26, 43, 59};
  const int kLabels[] = {15, 32, 49, 65};
  for (int band = 0; band < 2; ++band) {
    const int top = band == 0 ? 7 : 14;
    for (int i = 0; i < 4; ++i) {
      for (int row = top; row <= top + 4; ++row) {
        for (int col = kLefts[i]; col <= kLefts[i] + 12; ++col) {
          ASSERT_EQ(s.At(row, col).attr, platform::MakeAttr(1, 1))
              << row << ", " << col;
        }
        // Cells just outside a box on every side keep background 0, so neighbouring boxes stay
        // separated.
        EXPECT_EQ(Bg(s, row, kLefts[i] - 1), 0);
        EXPECT_EQ(Bg(s, row, kLefts[i] + 13), 0);
      }
      EXPECT_EQ(Bg(s, top - 1, kLefts[i]), 0);
      EXPECT_EQ(Bg(s, top + 5, kLefts[i]), 0);
      // Labels sit on the row below each box, e.g. box 5's label at row 19, column 15.
      EXPECT_TRUE(TextIs(s, top + 5, kLabels[i],
                         std::to_string(band * 4 + i + 1), 15, 0));
    }
  }
  EXPECT_TRUE(TextIs(s, 21, 28, "Pick a BOX (", 11, 0));
  EXPECT_TRUE(TextIs(s, 21, 40, "1", 14, 0));
  EXPECT_TRUE(TextIs(s, 21, 41, "-", 11, 0));
  EXPECT_TRUE(TextIs(s, 21, 42, "8", 14, 0));
  EXPECT_TRUE(TextIs(s, 21, 43, ") or [", 11, 0));
  EXPECT_TRUE(TextIs(s, 21, 49, "STOP", 14, 0));
  EXPECT_TRUE(TextIs(s, 21, 53, "]", 11, 0));
  EXPECT_TRUE(TextIs(s, 23, 55, "Total Extra Points:", 7, 0));
  EXPECT_TRUE(TextIs(s, 23, 74, " 0", 11, 0));
  // The entry cell at row 21, column 75 holds the hidden cursor while the game waits.
  EXPECT_EQ(s.cursor_row(), 21);
  EXPECT_EQ(s.cursor_col(), 75);
  EXPECT_FALSE(s.cursor_visible());
}

TEST_F(ExtraPointsTest, BoxPicksEndOnlyByStopOrLoseAll) {
  struct Case {
    std::string keys;  // the picks, then Enter at the end
    int points;
    bool lost;
  };
  // All cases use the kRolls deal: box 2 holds 120, and box 3 is LOSE ALL.
  const Case cases[] = {
      {"S", 0, false},           // STOP before any box
      {"s", 0, false},           // upper-cased
      {"22S", 120, false},       // a box typed twice opens once
      {"90x\r\b-*S", 0, false},  // keys that pick no box
      {"1245678"
       "7\r9S",
       649, false},       // only LOSE ALL left: still waits
      {"123", 25, true},  // LOSE ALL after collecting points
      {"3", 25, true},    // LOSE ALL first
      {"1245678"
       "3",
       25, true},  // LOSE ALL last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Shell& shell = NewShell(Deal(kRolls));
    script().Keys(c.keys).Enter();
    // Each key string is followed by one Enter that closes the final pop-up. Zero steps left shows
    // the Enter was read and no key went unread.
    EXPECT_EQ(PlayExtraPointsBoxes(shell), c.points);
    EXPECT_EQ(script().steps_left(), 0u);
    EXPECT_EQ(draws_left(), 0u);
    // The pop-up's pause, after a second's look at the LOSE ALL box.
    EXPECT_EQ(elapsed_ms(), c.lost ? 3000 : 2000);

    const Screen& popup = reads().back();
    EXPECT_EQ(popup.At(2, 22).ch, 218);
    EXPECT_EQ(popup.At(6, 58).ch, 217);
    EXPECT_EQ(popup.At(2, 22).attr, platform::MakeAttr(12, 0));
    // Columns 1-21 of row 4, left of the pop-up frame, are blank.
    EXPECT_EQ(popup.TextAt(4, 1, 21), std::string(21, ' '));
    if (c.lost) {
      EXPECT_TRUE(
          TextIs(popup, 3, 23, "SORRY, ALL Accumulated Points Lost!", 14, 0));
      EXPECT_TRUE(TextIs(popup, 5, 26, "You Still Get ", 11, 0));
      // After a loss the consolation is 25 points; e.g. "123" collects 40 + 120, then hits box 3
      // and still returns 25.
      EXPECT_TRUE(TextIs(popup, 5, 40, "25", 14, 0));
      EXPECT_TRUE(TextIs(popup, 5, 42, " Extra Points!", 11, 0));
      // The total is written again over a blanked end of row 23.
      EXPECT_TRUE(TextIs(popup, 23, 74, " 25", 11, 0));
      EXPECT_EQ(popup.TextAt(23, 77, 4), "    ");
    } else {
      const std::string won = std::to_string(c.points);
      // The tail follows the number directly; e.g. 649 has three digits and puts " Extra Points!"
      // at column 35.
      const int after = 32 + static_cast<int>(won.size());
      EXPECT_TRUE(TextIs(popup, 3, 28, "CONGRATULATIONS, You Have", 14, 0));
      EXPECT_TRUE(TextIs(popup, 5, 28, "Won ", 14, 0));
      EXPECT_TRUE(TextIs(popup, 5, 32, won, 11, 0));
      EXPECT_TRUE(TextIs(popup, 5, after, " Extra Points!", 14, 0));
    }
  }
}

TEST_F(ExtraPointsTest, RevealShowsOnlyUnopenedBoxes) {
  Shell& shell = NewShell(Deal(kRolls));
  // Reads: [0] before '1', [1] before '2' (total 40), [2] before the repeated '1', [3] before '3'
  // (total 160); the last read is the reveal.
  script().Keys("1213").Enter();  // box 1 picked again in between
  PlayExtraPointsBoxes(shell);

  // Totals before each pick; the opened boxes in yellow on blue.
  EXPECT_TRUE(TextIs(reads()[1], 23, 74, " 40", 11, 0));
  EXPECT_TRUE(TextIs(reads()[3], 23, 74, " 160", 11, 0));
  EXPECT_TRUE(BoxShows(reads()[3], 2, "120", 14));
  // Box 4 stays shut: its content cells are blank in the box's own attribute.
  EXPECT_TRUE(TextIs(reads()[3], 9, 60, "       ", 1, 1));  // box 4 shut

  // In the reveal, opened boxes keep foreground 14, the hit LOSE ALL box shows 11, and each
  // unopened box shows 12.
  const Screen& reveal = reads().back();
  EXPECT_TRUE(BoxShows(reveal, 1, "40", 14));
  EXPECT_TRUE(BoxShows(reveal, 2, "120", 14));
  EXPECT_TRUE(BoxShows(reveal, 3, "LOSE  ALL", 11));
  EXPECT_TRUE(BoxShows(reveal, 4, "16", 12));
  EXPECT_TRUE(BoxShows(reveal, 5, "200", 12));
  EXPECT_TRUE(BoxShows(reveal, 6, "33", 12));
  EXPECT_TRUE(BoxShows(reveal, 7, "150", 12));
  EXPECT_TRUE(BoxShows(reveal, 8, "90", 12));
  // Rows 12 and 19 (the label rows) and row 21 (the prompt) are blank while the reveal is up.
  for (int row : {12, 19, 21}) {
    EXPECT_EQ(reveal.RowText(row), std::string(80, ' ')) << row;
  }

  // Enter restores the box screen as it was under the pop-up, unrevealed.
  const Screen& after = shell.screen();
  EXPECT_TRUE(BoxShows(after, 3, "LOSE  ALL", 11));
  EXPECT_TRUE(TextIs(after, 9, 60, "       ", 1, 1));
  // Unchanged rows are compared with the first screen read, before any pick.
  EXPECT_EQ(after.RowText(12), reads()[0].RowText(12));
  EXPECT_EQ(after.RowText(3), reads()[0].RowText(3));
}

TEST_F(ExtraPointsTest, DealTurnsLowRollsIntoLoseAll) {
  struct Case {
    std::vector<int> rolls;
    std::vector<double> extra;  // the draw for a LOSE ALL box, when none
    std::array<std::string, 8> shown;
  };
  const std::string kLose = "LOSE  ALL";
  // In the first case rolls 15 and 1 both become LOSE ALL, and no further draw is taken. When no
  // roll is 15 or less, one more draw out of 8 picks the box to replace: 8 gives box 8 and 1 gives
  // box 1.
  const Case cases[] = {
      {{15, 16, 1, 200, 100, 101, 102, 103},
       {},
       {kLose, "16", kLose, "200", "100", "101", "102", "103"}},
      {{16, 17, 18, 19, 20, 21, 22, 23},
       {DrawFor(8, 8)},
       {"16", "17", "18", "19", "20", "21", "22", kLose}},
      {{16, 17, 18, 19, 20, 21, 22, 23},
       {DrawFor(1, 8)},
       {kLose, "17", "18", "19", "20", "21", "22", "23"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.rolls));
    std::vector<double> draws = Deal(c.rolls);
    draws.insert(draws.end(), c.extra.begin(), c.extra.end());
    Shell& shell = NewShell(draws);
    script().Key('S').Enter();
    PlayExtraPointsBoxes(shell);
    // Zero draws left shows the extra draw is taken exactly when no roll fell to LOSE ALL.
    EXPECT_EQ(draws_left(), 0u);
    for (int n = 1; n <= 8; ++n) {
      // Nothing was opened before STOP, so the reveal shows every box, LOSE ALL ones too, in
      // foreground 12.
      EXPECT_TRUE(BoxShows(reads().back(), n, c.shown[n - 1], 12)) << n;
    }
  }
}

TEST_F(ExtraPointsTest, ClicksPickBoxesAndStop) {
  Shell& shell = NewShell(Deal(kRolls));
  script()
      .Click(6, 26)   // the row above box 2
      .Click(12, 15)  // a label: no region
      .Click(18, 71)  // box 8's last cell
      .Click(20, 50)  // above STOP: no region
      .Click(21, 52)  // STOP
      .Enter();
  // Box 2 (120) and box 8 (90) are opened, 210 in all; the two clicks outside any region change
  // nothing.
  EXPECT_EQ(PlayExtraPointsBoxes(shell), 210);
  // One read per click and one for the final Enter: six in all.
  ASSERT_EQ(reads().size(), 6u);
  // A clicked box's number is echoed invisibly at the entry cell.
  EXPECT_EQ(reads()[1].At(21, 75).ch, '2');
  EXPECT_EQ(reads()[1].At(21, 75).attr, 0);
  EXPECT_TRUE(BoxShows(reads()[1], 2, "120", 14));
  EXPECT_TRUE(TextIs(reads()[3], 23, 74, " 210", 11, 0));
  EXPECT_EQ(reads()[3].At(21, 75).ch, '8');
  EXPECT_TRUE(TextIs(reads()[5], 5, 32, "210", 11, 0));
  // STOP gives no echo, so the restored screen is exactly the one clicked on,
  // but for the cursor, which shows again once the game is over.
  Screen clicked_on = reads()[4];
  clicked_on.SetCursorVisible(true);
  EXPECT_EQ(shell.screen(), clicked_on);
}

}  // namespace
}  // namespace shell
