/*
 * Builds, as plain tables, every item the dice game puts on its play screen and bonus round: text,
 * place, colours, a highlight and what a click gives. GameBoardSpots and BonusRoundSpots pass the
 * same tables through shell::SpotsOf, so a moved label moves its hot spot with it. KeyClick items
 * type a key into the entry, while ResultClick items return their letter at once. The board tables
 * are built from the board text passed in, so a spot set shows the board as it stood when the set
 * was built.
 */
#include "games/tobrek/screen_items.h"

#include <string>

#include "platform/colours.h"
#include "shell/records.h"

namespace games::tobrek {
namespace {

using shell::Highlight;
using shell::KeyClick;
using shell::ResultClick;

// The ASCII backspace, typed by the [Backspace] button.
constexpr char kBackspace = 8;
// Typed by [ENTER] to submit the entry.
constexpr char kCarriageReturn = '\r';

namespace colour = platform::colour;

// Colour roles shared below: labels, button text, the service buttons and the hot letters.
constexpr int kLabel = colour::kLightRed;
constexpr int kButton = colour::kBlue;
constexpr int kService = colour::kLightCyan;
constexpr int kHot = colour::kYellow;

// A blank run of `width` cells from (row, col).
shell::ScreenItem Blank(int row, int col, int width, int fg) {
  // Spaces on black wipe a region before it is redrawn.
  return {row, col, std::string(width, ' '), fg, colour::kBlack};
}

// Appends the hot spots of a table to a set.
void AddSpots(shell::HotSpotSet& set,
              const std::vector<shell::ScreenItem>& items) {
  // The new spots go after the ones already in the set, so earlier tables come first.
  const shell::HotSpotSet spots = shell::SpotsOf(items);
  set.insert(set.end(), spots.begin(), spots.end());
}

}  // namespace

// Each button passes the same two numbers, 1 and 9, to Highlight and KeyClick, so the lit span and
// the clickable span coincide, starting one cell past the opening bracket. None types '0', the
// same key as the prompt's 0=NONE.
std::vector<shell::ScreenItem> EntryButtonItems() {
  return {
      {.row = 8,
       .col = 51,
       .text = "[Backspace]",
       .fg = kButton,
       .highlight = Highlight{1, 9, kHot},
       .click = KeyClick(kBackspace, 1, 9)},
      {.row = 10,
       .col = 51,
       .text = "[  ENTER   ]",
       .fg = kButton,
       .highlight = Highlight{1, 9, kHot},
       .click = KeyClick(kCarriageReturn, 1, 9)},
      {.row = 12,
       .col = 51,
       .text = "[  None   ]",
       .fg = kButton,
       .highlight = Highlight{1, 9, kHot},
       .click = KeyClick('0', 1, 9)},
  };
}

// "Now Playing" is 11 characters, so Highlight{0, 11} lights just those words before the trimmed
// name. Outside competition, "UNLIMITED" at column 51 takes the place of the allowance.
std::vector<shell::ScreenItem> PanelItems(const shell::PanelView& panel) {
  std::vector<shell::ScreenItem> items = {
      {3, 13, "Current Pts:                            Games", kLabel,
       colour::kBlack},
      {4, 13, "High Score :                             of", kLabel,
       colour::kBlack},
  };
  if (panel.competing) {
    items.push_back({4, 54, "of", kLabel, colour::kBlack});
    items.push_back({4, 57, shell::Trim(panel.play_allowance_text),
                     colour::kWhite, colour::kBlack});
  } else {
    items.push_back({4, 51, "UNLIMITED", colour::kWhite, colour::kBlack});
  }
  items.push_back({.row = 25,
                   .col = shell::kCentred,
                   .text = "Now Playing: " + shell::Trim(panel.player_name),
                   .fg = colour::kWhite,
                   .highlight = Highlight{0, 11, colour::kLightCyan}});
  return items;
}

std::vector<shell::ScreenItem> TitleItems() {
  return {{1, 27, " T O B R E K   D I C E ", colour::kRed, colour::kLightGrey}};
}

// "Current Pts:" runs from column 13 to 24, so the numbers at column 26 follow after one blank.
// The games counter at column 50 is drawn only in competition mode.
std::vector<shell::ScreenItem> StatusItems(const shell::PanelView& panel,
                                           double game_score) {
  // Each number owns the blank cells behind it on its label's row, up to a
  // blank before what stands next (the games counter, "of"): a total that
  // falls from eight digits to seven leaves nothing of the eighth.
  std::vector<shell::ScreenItem> items = {shell::NumberItem(
      3, 26, game_score, 7, 26, colour::kWhite, colour::kBlack)};
  if (panel.competing) {
    items.push_back(shell::NumberItem(4, 50, panel.games_counter, 3, 3,
                                      colour::kWhite, colour::kBlack));
  }
  items.push_back(shell::NumberItem(4, 26, panel.player_total, 7, 23,
                                    colour::kWhite, colour::kBlack));
  return items;
}

std::vector<shell::ScreenItem> RollStatusItems(int insurance_markers,
                                               int dice_total) {
  // The markers own the cells up to the blank before "Die Total:"; the
  // entry field is blanked for the next entry.
  shell::ScreenItem markers = shell::NumberItem(19, 36, insurance_markers, 0, 8,
                                                colour::kWhite, colour::kBlack);
  // Leaves a cell where a minus sign would stand, as the bonus total does.
  markers.number->sign_column = true;
  // The row-20 prompt is 39 characters from column 16 and ends at 54, so six blanks from 55 clear
  // what was typed.
  return {markers, Blank(20, 55, 6, colour::kWhite),
          shell::NumberItem(19, 56, dice_total, 2, 2, colour::kWhite,
                            colour::kBlack)};
}

// Rows 16 to 19 are wiped across columns 12 to 63, just inside the frame's columns 11 and 64.
std::vector<shell::ScreenItem> PlayAreaBlanks() {
  std::vector<shell::ScreenItem> items;
  for (int row = 3; row <= 5; ++row) {
    items.push_back(Blank(row, 13, 51, colour::kLightGrey));
  }
  for (int row = 8; row <= 12; ++row) {
    items.push_back(Blank(row, 18, 29, colour::kLightGrey));
  }
  for (int row = 16; row <= 19; ++row) {
    items.push_back(Blank(row, 12, 52, colour::kLightGrey));
  }
  return items;
}

std::vector<shell::ScreenItem> BottomBarItems() {
  // 64 − 11 + 1 = 54 block characters span the frame from side to side.
  return {{22, kFrameLeft, std::string(kFrameWidth, kFullBlock), colour::kBlue,
           colour::kBlack}};
}

std::vector<shell::ScreenItem> BonusHeadingItems() {
  return {
      {3, 31, "CONGRATULATIONS....", colour::kLightMagenta, colour::kBlack},
      {4, 21, "You Have Reached The BONUS Round !!!", colour::kLightGreen,
       colour::kBlack},
  };
}

std::vector<shell::ScreenItem> BonusRollItems(double total_points,
                                              std::string_view bonus_board,
                                              int dice_total) {
  // The total owns the cells up to the blank before the board's frame.
  shell::ScreenItem total = shell::NumberItem(8, 42, total_points, 0, 5,
                                              colour::kWhite, colour::kBlack);
  total.number->sign_column = true;
  std::vector<shell::ScreenItem> items = {
      {8, 20, "Total Points", colour::kRed, colour::kBlack},
      total,
      {10, 20, "Bonus... ", colour::kLightMagenta, colour::kBlack},
  };
  const std::vector<shell::ScreenItem> board = BonusBoardItems(bonus_board);
  items.insert(items.end(), board.begin(), board.end());
  // Row 16 is wiped inside the frame before the roll line; the 27-character label ends at column
  // 52 and the total stands at 54.
  items.push_back(Blank(16, 12, 52, colour::kLightGrey));
  items.push_back({16, 26, "You have rolled a total of:", colour::kLightGreen,
                   colour::kBlack});
  items.push_back(shell::NumberItem(16, 54, dice_total, 2, 2, colour::kYellow,
                                    colour::kBlack));
  return items;
}

std::vector<shell::ScreenItem> ControlItems() {
  // The legend at column 25 follows the board's last cell (19 + 2 × 2 = 23, two wide) on rows 8,
  // 10 and 12, beside the row it prices. Each service text is 17 characters with its trailing
  // blanks, so Quit at 16, Scores at 33 and Help at 50 sit side by side. In the prompt, 0 is at
  // offset 31 and NONE at 33 to 36, and the click covers the six cells of 0=NONE, columns 47 to
  // 52.
  std::vector<shell::ScreenItem> items = {
      {8, 25, " ....   50 Pts ", colour::kBlack, colour::kLightGrey},
      {10, 25, " ....  100 Pts ", colour::kBlack, colour::kLightGrey},
      {12, 25, " ....  250 Pts ", colour::kBlack, colour::kLightGrey},
      // The service buttons answer at once; the blanks between them are
      // part of the row as it is drawn.
      {.row = 16,
       .col = 16,
       .text = "[  Quit  ]       ",
       .fg = kService,
       .highlight = Highlight{3, 1, kHot},
       .click = ResultClick("Q", 1, 9)},
      {.row = 16,
       .col = 33,
       .text = "[ Scores ]       ",
       .fg = kService,
       .highlight = Highlight{2, 1, kHot},
       .click = ResultClick("S", 0, 9)},
      {.row = 16,
       .col = 50,
       .text = "[  Help  ]",
       .fg = kService,
       .highlight = Highlight{3, 1, kHot},
       .click = ResultClick("H", 0, 9)},
      {19, 18, "Insurance Markers:         Die Total:", colour::kLightMagenta,
       colour::kBlack},
      {.row = 20,
       .col = 16,
       .text = "Option or Number(s) to Remove [0=NONE]:",
       .fg = kService,
       .highlight = Highlight{31, 1, kHot},
       .second_highlight = Highlight{33, 4, kHot},
       .click = KeyClick('0', 31, 6)},
  };
  const std::vector<shell::ScreenItem> buttons = EntryButtonItems();
  items.insert(items.end(), buttons.begin(), buttons.end());
  return items;
}

std::vector<shell::ScreenItem> BoardItems(std::string_view number_board) {
  // Cut or padded to 17 characters so every index read below stays in range.
  std::string board(number_board.substr(0, 17));
  board.resize(17, ' ');
  // Each cell is drawn with the blank before it; a click on the cell types
  // what it shows, a blank once the number is removed.
  std::vector<shell::ScreenItem> items;
  for (int row = 0; row < 3; ++row) {
    for (int cell = 0; cell < 3; ++cell) {
      // Row r, cell c reads index 6r + 2c: row 1, cell 2 reads 10, drawn at row 10, column 23,
      // with the character itself at 24, the one cell the click covers.
      const char shown = board[6 * row + 2 * cell];
      items.push_back({.row = 8 + 2 * row,
                       .col = 19 + 2 * cell,
                       .text = {' ', shown},
                       .fg = colour::kBlack,
                       .bg = colour::kLightGrey,
                       .click = KeyClick(shown, 1, 1)});
    }
  }
  return items;
}

std::vector<shell::ScreenItem> BonusBoardItems(std::string_view bonus_board) {
  std::string board(bonus_board.substr(0, 17));
  board.resize(17, ' ');
  std::vector<shell::ScreenItem> items;
  for (int digit = 1; digit <= 9; ++digit) {
    // Digit d sits at index 2(d − 1): 5 is at 8 and is drawn at column 37. Each item takes the
    // digit and the blank after it, except 9 at the last index, 16.
    const int at = 2 * (digit - 1);
    items.push_back({.row = 10,
                     .col = 29 + at,
                     .text = board.substr(at, digit < 9 ? 2 : 1),
                     .fg = colour::kLightCyan,
                     .click = KeyClick(static_cast<char>('0' + digit), 0, 1)});
  }
  return items;
}

// Here 0 is at offset 29, so the click at offset 31, width 6, covers columns 47 to 52 as in the
// main prompt. The trailing blanks clear the cells after the colon.
std::vector<shell::ScreenItem> BonusPromptItems() {
  return {{.row = 20,
           .col = 16,
           .text = "  Enter number(s) to remove [0=NONE]:       ",
           .fg = colour::kWhite,
           .highlight = Highlight{29, 1, kHot},
           .second_highlight = Highlight{31, 4, kHot},
           .click = KeyClick('0', 31, 6)}};
}

// The board cells come from number_board as passed in, so a removed cell's spot types a blank
// until a set is built from a newer board.
shell::HotSpotSet GameBoardSpots(std::string_view number_board) {
  shell::HotSpotSet set = shell::SpotsOf(ControlItems());
  AddSpots(set, BoardItems(number_board));
  return set;
}

// Holds only typed keys: no Quit, Scores or Help spots.
shell::HotSpotSet BonusRoundSpots(std::string_view bonus_board) {
  shell::HotSpotSet set = shell::SpotsOf(EntryButtonItems());
  AddSpots(set, BonusPromptItems());
  AddSpots(set, BonusBoardItems(bonus_board));
  return set;
}

}  // namespace games::tobrek
