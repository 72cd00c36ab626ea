// The memory game's screen items: the side panel with its labels and four
// buttons, the player line, and every box of the board closed or uncovered,
// each declared once with its place, colours and what a click on it gives.
// The drawing and the play screen's input set both come from these tables.
#ifndef GAMES_VASHMOR_SCREEN_ITEMS_H_
#define GAMES_VASHMOR_SCREEN_ITEMS_H_

#include <vector>

#include "games/vashmor/board.h"
#include "shell/hot_spots.h"
#include "shell/panel_view.h"
#include "shell/screen_items.h"

namespace games::vashmor {

// The side panel's left edge, right of the board; the turn's prompts start
// there too.
inline constexpr int kPanelCol = 58;

// The side panel's title, games and score-to-beat lines, score headings and
// buttons, and the player line on row 25. Outside competition mode the
// games are "Unlimited" and there is no score to beat.
std::vector<shell::ScreenItem> PanelItems(const shell::PanelView& panel);

// The panel's numbers: the games played this month (in competition mode),
// the game's points and the player's total.
std::vector<shell::ScreenItem> StatusItems(const shell::PanelView& panel,
                                           double game_score);

// The side panel's Scores, Help, Solve It! and Quit Game buttons, each with
// its key beside it.
std::vector<shell::ScreenItem> ButtonItems();

// How a box stands on the screen.
enum class BoxLook {
  kClosed,     // frame and letter
  kUncovered,  // blank, with the lines of the hidden digit under it
};

// One box: its four rows (the first takes the box's clicks, which give its
// letter echoed, whatever the box shows) and its letter or digit lines.
std::vector<shell::ScreenItem> BoxItems(const VashmorBoard& board, int box,
                                        BoxLook look);

// The whole board as it stands: boxes still on it closed, removed ones
// uncovered.
std::vector<shell::ScreenItem> BoardItems(const VashmorBoard& board);

// A box's prize, shown on its second row.
shell::ScreenItem PrizeItem(const VashmorBoard& board, int box);
// The blanks that hide a box's prize again.
shell::ScreenItem HiddenPrizeItem(int box);

// The play screen's set: Scores, Help and Solve It! answer their key at
// once, Quit Game types its key, and a box answers its letter, echoed.
shell::HotSpotSet GameBoardSpots(const VashmorBoard& board);

}  // namespace games::vashmor

#endif  // GAMES_VASHMOR_SCREEN_ITEMS_H_
