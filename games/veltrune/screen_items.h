// The word game's screen items: every label, button and panel line of the
// play screen, each declared once with its place and colours, and the
// buttons with what a click on them gives. The drawing and the play screen's
// input set both come from these tables.
//
// The step geometry: step n (1 to 7) has n letter boxes on rows 3n - 2 to
// 3n; box k spans columns 5k - 4 to 5k and shows its letter at
// (3n - 1, 5k - 2); the step's score stands at (3n - 1, 5n + 3).
#ifndef GAMES_VELTRUNE_SCREEN_ITEMS_H_
#define GAMES_VELTRUNE_SCREEN_ITEMS_H_

#include <string_view>
#include <vector>

#include "games/veltrune/rules.h"
#include "shell/hot_spots.h"
#include "shell/panel_view.h"
#include "shell/screen_items.h"

namespace games::veltrune {

// The row of step n's letters and score.
constexpr int StepRow(int step) { return 3 * step - 1; }
// The column of letter j (from 1) of a step.
constexpr int LetterColumn(int letter) { return 5 * letter - 2; }

// The title, the game and score panels' labels and the three buttons. In
// competition mode the games panel shows " of", the play limit and the score
// to beat; otherwise "Unlimited" and "N/A".
std::vector<shell::ScreenItem> PlayScreenItems(const shell::PanelView& panel);

// The panel's numbers: the games played this month (in competition mode) and
// the player's total.
std::vector<shell::ScreenItem> StatusItems(const shell::PanelView& panel);

// The Scores, Help and Quit buttons of the options panel.
std::vector<shell::ScreenItem> ButtonItems();

// The letter values A to M and N to Z in two columns of the frame, and the
// "Now Playing" line.
std::vector<shell::ScreenItem> LetterValueItems(const shell::PanelView& panel,
                                                const VeltruneState& state);

// The seven step scores in parentheses and the game score.
std::vector<shell::ScreenItem> StepScoreItems(const VeltruneState& state);

// The prompt of a turn, before its entry field at (17, 73).
shell::ScreenItem PromptItem();

// The play screen's set: a click inside a button's brackets answers its
// letter S, H or Q at once.
shell::HotSpotSet GameBoardSpots();

}  // namespace games::veltrune

#endif  // GAMES_VELTRUNE_SCREEN_ITEMS_H_
