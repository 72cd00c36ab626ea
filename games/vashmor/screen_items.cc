/*
 * Builds the memory game's screen as tables of items: the side panel's labels, numbers and four
 * buttons, the player line, and every box of the board, closed or uncovered. Button pairs a
 * bracketed label, with its inside and hot letter recoloured, with a separate item for its key,
 * and Append joins item lists. ButtonItems and BoardItems feed both the drawing and
 * GameBoardSpots, which turns those same items into the play screen's hot spots, so each click
 * area comes from the item that draws it.
 */
#include "games/vashmor/screen_items.h"

#include <cmath>
#include <string>

#include "games/vashmor/rules.h"
#include "platform/colours.h"
#include "shell/screen_primitives.h"

namespace games::vashmor {
namespace {

using shell::Highlight;
using shell::ScreenItem;

namespace colour = platform::colour;

// Foregrounds; every item stands on black.
constexpr int kTitle = colour::kWhite;
constexpr int kLabel = colour::kLightRed;
constexpr int kValue = colour::kWhite;
constexpr int kOf = colour::kLightCyan;
constexpr int kButton = colour::kLightBlue;
constexpr int kButtonInside = colour::kLightCyan;
constexpr int kHot = colour::kYellow;
constexpr int kPlayer = colour::kWhite;
constexpr int kPlayerLabel = colour::kLightCyan;
constexpr int kFrame = colour::kLightGrey;
constexpr int kLetter = colour::kLightMagenta;
constexpr int kPrize = colour::kLightGreen;
constexpr int kDigit = colour::kLightCyan;

// A button's inside, from its opening bracket to its closing one.
constexpr int kButtonWidth = 15;
// The current score's field ends at column 65; a longer (negative) score
// takes the blank cells to its left, back to the panel's edge.
constexpr int kScoreFieldEnd = 65;
// The cells each status number owns, from its column to a blank before what
// stands next on its row (or to the screen's edge).
constexpr int kCounterRoom = 3;
constexpr int kScoreRoom = 13;
constexpr int kTotalRoom = 9;
constexpr int kLimitRoom = 8;
constexpr int kToBeatRoom = 7;

// A button of the side panel: its label in brackets, the inside and its hot
// letter recoloured, and its key beside it. `click` takes the bracketed
// part.
std::vector<ScreenItem> Button(int row, std::string label, int hot_offset,
                               char key, shell::Click click) {
  // The click starts at the opening bracket and spans kButtonWidth cells. The highlight starts one
  // cell later and is one cell shorter, so it colours cells 1 to 14, the inside between the
  // brackets. The 16-cell label plus its blank fills 17 cells, so the key at kPanelCol + 17 comes
  // right after it.
  click.offset = 0;
  click.width = kButtonWidth;
  return {{.row = row,
           .col = kPanelCol,
           .text = std::move(label) + " ",
           .fg = kButton,
           .highlight = Highlight{1, kButtonWidth - 1, kButtonInside},
           .second_highlight = Highlight{hot_offset, 1, kHot},
           .click = std::move(click)},
          {row, kPanelCol + 17, std::string(1, key), kHot}};
}

void Append(std::vector<ScreenItem>& items, std::vector<ScreenItem> more) {
  items.insert(items.end(), more.begin(), more.end());
}

}  // namespace

std::vector<ScreenItem> StatusItems(const shell::PanelView& panel,
                                    double game_score) {
  std::vector<ScreenItem> items;
  if (panel.competing) {
    items.push_back(shell::NumberItem(5, kPanelCol, panel.games_counter, 3,
                                      kCounterRoom, kValue, colour::kBlack));
  }
  // The width is 65 - 58 + 1 = 8 cells from kPanelCol, ending at kScoreFieldEnd. The room of 13
  // reaches column 70, which leaves column 71 blank before the total at column 72.
  items.push_back(shell::NumberItem(8, kPanelCol, game_score,
                                    kScoreFieldEnd - kPanelCol + 1, kScoreRoom,
                                    kValue, colour::kBlack));
  items.push_back(shell::NumberItem(8, 72, panel.player_total, 8, kTotalRoom,
                                    kValue, colour::kBlack));
  return items;
}

std::vector<ScreenItem> PanelItems(const shell::PanelView& panel) {
  std::vector<ScreenItem> items = {
      {1, 62, " VASHMOR ", kTitle, colour::kBlue},
      {3, 74, "Score", kLabel},
      {4, 61, "Game        To Beat", kLabel},
  };
  if (panel.competing) {
    Append(items, {{5, 61, " of", kOf},
                   {5, 64, " ", kValue},
                   shell::NumberItem(5, 65, panel.play_limit, 0, kLimitRoom,
                                     kValue, colour::kBlack),
                   shell::NumberItem(5, 74, std::trunc(panel.score_to_beat), 5,
                                     kToBeatRoom, kValue, colour::kBlack)});
  } else {
    // Without competition there is no games counter and no limit, so fixed text stands on row 5
    // instead.
    Append(items,
           {{5, kPanelCol, "Unlimited", kValue}, {5, 75, "N/A", kValue}});
  }
  items.push_back({7, kPanelCol, "Curr Score     Hi-Score", kLabel});
  Append(items, ButtonItems());
  // The highlight recolours the 7 cells of "Player:"; the name after it keeps kPlayer.
  items.push_back({.row = 25,
                   .col = shell::kCentred,
                   .text = "Player: " + panel.player_name,
                   .fg = kPlayer,
                   .highlight = Highlight{0, 7, kPlayerLabel}});
  return items;
}

std::vector<ScreenItem> ButtonItems() {
  std::vector<ScreenItem> items;
  // Each hot offset points at the label's first letter, for example offset 5 in "[    Scores    ]"
  // is the S. Scores, Help and Solve It! answer with their key as a result, while Quit Game feeds
  // its key as typed input.
  Append(items, Button(11, "[    Scores    ]", 5, kScoresKey,
                       shell::ResultClick(std::string(1, kScoresKey))));
  Append(items, Button(13, "[     Help     ]", 6, kHelpKey,
                       shell::ResultClick(std::string(1, kHelpKey))));
  Append(items, Button(15, "[   Solve It!  ]", 4, kSolveKey,
                       shell::ResultClick(std::string(1, kSolveKey))));
  Append(items, Button(17, "[   Quit Game  ]", 4, kQuitKey,
                       shell::KeyClick(kQuitKey)));
  return items;
}

std::vector<ScreenItem> BoxItems(const VashmorBoard& board, int box,
                                 BoxLook look) {
  const int row = BoxRow(box);
  const int col = BoxCol(box);
  // The same click is used in both looks, so a box answers its letter even after it is uncovered.
  const shell::Click click{.outcome = shell::HotSpot::Outcome::kEchoedResult,
                           .answer = std::string(1, BoxLetter(box)),
                           .width = kBoxWidth,
                           .height = kBoxHeight};
  if (look == BoxLook::kClosed) {
    // The inner width is kBoxWidth - 2, so with its two border cells the frame is kBoxWidth wide.
    const shell::BoxRows frame =
        shell::BoxRowsFor(shell::kBoxDouble, kBoxWidth - 2);
    return {
        {.row = row,
         .col = col,
         .text = frame.top,
         .fg = kFrame,
         .click = click},
        {row + 1, col, frame.middle, kFrame},
        {row + 2, col, frame.middle, kFrame},
        {row + 3, col, frame.bottom, kFrame},
        // The letter stands on the bottom border.
        {row + 3, col + 9, std::string(1, BoxLetter(box)), kLetter},
    };
  }
  // The blank rows wipe out the frame and letter of the closed look. Only the first row carries
  // the click, which covers the whole box through its width and height.
  const std::string blank(kBoxWidth, ' ');
  std::vector<ScreenItem> items = {
      {.row = row, .col = col, .text = blank, .fg = kFrame, .click = click}};
  for (int k = 1; k < kBoxHeight; ++k) {
    items.push_back({row + k, col, blank, kFrame});
  }
  // The count restarts at 0, so the digit lines start on the box's top row, two cells in from its
  // left edge.
  int k = 0;
  for (std::string_view line : UncoveredLines(board, box)) {
    items.push_back({row + k++, col + 2, std::string(line), kDigit});
  }
  return items;
}

std::vector<ScreenItem> BoardItems(const VashmorBoard& board) {
  std::vector<ScreenItem> items;
  // Boxes are numbered from 1, and box_prize is indexed at box - 1 accordingly.
  for (int box = 1; box <= kBoxCount; ++box) {
    Append(items, BoxItems(board, box,
                           IsRemoved(board, box) ? BoxLook::kUncovered
                                                 : BoxLook::kClosed));
  }
  return items;
}

ScreenItem PrizeItem(const VashmorBoard& board, int box) {
  return {BoxRow(box) + 1, BoxCol(box) + 2, board.box_prize[box - 1], kPrize};
}

ScreenItem HiddenPrizeItem(int box) {
  // The blanks start one cell left of where PrizeItem writes and are drawn in the frame colour.
  return {BoxRow(box) + 1, BoxCol(box) + 1, std::string(8, ' '), kFrame};
}

shell::HotSpotSet GameBoardSpots(const VashmorBoard& board) {
  // The buttons' spots come first, followed by the spots of every box.
  shell::HotSpotSet set = shell::SpotsOf(ButtonItems());
  const shell::HotSpotSet boxes = shell::SpotsOf(BoardItems(board));
  set.insert(set.end(), boxes.begin(), boxes.end());
  return set;
}

}  // namespace games::vashmor
