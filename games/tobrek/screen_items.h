// The dice game's screen items: every label, number, button and board cell
// of the play screen and the bonus round, each declared once with its place,
// colours and what a click on it gives. The drawing and the two input sets
// both come from these tables.
#ifndef GAMES_TOBREK_SCREEN_ITEMS_H_
#define GAMES_TOBREK_SCREEN_ITEMS_H_

#include <string_view>
#include <vector>

#include "shell/hot_spots.h"
#include "shell/panel_view.h"
#include "shell/screen_items.h"

namespace games::tobrek {

// The frame of the play screen: its outer columns and the block its sides
// and bottom bar are made of.
inline constexpr char kFullBlock = '\xDB';
inline constexpr int kFrameLeft = 11;
inline constexpr int kFrameRight = 64;
inline constexpr int kFrameWidth = kFrameRight - kFrameLeft + 1;

// Backspace, ENTER and None to the right of the board: the inside of their
// brackets types the key.
std::vector<shell::ScreenItem> EntryButtonItems();

// The status panel's labels, the games allowance (outside competition mode
// "UNLIMITED") and the "Now Playing" line.
std::vector<shell::ScreenItem> PanelItems(const shell::PanelView& panel);

// The title on the frame's top bar.
std::vector<shell::ScreenItem> TitleItems();

// The status numbers: the game's points, the player's total and, in
// competition mode, the games played this month.
std::vector<shell::ScreenItem> StatusItems(const shell::PanelView& panel,
                                           double game_score);

// The roll line's numbers (the markers in hand, a blank where a minus sign
// would stand, and the dice total) and the blanked entry field.
std::vector<shell::ScreenItem> RollStatusItems(int insurance_markers,
                                               int dice_total);

// The blanks over the status, board and prompt areas.
std::vector<shell::ScreenItem> PlayAreaBlanks();

// The bottom bar of the frame on row 22.
std::vector<shell::ScreenItem> BottomBarItems();

// The bonus round's two heading lines.
std::vector<shell::ScreenItem> BonusHeadingItems();

// One bonus roll: the points so far, the bonus board, the blanked roll line
// and the dice total.
std::vector<shell::ScreenItem> BonusRollItems(double total_points,
                                              std::string_view bonus_board,
                                              int dice_total);

// The rest of the play screen's labels: the point legend, the buttons, the
// roll line, the prompt and the entry buttons.
std::vector<shell::ScreenItem> ControlItems();

// The three board rows of the 17-character board text, one item per cell
// with the blank before it; a click on a cell types the character shown
// there, a blank once the number is removed.
std::vector<shell::ScreenItem> BoardItems(std::string_view number_board);

// The bonus round's ordered board at (10, 29); its cells type their fixed
// digit 1 to 9, also where the digit was removed.
std::vector<shell::ScreenItem> BonusBoardItems(std::string_view bonus_board);

// The bonus round's prompt on row 20. Its 0=NONE is clicked where the main
// game's prompt has it.
std::vector<shell::ScreenItem> BonusPromptItems();

// The play screen's set: the Quit, Scores and Help buttons return their
// letter at once; the board cells, the entry buttons and the prompt's 0=NONE
// type their key.
shell::HotSpotSet GameBoardSpots(std::string_view number_board);

// The bonus round's set: the entry buttons, the prompt's 0=NONE and the
// ordered board's digits.
shell::HotSpotSet BonusRoundSpots(std::string_view bonus_board);

}  // namespace games::tobrek

#endif  // GAMES_TOBREK_SCREEN_ITEMS_H_
