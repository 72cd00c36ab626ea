#include "games/dunze/screen_items.h"

#include <cmath>
#include <string>

#include "platform/colours.h"
#include "shell/records.h"
#include "shell/screen_primitives.h"

namespace games::dunze {
namespace {

using shell::Highlight;
using shell::ResultClick;
using shell::ScreenItem;

namespace colour = platform::colour;

constexpr int kLabel = colour::kLightRed;
constexpr int kValue = colour::kWhite;
constexpr int kButton = colour::kLightBlue;
constexpr int kButtonInside = colour::kLightCyan;
constexpr int kHot = colour::kYellow;
constexpr int kPromptText = colour::kLightMagenta;
constexpr int kFrame = colour::kLightGrey;
// A face-down card or slot: light shade in blue on red.
constexpr int kShadeFg = colour::kBlue;
constexpr int kShadeBg = colour::kRed;

constexpr int kCardCol = 48;
constexpr int kCardInside = 7;

constexpr char kLightShade = '\xB0';
constexpr char kArrow = '\x1A';

// The lines of a double-line frame `inside` cells wide and `middle_rows`
// rows high between its top and bottom.
std::vector<std::string> FrameLines(int inside, int middle_rows) {
  const shell::BoxRows rows = shell::BoxRowsFor(shell::kBoxDouble, inside);
  std::vector<std::string> lines(middle_rows + 2, rows.middle);
  lines.front() = rows.top;
  lines.back() = rows.bottom;
  return lines;
}

// Appends the face-down shading inside a frame at (top, left).
void AddShade(std::vector<ScreenItem>& items, int top, int left, int inside,
              int middle_rows) {
  for (int i = 1; i <= middle_rows; ++i) {
    items.push_back({top + i, left + 1, std::string(inside, kLightShade),
                     kShadeFg, kShadeBg});
  }
}

// Appends a frame at (top, left) in the frame colours, its middle rows
// shaded (face down) when `shaded`.
void AddFrame(std::vector<ScreenItem>& items, int top, int left, int inside,
              int middle_rows, bool shaded) {
  const std::vector<std::string> lines = FrameLines(inside, middle_rows);
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    items.push_back({top + i, left, lines[i], kFrame, 0});
  }
  if (shaded) AddShade(items, top, left, inside, middle_rows);
}

// Appends a label written one cell per row, each character one row lower
// and one column to the left, so that it reads upwards.
void AddUpwardLabel(std::vector<ScreenItem>& items, int row, int col,
                    std::string_view text) {
  for (char c : text) items.push_back({row++, col--, std::string(1, c), 9, 0});
}

// Appends a rack's staircase: nine frames from slot 10 at the top down to
// slot 2, each later frame over the one before, and the lower base of
// slot 1 at column `base_col`.
void AddStaircase(std::vector<ScreenItem>& items, int base_col, bool shaded) {
  constexpr int kInside = 6;
  for (int k = 1; k <= 9; ++k) {
    AddFrame(items, 2 * k - 1, base_col + 20 - 2 * k, kInside, 4, shaded);
  }
  AddFrame(items, 19, base_col, kInside, 3, shaded);
}

// A card's face-down frame at (top, 48) with its label on the bottom
// border; a click anywhere on it answers `answer`.
std::vector<ScreenItem> CardItems(int top, std::string label, int label_col,
                                  std::string answer) {
  std::vector<ScreenItem> items;
  AddFrame(items, top, kCardCol, kCardInside, 4, /*shaded=*/false);
  items.front().click = ResultClick(std::move(answer), 0, kCardInside + 2);
  items.front().click->height = 6;
  const std::vector<ScreenItem> shade = CardShadeItems(top);
  items.insert(items.end(), shade.begin(), shade.end());
  items.push_back({top + 5, label_col, std::move(label), kHot, 0});
  return items;
}

// A button of the panel: its inside recoloured, its key letter hot, a click
// on its inside answers the letter at once.
ScreenItem Button(int row, std::string text, int hot_offset,
                  std::string answer) {
  return {.row = row,
          .col = 62,
          .text = std::move(text),
          .fg = kButton,
          .highlight = Highlight{1, 16, kButtonInside},
          .second_highlight = Highlight{hot_offset, 1, kHot},
          .click = ResultClick(std::move(answer), 1, 16)};
}

// The Help, Scores and Quit buttons.
std::vector<ScreenItem> ButtonItems() {
  return {Button(15, "[      Help      ]", 7, "H"),
          Button(16, "[     Scores     ]", 6, "S"),
          Button(17, "[      Quit      ]", 7, "Q")};
}

// A move prompt's choice: a button answering its letter, whose key letter
// and sign stand out (the sign as an item of its own).
void AddChoice(std::vector<ScreenItem>& items, int row, std::string text,
               std::string answer, char sign) {
  items.push_back(Button(row, std::move(text), 1, std::move(answer)));
  items.push_back({row, 77, std::string(1, sign), kHot, 0});
}

}  // namespace

