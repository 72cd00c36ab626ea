/*
 * Builds the solitaire's screen items as plain tables: each item carries its row, column, colours,
 * up to two highlights and, where clickable, the answer a click gives. The panel functions return
 * the texts and numbers separately, so a caller can redraw just the stock count or the game's
 * points, and GameBoardSpots turns the button and label tables into one hot-spot set, keeping what
 * is drawn and what is clickable in step.
 */
#include "games/plindrow/screen_items.h"

#include <cmath>
#include <string>
#include <string_view>

#include "games/plindrow/rules.h"
#include "platform/colours.h"
#include "shell/records.h"

namespace games::plindrow {
namespace {

namespace colour = platform::colour;
using shell::Highlight;

constexpr int kLabel = colour::kLightRed;

// The double-line frame of the deck picture, 7 wide and 4 high.
constexpr std::string_view kDeckTop = "\xC9\xCD\xCD\xCD\xCD\xCD\xBB";
// Five blanks between the sides: drawn at column 70, the inside spans 71 to 75, so the stock count
// at 73 with room 3 stops just before the right side at 76.
constexpr std::string_view kDeckSide = "\xBA     \xBA";
constexpr std::string_view kDeckBottom = "\xC8\xCD\xCD\xCD\xCD\xCD\xBC";

// A panel number right-aligned in `width` cells, white on black, owning the
// `room` cells from its column to a blank before what stands next on its row
// (or to the screen's edge, or the deck picture's side).
shell::ScreenItem PanelNumber(int row, int col, double value, int width,
                              int room) {
  return shell::NumberItem(row, col, value, width, room, colour::kWhite,
                           colour::kBlack);
}

// Each label is 14 cells wide; the first highlight colours offsets 1 to 12, inside the brackets,
// and the second picks one letter, e.g. offset 2 is the D of "[ Draw Card  ]" and offset 4 the S
// of "[   Scores   ]".
shell::ScreenItem Button(int row, std::string text, int letter_offset,
                         std::string answer) {
  return {.row = row,
          .col = 59,
          .text = std::move(text),
          .fg = colour::kLightBlue,
          .highlight = Highlight{1, 12, colour::kLightCyan},
          .second_highlight = Highlight{letter_offset, 1, colour::kYellow},
          .click = shell::ResultClick(std::move(answer), 0, 13)};
}

}  // namespace

std::vector<shell::ScreenItem> ColumnLabelItems() {
  std::vector<shell::ScreenItem> items;
  // Labels stand eight cells apart from column 2, so column 1's spans 2 to 6 and column 7's 50 to
  // 54.
  for (int row : {2, 23}) {
    for (int column = 1; column <= kColumnCount; ++column) {
      // A single character works because column never goes past 7.
      const std::string digit(1, static_cast<char>('0' + column));
      items.push_back({.row = row,
                       .col = 2 + 8 * (column - 1),
                       .text = "[ " + digit + " ]",
                       .fg = colour::kYellow,
                       .highlight = Highlight{0, 1, colour::kLightBlue},
                       .second_highlight = Highlight{4, 1, colour::kLightBlue},
                       .click = shell::Click{
                           .outcome = shell::HotSpot::Outcome::kEchoedResult,
                           .answer = digit,
                           .offset = 1,
                           .width = 3}});
    }
  }
  return items;
}

std::vector<shell::ScreenItem> StatusItems(const shell::PanelView& panel) {
  std::vector<shell::ScreenItem> items;
  if (panel.competing)
    items.push_back(PanelNumber(5, 57, panel.games_counter, 3, 3));
  // Drawn at 72 under "Hi-Score", which the label row puts at 72 to 79; room 9 runs to column 80.
  items.push_back(PanelNumber(9, 72, panel.player_total, 6, 9));
  return items;
}

std::vector<shell::ScreenItem> DeckLeftItems(int cards_left) {
  return {PanelNumber(12, 73, cards_left, 2, 3)};
}

std::vector<shell::ScreenItem> GameScoreItems(double game_score) {
  // Room 11 covers 60 to 70, leaving 71 blank before the Hi-Score number at 72.
  return {PanelNumber(9, 60, game_score, 4, 11)};
}

std::vector<shell::ScreenItem> PanelItems(const shell::PanelView& panel) {
  std::vector<shell::ScreenItem> items = {
      {1, 58, " PLINDROW Solitaire ", colour::kBlue, colour::kLightGrey},
      {3, 74, "Score", kLabel},
      {4, 60, "Game         To Beat", kLabel},
  };
  if (panel.competing) {
    items.push_back({5, 60, " of", colour::kLightCyan});
    // The fraction of the score to beat is dropped before it is shown.
    items.push_back(PanelNumber(5, 74, std::trunc(panel.score_to_beat), 5, 7));
    items.push_back({5, 63, " ", colour::kWhite, colour::kBlack});
    // " of" takes 60 to 62 and the blank 63; room 9 from 64 ends at 72, one blank before the score
    // to beat at 74.
    items.push_back(PanelNumber(5, 64, panel.play_limit, 0, 9));
  } else {
    items.push_back({5, 58, "Unlimited", colour::kLightCyan});
    items.push_back({5, 75, "N/A", colour::kLightCyan});
  }
  const std::vector<shell::ScreenItem> fixed = {
      {8, 58, "Curr Score    Hi-Score", kLabel},
      {11, 70, std::string(kDeckTop), colour::kLightBlue},
      {12, 70, std::string(kDeckSide), colour::kLightBlue},
      {13, 70, std::string(kDeckSide), colour::kLightBlue},
      {14, 70, std::string(kDeckBottom), colour::kLightBlue},
      {15, 59, "Discard", kLabel},
      {15, 72, "Deck", kLabel},
      {13, 72, "Left", colour::kWhite},
      {.row = 25,
       .col = shell::kCentred,
       .text = "Now Playing: " + shell::TrimRight(panel.player_name),
       .fg = colour::kWhite,
       .highlight = Highlight{0, 11, colour::kLightCyan}},
  };
  items.insert(items.end(), fixed.begin(), fixed.end());
  return items;
}

std::vector<shell::ScreenItem> TurnButtonItems() {
  return {Button(17, "[ Draw Card  ]", 2, "D"),
          Button(18, "[   Scores   ]", 4, "S"),
          Button(19, "[    Quit    ]", 5, "Q"),
          Button(20, "[    Help    ]", 5, "H")};
}

shell::HotSpotSet GameBoardSpots() {
  shell::HotSpotSet set = shell::SpotsOf(TurnButtonItems());
  const shell::HotSpotSet labels = shell::SpotsOf(ColumnLabelItems());
  set.insert(set.end(), labels.begin(), labels.end());
  return set;
}

}  // namespace games::plindrow
