#include "games/vashmor/screen_items.h"

#include <cstdint>
#include <string>

#include "games/vashmor/rules.h"
#include "shell/standings.h"

namespace games::vashmor {
namespace {

using shell::Highlight;
using shell::ScreenItem;

constexpr int kLabel = 12;
constexpr int kValue = 15;
constexpr int kButton = 9;
constexpr int kButtonInside = 11;
constexpr int kHot = 14;
constexpr int kFrame = 7;
constexpr int kLetter = 13;
constexpr int kPrize = 10;
constexpr int kDigit = 11;

constexpr int kPanelCol = 58;
// A button's inside, from its opening bracket to its closing one.
constexpr int kButtonWidth = 15;

// Code page 437 double-line frame characters.
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD';
constexpr char kVertical = '\xBA';

// A button of the side panel: its label in brackets, the inside and its hot
// letter recoloured, and its key beside it. `click` takes the bracketed
// part.
std::vector<ScreenItem> Button(int row, std::string label, int hot_offset,
                               char key, shell::Click click) {
  click.offset = 0;
  click.width = kButtonWidth;
  return {{.row = row,
           .col = kPanelCol,
           .text = std::move(label) + " ",
           .fg = kButton,
           .highlight = Highlight{1, kButtonWidth - 1, kButtonInside},
           .second_highlight = Highlight{hot_offset, 1, kHot},
           .click = std::move(click)},
          {row, kPanelCol + 17, std::string(1, key), kHot, 0}};
}

void Append(std::vector<ScreenItem>& items, std::vector<ScreenItem> more) {
  items.insert(items.end(), more.begin(), more.end());
}

}  // namespace

std::vector<ScreenItem> PanelItems(const shell::Shell& shell) {
  std::vector<ScreenItem> items = {
      {1, 62, " VASHMOR ", 15, 1},
      {3, 74, "Score", kLabel, 0},
      {4, 61, "Game        To Beat", kLabel, 0},
  };
  if (shell.competition_flag != 0) {
    const std::vector<shell::StandingsElement>& standings =
        shell.state.standings_table;
    const int64_t to_beat =
        standings.empty() ? 0 : static_cast<int64_t>(standings.front().score);
    Append(items,
           {{5, 61, " of", 11, 0},
            {5, 64, " " + std::to_string(shell.state.play_limit), kValue, 0},
            {5, 74, shell::FormatNumberField(to_beat, 5), kValue, 0}});
  } else {
    Append(items,
           {{5, kPanelCol, "Unlimited", kValue, 0}, {5, 75, "N/A", kValue, 0}});
  }
  items.push_back({7, kPanelCol, "Curr Score     Hi-Score", kLabel, 0});
  Append(items, Button(11, "[    Scores    ]", 5, kScoresKey,
                       shell::ResultClick(std::string(1, kScoresKey))));
  Append(items, Button(13, "[     Help     ]", 6, kHelpKey,
                       shell::ResultClick(std::string(1, kHelpKey))));
  Append(items, Button(15, "[   Solve It!  ]", 4, kSolveKey,
                       shell::ResultClick(std::string(1, kSolveKey))));
  Append(items, Button(17, "[   Quit Game  ]", 4, kQuitKey,
                       shell::KeyClick(kQuitKey)));
  items.push_back({.row = 25,
                   .col = shell::kCentred,
                   .text = "Player: " + shell.current_player,
                   .fg = 15,
                   .highlight = Highlight{0, 7, 11}});
  return items;
}

std::vector<ScreenItem> BoxItems(const VashmorBoard& board, int box,
                                 BoxLook look) {
  const int row = BoxRow(box);
  const int col = BoxCol(box);
  const shell::Click click{.outcome = shell::HotSpot::Outcome::kEchoedResult,
                           .answer = std::string(1, BoxLetter(box)),
                           .width = kBoxWidth,
                           .height = kBoxHeight};
  const std::string inside(kBoxWidth - 2, kHorizontal);
  if (look == BoxLook::kClosed) {
    const std::string side =
        kVertical + std::string(kBoxWidth - 2, ' ') + kVertical;
    return {
        {.row = row,
         .col = col,
         .text = kTopLeft + inside + kTopRight,
         .fg = kFrame,
         .click = click},
        {row + 1, col, side, kFrame, 0},
        {row + 2, col, side, kFrame, 0},
        {row + 3, col, kBottomLeft + inside + kBottomRight, kFrame, 0},
        // The letter stands on the bottom border.
        {row + 3, col + 9, std::string(1, BoxLetter(box)), kLetter, 0},
    };
  }
  const std::string blank(kBoxWidth, ' ');
  std::vector<ScreenItem> items = {
      {.row = row, .col = col, .text = blank, .fg = kFrame, .click = click}};
  for (int k = 1; k < kBoxHeight; ++k) {
    items.push_back({row + k, col, blank, kFrame, 0});
  }
  int k = 0;
  for (std::string_view line : UncoveredLines(board, box)) {
    items.push_back({row + k++, col + 2, std::string(line), kDigit, 0});
  }
  return items;
}

std::vector<ScreenItem> BoardItems(const VashmorBoard& board) {
  std::vector<ScreenItem> items;
  for (int box = 1; box <= kBoxCount; ++box) {
    Append(items, BoxItems(board, box,
                           IsRemoved(board, box) ? BoxLook::kUncovered
                                                 : BoxLook::kClosed));
  }
  return items;
}

ScreenItem PrizeItem(const VashmorBoard& board, int box) {
  return {BoxRow(box) + 1, BoxCol(box) + 2, board.box_prize[box - 1], kPrize,
          0};
}

ScreenItem HiddenPrizeItem(int box) {
  return {BoxRow(box) + 1, BoxCol(box) + 1, std::string(8, ' '), kFrame, 0};
}

shell::HotSpotSet GameBoardSpots(const shell::Shell& shell,
                                 const VashmorBoard& board) {
  shell::HotSpotSet set = shell::SpotsOf(PanelItems(shell));
  const shell::HotSpotSet boxes = shell::SpotsOf(BoardItems(board));
  set.insert(set.end(), boxes.begin(), boxes.end());
  return set;
}

}  // namespace games::vashmor