std::vector<ScreenItem> PanelItems(const shell::PanelView& panel) {
  std::vector<ScreenItem> items = {
      {1, 64, " D  U  N  Z  E ", 15, 1},
      {3, 75, "Score", kLabel, 0},
      {4, 63, "  Game     To Beat", kLabel, 0},
  };
  if (panel.competing) {
    items.push_back({5, 66, "of", kLabel, 0});
    items.push_back({5, 69, panel.play_allowance_text, kValue, 0});
    items.push_back(shell::NumberItem(5, 75, std::trunc(panel.score_to_beat), 5,
                                      6, kValue, colour::kBlack));
  } else {
    items.push_back({5, 62, "Unlimited", kValue, 0});
    items.push_back({5, 76, "N/A", kValue, 0});
  }
  const std::vector<ScreenItem> fixed = {
      {7, 66, "High Score", kLabel, 0},
      {10, 62, "\xDA-Current Scoring-\xBF", 11, 0},
      {11, 62, "Player --- Computer", kLabel, 0},
  };
  items.insert(items.end(), fixed.begin(), fixed.end());
  const std::vector<ScreenItem> buttons = ButtonItems();
  items.insert(items.end(), buttons.begin(), buttons.end());
  items.push_back({.row = 25,
                   .col = shell::kCentred,
                   .text = "Now Playing: " + shell::Trim(panel.player_name),
                   .fg = 15,
                   .highlight = Highlight{0, 11, 11}});
  return items;
}

std::vector<ScreenItem> ScoreItems(const shell::PanelView& panel,
                                   const DunzeHand& hand) {
  // Each owns the cells from its column to a blank before the next number
  // on its row, or to the screen's edge.
  return {
      shell::NumberItem(12, 63, hand.player_hand_points, 3, 11, kValue,
                        colour::kBlack),
      shell::NumberItem(12, 75, hand.computer_hand_points, 3, 6, kValue,
                        colour::kBlack),
      shell::NumberItem(8, 69, panel.player_total, 5, 12, kValue,
                        colour::kBlack),
  };
}

std::vector<ScreenItem> GameCounterItems(const shell::PanelView& panel) {
  if (!panel.competing) return {};
  return {shell::NumberItem(5, 62, panel.games_counter, 3, 3, kValue,
                            colour::kBlack)};
}

std::vector<ScreenItem> CardValueItems(int card_top, int value) {
  return {
      shell::NumberItem(card_top + 2, 52, value, 2, 2, kValue, colour::kRed)};
}

std::vector<ScreenItem> TableItems() {
  std::vector<ScreenItem> items;
  AddStaircase(items, 21, /*shaded=*/false);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    items.push_back(
        {21 - 2 * slot, 19 + 2 * slot, std::to_string(slot), kHot, 0});
  }
  AddUpwardLabel(items, 6, 10, std::string(1, kArrow) + "RETUPMOC");
  AddStaircase(items, 1, /*shaded=*/true);
  AddUpwardLabel(items, 7, 30, std::string(1, kArrow) + "REYALP");
  for (const auto& card : {DeckCardItems(), DiscardCardItems()}) {
    items.insert(items.end(), card.begin(), card.end());
  }
  return items;
}

std::vector<ScreenItem> CardShadeItems(int top) {
  std::vector<ScreenItem> items;
  AddShade(items, top, kCardCol, kCardInside, 4);
  return items;
}

std::vector<ScreenItem> DeckCardItems() {
  return CardItems(kDeckCardTop, "Deck", 51, "D");
}

std::vector<ScreenItem> DiscardCardItems() {
  return CardItems(kDiscardCardTop, "Discard", 49, "T");
}

