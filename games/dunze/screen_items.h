// Dunze's screen items: every label, button, frame, card and prompt of the
// play screen, each declared once with its place, colours and what a click on
// it gives. The drawing and the play screen's input set both come from these
// tables.
#ifndef GAMES_DUNZE_SCREEN_ITEMS_H_
#define GAMES_DUNZE_SCREEN_ITEMS_H_

#include <vector>

#include "games/dunze/rules.h"
#include "shell/hot_spots.h"
#include "shell/panel_view.h"
#include "shell/screen_items.h"

namespace games::dunze {

// The right-hand panel: the title, the score headings, the games and the
// score to beat (shown in competition mode only), the Help, Scores and Quit
// buttons, and the "Now Playing" line.
std::vector<shell::ScreenItem> PanelItems(const shell::PanelView& panel);

// Both racks as staircases of frames (the player's with its slot numbers,
// the computer's shaded face down), their upward labels, and the deck and
// discard cards face down.
std::vector<shell::ScreenItem> TableItems();

// The hand's points of both sides under "Current Scoring" and the player's
// total under "High Score".
std::vector<shell::ScreenItem> ScoreItems(const shell::PanelView& panel,
                                          const DunzeHand& hand);

// The games played this month, in competition mode only.
std::vector<shell::ScreenItem> GameCounterItems(const shell::PanelView& panel);

// The top rows of the deck and discard cards.
inline constexpr int kDeckCardTop = 7;
inline constexpr int kDiscardCardTop = 16;

// A card's value on the card whose frame starts on row `card_top`: the
// discard pile's top or the card just drawn from the deck.
std::vector<shell::ScreenItem> CardValueItems(int card_top, int value);

// The shading inside a card whose frame starts on row `top`: the card face
// down.
std::vector<shell::ScreenItem> CardShadeItems(int top);

// The face-down deck card alone, as a click on it draws.
std::vector<shell::ScreenItem> DeckCardItems();
// The face-down discard card alone, as a click on it takes the discard.
std::vector<shell::ScreenItem> DiscardCardItems();

// The used-up deck over the deck card.
std::vector<shell::ScreenItem> EmptyDeckItems();

// The ten values of a rack at its slot positions: the player's in 11 on 0,
// the computer's (revealed) in 11 on 4.
std::vector<shell::ScreenItem> RackValueItems(const Rack& rack, Side side);

// The move prompt; the draw is offered only while the deck lasts.
std::vector<shell::ScreenItem> MovePromptItems(bool with_draw);
// The prompt for the slot that takes the discard.
std::vector<shell::ScreenItem> TakePromptItems();
// The prompt for a drawn card: a slot, or the Discard word.
std::vector<shell::ScreenItem> DrawnCardPromptItems();

// The player's ten slots as a click sees them: the top two rows and the two
// right-hand columns each frame shows, answering the slot number echoed.
shell::HotSpotSet PlayerSlotSpots();

// The play screen's set, the same at every prompt of a hand: the buttons,
// the move prompt's two choices, the drawn-card prompt's Discard, the two
// cards and the player's slots, tested in that order.
shell::HotSpotSet GameBoardSpots();

}  // namespace games::dunze

#endif  // GAMES_DUNZE_SCREEN_ITEMS_H_
