// The dice game's screen items: every label, button and board cell of the
// play screen and the bonus round, each declared once with its place,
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

// Backspace, ENTER and None to the right of the board: the inside of their
// brackets types the key.
std::vector<shell::ScreenItem> EntryButtonItems();

// The status panel's labels, the games allowance (outside competition mode
// "UNLIMITED") and the "Now Playing" line.
std::vector<shell::ScreenItem> PanelItems(const shell::PanelView& panel);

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
