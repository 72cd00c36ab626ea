// The solitaire's screen items: the column labels, the right-hand panel's
// fixed texts and the turn panel's buttons, each declared once with its
// place, colours and what a click on it gives. The drawing and the play
// screen's input set both come from these tables.
#ifndef GAMES_PLINDROW_SCREEN_ITEMS_H_
#define GAMES_PLINDROW_SCREEN_ITEMS_H_

#include <vector>

#include "shell/hot_spots.h"
#include "shell/panel_view.h"
#include "shell/screen_items.h"

namespace games::plindrow {

// The labels "[ 1 ]" to "[ 7 ]" above and below the seven columns (rows 2
// and 23): yellow digits in light blue brackets. A click inside the brackets
// answers the column's digit, echoed as if typed.
std::vector<shell::ScreenItem> ColumnLabelItems();

// The panel's fixed texts, the deck picture and the "Now Playing" line. In
// competition mode the games row shows " of", the play limit and the score
// to beat; otherwise "Unlimited" and "N/A".
std::vector<shell::ScreenItem> PanelItems(const shell::PanelView& panel);

// The panel's numbers: the games played this month (in competition mode) and
// the player's total.
std::vector<shell::ScreenItem> StatusItems(const shell::PanelView& panel);

// The count of cards left in the stock, inside the deck picture.
std::vector<shell::ScreenItem> DeckLeftItems(int cards_left);

// The game's points under "Curr Score".
std::vector<shell::ScreenItem> GameScoreItems(double game_score);

// The four buttons of the turn panel (rows 17 to 20); a click from the
// opening bracket to the cell before the closing one answers the letter at
// once.
std::vector<shell::ScreenItem> TurnButtonItems();

// The play screen's set: the four buttons, then the column labels.
shell::HotSpotSet GameBoardSpots();

}  // namespace games::plindrow

#endif  // GAMES_PLINDROW_SCREEN_ITEMS_H_
