// The card game's screen items: every label, button, card place and prompt
// of the play screen, each declared once with its place, colours and what a
// click on it gives. The drawing and the two input sets both come from these
// tables.
#ifndef GAMES_MULVEX_SCREEN_ITEMS_H_
#define GAMES_MULVEX_SCREEN_ITEMS_H_

#include <string>
#include <string_view>
#include <vector>

#include "shell/hot_spots.h"
#include "shell/panel_view.h"
#include "shell/program_params.h"
#include "shell/screen_items.h"

namespace games::mulvex {

// The right-hand panel's box and the hand's area under the rule of row 9.
inline constexpr int kPanelTop = 3;
inline constexpr int kPanelLeft = 57;
inline constexpr int kPanelBottom = 24;
inline constexpr int kPanelRight = 80;
inline constexpr int kHandAreaTop = 10;
inline constexpr int kHandAreaBottom = 20;
inline constexpr int kHandAreaWidth = 55;
inline constexpr int kPromptRow = 23;

// Where a card picture's top-left cell stands.
struct CardPlace {
  int row;
  int col;
};

// The discard pile's card and the deck's back.
inline constexpr CardPlace kPilePlace = {4, 17};
inline constexpr CardPlace kDeckPlace = {4, 37};

// Returns the place of the card in hand slot 1 to 16: slots 1 to 8 on row
// 10, 9 to 16 on row 16, seven columns apart from column 1. Its label stands
// on the picture's bottom-left cell.
CardPlace HandPlace(int slot);

// The picture of `card` (its face, or a blank place for no card) as five
// items from `place`; with `click`, a click anywhere on it gives `click`
// echoed at the prompt.
std::vector<shell::ScreenItem> CardItems(CardPlace place, std::string_view card,
                                         std::string_view click = {});

// The board's fixed labels left of the panel: the title, the pile's and the
// deck's labels, the computer's count labels and the player line.
std::vector<shell::ScreenItem> BoardLabelItems(
    const shell::ProgramParams& params, const shell::PanelView& panel);

// The panel's labels: the games and their allowance ("Unlimited" outside
// competition mode), the score to beat ("N/A" outside competition mode) and
// the high score's label.
std::vector<shell::ScreenItem> PanelLabelItems(const shell::PanelView& panel);

// The options head and the Help, Scores and Quit buttons, which answer "H",
// "S" and "Q" at once.
std::vector<shell::ScreenItem> OptionItems();

// The count of cards left in the deck, beside the deck picture.
std::vector<shell::ScreenItem> DeckCountItems(int cards_left);

// The count of the computer's cards, beside its hand.
std::vector<shell::ScreenItem> ComputerCountItems(int count);

// The games played this month, in competition mode only.
std::vector<shell::ScreenItem> GameCounterItems(const shell::PanelView& panel);

// The player's total under "High Score", left-aligned in a cleared field.
std::vector<shell::ScreenItem> TotalItems(const shell::PanelView& panel);

// The prompt of the player's turn; its button draws ("D") before a draw and
// passes ("P") after one.
std::vector<shell::ScreenItem> PlayPromptItems(int drew_this_turn);

// The suit question of an eight; [Clubs], [Diamonds], [Hearts] and [Spades]
// answer "C", "D", "Z" and "S", [ESC] the Esc character.
std::vector<shell::ScreenItem> SuitPromptItems();

// The play screen's set: the draw or pass button, the three option buttons,
// then the sixteen card places, which echo their slot's key.
shell::HotSpotSet GameBoardSpots(int drew_this_turn);

// The suit question's set.
shell::HotSpotSet SuitChoiceSpots();

}  // namespace games::mulvex

#endif  // GAMES_MULVEX_SCREEN_ITEMS_H_
