/*
 * Turns the Quelpad state and panel data into shell screen items and click hot spots. The board is
 * four rows of six framed squares, each frame 6 cells wide and 5 tall on a grid 7 cells across and
 * 5 down. Each square shows its own number on its frame's bottom edge and its dealt number inside
 * while uncovered. The column bonuses sit below the board on row 22. The panel, the status numbers
 * and the buttons fill the right side from column 58 on. GameBoardSpots gathers the clicks of the
 * buttons and of every square frame into one set.
 */
#include "games/quelpad/screen_items.h"

#include <cmath>
#include <string>

#include "platform/colours.h"
#include "shell/records.h"

namespace games::quelpad {
namespace {

using shell::Highlight;
using shell::ScreenItem;
namespace colour = platform::colour;

constexpr int kFrameWidth = 6;
constexpr int kFrameHeight = 5;
constexpr int kFrameFg = colour::kLightBlue;
constexpr int kSquareNumberFg = colour::kYellow;
constexpr int kValueFg = colour::kWhite;
constexpr int kHeadingFg = colour::kLightRed;
constexpr int kLabelFg = colour::kLightGreen;
constexpr int kButtonFg = colour::kLightBlue;
constexpr int kNumberFg = colour::kWhite;
constexpr int kBlack = colour::kBlack;

// Code page 437 box characters of a square's frame.
constexpr char kFrameTop[] = "\xC9\xCD\xCD\xCD\xCD\xBB";  // ╔════╗
constexpr char kFrameSide[] = "\xBA    \xBA";             // ║    ║
constexpr char kFrameBottom[] = "\xC8\xCD\xCD\xCD\xCD\xBC";  // ╚════╝

// A one- or two-digit number one column further right when it has one digit.
ScreenItem DigitsItem(int value, int row, int col, int fg) {
  return {row, value < 10 ? col + 1 : col, std::to_string(value), fg, kBlack};
}

// A panel number right-aligned in `width` cells, owning the `room` cells
// from its column to a blank before what stands next on its row (or to the
// screen's edge), so that a longer number shown before leaves nothing.
ScreenItem PanelNumber(int row, int col, double value, int width, int room) {
  return shell::NumberItem(row, col, value, width, room, kNumberFg, kBlack);
}

ScreenItem Button(int row, std::string text, int hot_offset,
                  std::string answer) {
  // The highlight spans the 17 cells inside the brackets. hot_offset marks the button's first
  // letter, index 8 in "[       Quit      ]", which is also the answer passed for its click.
  return {.row = row,
          .col = 59,
          .text = std::move(text),
          .fg = kButtonFg,
          .highlight = Highlight{1, 17, colour::kLightCyan},
          .second_highlight = Highlight{hot_offset, 1, colour::kYellow},
          .click = shell::ResultClick(std::move(answer), 1, 17)};
}

}  // namespace

// Square 1 starts on row 1, square 7 on row 6 and square 24 on row 16, so the frames stack with no
// gap.
int SquareRow(int square) { return 1 + 5 * (BoardRowOf(square) - 1); }

// Columns step by 7, one more than the frame width, leaving a blank column between frames; column
// 6 starts at 36.
int SquareColumn(int square) { return 1 + 7 * (BoardColumnOf(square) - 1); }

std::vector<ScreenItem> SquareFrameItems(int square) {
  const int row = SquareRow(square);
  const int col = SquareColumn(square);
  // The bottom row's squares also answer on row 21, below their frames.
  const int click_height =
      BoardRowOf(square) == kBoardRows ? kFrameHeight + 1 : kFrameHeight;
  return {{.row = row,
           .col = col,
           .text = kFrameTop,
           .fg = kFrameFg,
           .click = shell::Click{shell::HotSpot::Outcome::kEchoedResult,
                                 std::to_string(square), 0, kFrameWidth,
                                 click_height}},
          {row + 1, col, kFrameSide, kFrameFg, kBlack},
          {row + 2, col, kFrameSide, kFrameFg, kBlack},
          {row + 3, col, kFrameSide, kFrameFg, kBlack},
          {row + 4, col, kFrameBottom, kFrameFg, kBlack}};
}

std::vector<ScreenItem> BoardItems(const QuelpadState& state) {
  std::vector<ScreenItem> items;
  // Frames go in first, so the labels and values added after them land over the frames.
  for (int k = 1; k <= kSquareCount; ++k) {
    const std::vector<ScreenItem> frame = SquareFrameItems(k);
    items.insert(items.end(), frame.begin(), frame.end());
  }
  for (int k = 1; k <= kSquareCount; ++k) {
    // A square's label sits on its frame's bottom edge at col + 3, or at col + 4 for a one-digit
    // square such as 7.
    items.push_back(
        DigitsItem(k, SquareRow(k) + 4, SquareColumn(k) + 3, kSquareNumberFg));
  }
  for (int k = 1; k <= kSquareCount; ++k) {
    const int value = SquareNumber(state, k);
    // A covered square holds 0 and shows only its empty frame.
    if (value == 0) continue;
    // On the frame's middle row, a two-digit 12 fills col + 2 and col + 3 of the four inner cells,
    // while a single 5 sits at col + 3.
    items.push_back(
        DigitsItem(value, SquareRow(k) + 2, SquareColumn(k) + 2, kValueFg));
  }
  const std::vector<ScreenItem> bonuses = ColumnBonusItems(state);
  items.insert(items.end(), bonuses.begin(), bonuses.end());
  items.push_back({22, 42, "\xAE\xAE Column Bonus", colour::kBrown, kBlack});
  return items;
}

std::vector<ScreenItem> ColumnBonusItems(const QuelpadState& state) {
  std::vector<ScreenItem> items;
  for (int c = 1; c <= kBoardColumns; ++c) {
    // Each bonus starts one cell right of its column's frame edge (column 1 at 2), shown as "(
    // 7)", or as "(0)" once credited.
    items.push_back({22, 2 + 7 * (c - 1),
                     "(" + ColumnBonusText(state.column_bonus[c - 1]) + ")",
                     colour::kWhite, colour::kRed});
  }
  return items;
}

std::vector<ScreenItem> StatusItems(const shell::PanelView& panel,
                                    const QuelpadState& state) {
  std::vector<ScreenItem> items = {
      PanelNumber(13, 73, state.extra_rolls, 2, 8),
      PanelNumber(12, 73, state.column_bonus_tally, 2, 8),
      PanelNumber(9, 61, state.game_score, 5, 11),
  };
  // The games counter is added only when competing.
  if (panel.competing)
    items.push_back(PanelNumber(6, 58, panel.games_counter, 3, 3));
  items.push_back(PanelNumber(9, 73, panel.player_total, 6, 8));
  return items;
}

std::vector<ScreenItem> PanelItems(const shell::PanelView& panel) {
  std::vector<ScreenItem> items = {
      {2, 61, " Q U E L P A D ", colour::kWhite, colour::kBlue},
      {4, 74, "Score", kHeadingFg, kBlack},
      {5, 62, "Game       To Beat", kHeadingFg, kBlack},
  };
  if (panel.competing) {
    items.push_back({6, 62, "of", colour::kLightCyan, kBlack});
    items.push_back(
        {6, 65, shell::Trim(panel.play_allowance_text), kNumberFg, kBlack});
    // The score to beat is truncated to a whole number before it is shown.
    items.push_back(PanelNumber(6, 74, std::trunc(panel.score_to_beat), 5, 7));
  } else {
    items.push_back({6, 60, "UNLIMITED", kNumberFg, kBlack});
    items.push_back({6, 75, "N/A", kNumberFg, kBlack});
  }
  // The player line is centred on row 25, with its first 7 cells, "Player:", highlighted in light
  // cyan.
  const std::vector<ScreenItem> labels = {
      {8, 59, "CurrScore    Hi-Score", kHeadingFg, kBlack},
      {12, 59, "Column Bonus:", kLabelFg, kBlack},
      {13, 59, "Xtra Rolls  :", kLabelFg, kBlack},
      {.row = 25,
       .col = shell::kCentred,
       .text = "Player: " + panel.player_name,
       .fg = colour::kWhite,
       .highlight = Highlight{0, 7, colour::kLightCyan}},
  };
  items.insert(items.end(), labels.begin(), labels.end());
  return items;
}

std::vector<ScreenItem> ButtonItems() {
  // In the order the clicks are tested; they do not overlap.
  return {Button(17, "[       Quit      ]", 8, "Q"),
          Button(16, "[      Scores     ]", 7, "S"),
          Button(15, "[       Help      ]", 8, "H")};
}

ScreenItem SquarePromptItem() {
  return {20, 59, "Square (#)     ", colour::kLightCyan, kBlack};
}

shell::HotSpotSet GameBoardSpots() {
  // The button spots come first, then the spots of squares 1 to 24.
  shell::HotSpotSet set = shell::SpotsOf(ButtonItems());
  for (int k = 1; k <= kSquareCount; ++k) {
    const shell::HotSpotSet square = shell::SpotsOf(SquareFrameItems(k));
    set.insert(set.end(), square.begin(), square.end());
  }
  return set;
}

}  // namespace games::quelpad
