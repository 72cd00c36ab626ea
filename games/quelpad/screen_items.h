// Quelpad's screen items: every frame, number, label, button and prompt of
// the play screen, each declared once with its place, colours and what a
// click on it gives. The drawing and the play screen's input set both come
// from these tables.
#ifndef GAMES_QUELPAD_SCREEN_ITEMS_H_
#define GAMES_QUELPAD_SCREEN_ITEMS_H_

#include <string>
#include <vector>

#include "games/quelpad/rules.h"
#include "shell/hot_spots.h"
#include "shell/panel_view.h"
#include "shell/screen_items.h"

namespace games::quelpad {

// The top-left cell of square k's frame (1 to 24): rows 1, 6, 11, 16 and
// columns 1, 8, 15, 22, 29, 36.
int SquareRow(int square);
int SquareColumn(int square);

// The five rows of one square's frame at (row, col), 6 cells wide.
std::vector<shell::ScreenItem> SquareFrameItems(int square);

// The whole board as DrawSquareGrid draws it: every frame, board row by
// board row; the square numbers on the bottom borders; the values of the
// squares not covered on the middle rows; the column bonuses on row 22 and
// their legend. A click anywhere on a frame, and for the bottom row on the
// row below it too, enters that square.
std::vector<shell::ScreenItem> BoardItems(const QuelpadState& state);

// The six column bonuses on row 22, "(0)" once credited.
std::vector<shell::ScreenItem> ColumnBonusItems(const QuelpadState& state);

// The panel right of the board as DrawQuelpadScreen draws it: the title, the
// headings, the games allowance and the score to beat of the current mode,
// the labels and the player line.
std::vector<shell::ScreenItem> PanelItems(const shell::PanelView& panel);

// The panel's numbers: the extra rolls, the column bonus tally, the game's
// points, the games played this month (in competition mode) and the player's
// total, each with a blank behind it.
std::vector<shell::ScreenItem> StatusItems(const shell::PanelView& panel,
                                           const QuelpadState& state);

// The Quit, Scores and Help buttons: their insides answer Q, S and H.
std::vector<shell::ScreenItem> ButtonItems();

// The square prompt; its trailing blanks clear the last entry.
shell::ScreenItem SquarePromptItem();

// The play screen's set: the three buttons, then the 24 squares, which echo
// their number.
shell::HotSpotSet GameBoardSpots();

}  // namespace games::quelpad

#endif  // GAMES_QUELPAD_SCREEN_ITEMS_H_