std::vector<ScreenItem> EmptyDeckItems() {
  const char* const lines[] = {"   DECK  ", "E        ", "  M      ",
                               "    P    ", "      T  ", "        Y"};
  std::vector<ScreenItem> items;
  for (int i = 0; i < 6; ++i) {
    items.push_back({kDeckCardTop + i, kCardCol, lines[i], 13, 0});
  }
  return items;
}

std::vector<ScreenItem> RackValueItems(const Rack& rack, Side side) {
  const bool player = side == Side::kPlayer;
  std::vector<ScreenItem> items;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    items.push_back(shell::NumberItem(
        22 - 2 * slot, (player ? 24 : 4) + 2 * slot, rack[slot - 1], 2, 2,
        colour::kLightCyan, player ? colour::kBlack : colour::kRed));
  }
  return items;
}

std::vector<ScreenItem> MovePromptItems(bool with_draw) {
  std::vector<ScreenItem> items;
  AddChoice(items, 19, "[Take Discard (-)]", "T", '-');
  if (with_draw) {
    items.push_back({20, 68, "or", kLabel, 0});
    AddChoice(items, 21, "[Draw Card    (+)]", "D", '+');
  }
  items.push_back({24, 62, "Your Choice: ", 11, 0});
  return items;
}

std::vector<ScreenItem> TakePromptItems() {
  return {{20, 62, "Move to Which Hand", kPromptText, 0},
          {.row = 21,
           .col = 62,
           .text = "Position (1-10)  ",
           .fg = kPromptText,
           .highlight = Highlight{10, 1, kHot},
           .second_highlight = Highlight{12, 2, kHot}}};
}

std::vector<ScreenItem> DrawnCardPromptItems() {
  return {{20, 62, "Replace Which Card?", kPromptText, 0},
          {.row = 21,
           .col = 62,
           .text = "(1-10) OR ",
           .fg = kPromptText,
           .highlight = Highlight{1, 1, kHot},
           .second_highlight = Highlight{3, 2, kHot}},
          {.row = 21,
           .col = 72,
           .text = "[Discard]",
           .fg = kButton,
           .highlight = Highlight{1, 7, kButtonInside},
           .second_highlight = Highlight{1, 1, kHot},
           .click = ResultClick("D", 1, 7)},
          {22, 62, "Your Choice: ", 11, 0}};
}

shell::HotSpotSet PlayerSlotSpots() {
  // Each frame lies over the one above it, so a slot shows its top two rows
  // and its two right-hand columns; where a region reaches over a lower
  // slot's cells, that slot, tested first, takes the click. Slot 6 leaves
  // out its label's column.
  struct Region {
    int top, bottom, left, right, slot;
  };
  constexpr Region kRegions[] = {
      {19, 23, 21, 28, 1}, {17, 18, 23, 30, 2}, {19, 22, 29, 30, 2},
      {15, 16, 25, 32, 3}, {17, 20, 31, 32, 3}, {13, 14, 27, 34, 4},
      {15, 18, 33, 34, 4}, {11, 12, 29, 36, 5}, {13, 16, 29, 36, 5},
      {9, 10, 32, 38, 6},  {11, 14, 37, 38, 6}, {7, 8, 33, 40, 7},
      {9, 12, 39, 40, 7},  {5, 6, 35, 42, 8},   {7, 10, 41, 42, 8},
      {3, 4, 37, 44, 9},   {5, 8, 43, 44, 9},   {1, 2, 39, 46, 10},
      {3, 6, 45, 46, 10},
  };
  shell::HotSpotSet set;
  for (const Region& r : kRegions) {
    set.push_back({r.top, r.bottom, r.left, r.right,
                   shell::HotSpot::Outcome::kEchoedResult,
                   std::to_string(r.slot)});
  }
  return set;
}

shell::HotSpotSet GameBoardSpots() {
  shell::HotSpotSet set = shell::SpotsOf(ButtonItems());
  for (const auto& items : {MovePromptItems(true), DrawnCardPromptItems(),
                            DiscardCardItems(), DeckCardItems()}) {
    const shell::HotSpotSet spots = shell::SpotsOf(items);
    set.insert(set.end(), spots.begin(), spots.end());
  }
  const shell::HotSpotSet slots = PlayerSlotSpots();
  set.insert(set.end(), slots.begin(), slots.end());
  return set;
}

}  // namespace games::dunze
