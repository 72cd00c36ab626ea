/*
 * Draws the Mulvex board through the shell and reads the player's choices. DrawMulvexScreen paints
 * the fixed screen with its panel, labels, total and options; DrawTable and DrawPlayerHand then
 * fill in the pile, counters, deck and hand from a MulvexState. Places and item lists come from
 * the screen-item helpers, so these functions mostly choose what to draw and in what order.
 * ReadPlayKey and ReadSuitKey put up a prompt, park the cursor at its echo column and return the
 * hot input typed or clicked.
 */
#include "games/mulvex/play_screen.h"

#include <string>

#include "games/mulvex/card_images.h"
#include "games/mulvex/screen_items.h"
#include "platform/colours.h"
#include "shell/hot_input.h"
#include "shell/panel_view.h"
#include "shell/screen_items.h"
#include "shell/screen_primitives.h"

namespace games::mulvex {
namespace {

namespace colour = platform::colour;

constexpr int kLabelFg = colour::kYellow;
// These are the prompt-row columns where each prompt's answer is echoed and where the cursor
// waits.
constexpr int kPlayEcho = 38;
constexpr int kSuitEcho = 54;

}  // namespace

void DrawMulvexScreen(shell::Shell& shell) {
  shell.screen().SetColours(colour::kLightGrey, colour::kBlack);
  shell.screen().Clear();
  shell::DrawBox(shell, kPanelTop, kPanelLeft, kPanelBottom, kPanelRight,
                 shell::kBoxDouble, colour::kLightBlue, colour::kBlack);
  const shell::PanelView panel =
      shell::MakePanelView(shell, shell::ScoreToBeat::kRead);
  shell::DrawItems(shell, BoardLabelItems(shell.params, panel));
  shell::DrawItems(shell, PanelLabelItems(panel));
  ShowMulvexTotal(shell);
  shell::DrawItems(shell, OptionItems());
}

void DrawPlayerHand(shell::Shell& shell, const Hand& hand) {
  const int count = static_cast<int>(hand.size());
  // Every named slot is visited, not only the held ones, so places left by cards that have gone
  // get erased.
  for (int slot = 1; slot <= kNamedSlots; ++slot) {
    const bool first_row = slot <= 8;
    // The first row's places after the blank one hold nothing to erase.
    if (first_row && slot > count + 1) continue;
    const CardPlace place = HandPlace(slot);
    const std::string_view card = slot <= count ? hand[slot - 1] : kNoCard;
    shell::DrawItems(shell, CardItems(place, card));
    // The key label sits on the card image's last row, at its left column.
    const int label_row = place.row + kCardImageRows - 1;
    if (slot <= count) {
      shell::PrintTextAt(shell, label_row, place.col,
                         std::string(1, KeyForSlot(slot)), kLabelFg, 0);
    } else if (first_row || slot == count + 1) {
      // Two blanks wipe the label of an emptied first-row slot, or of the slot just past the hand
      // on the second row.
      shell::PrintTextAt(shell, label_row, place.col, "  ", kLabelFg, 0);
    }
  }
}

void DrawDiscardPile(shell::Shell& shell, std::string_view top_card) {
  shell::DrawItems(shell, CardItems(kPilePlace, top_card));
}

void DrawDeckImage(shell::Shell& shell) {
  // The back is printed row by row in its own colours rather than through CardItems.
  const CardImage back = CardBack();
  for (int row = 0; row < kCardImageRows; ++row) {
    shell::PrintTextAt(shell, kDeckPlace.row + row, kDeckPlace.col,
                       back.rows[row], back.fg, back.bg);
  }
}

void DrawTable(shell::Shell& shell, const MulvexState& state) {
  // These are the parts that change between turns; the player's hand and the total are drawn
  // elsewhere.
  DrawDiscardPile(shell, state.top_card);
  ShowComputerCount(shell, static_cast<int>(state.computer_hand.size()));
  DrawDeckImage(shell);
  ShowDeckCount(shell, CardsLeft(state));
  ShowMulvexGameCounter(shell);
}

void ShowDeckCount(shell::Shell& shell, int cards_left) {
  shell::DrawItems(shell, DeckCountItems(cards_left));
}

void ShowComputerCount(shell::Shell& shell, int count) {
  shell::DrawItems(shell, ComputerCountItems(count));
}

void ShowMulvexGameCounter(shell::Shell& shell) {
  shell::DrawItems(shell, GameCounterItems(shell::MakePanelView(shell)));
}

void ShowMulvexTotal(shell::Shell& shell) {
  shell::DrawItems(shell, TotalItems(shell::MakePanelView(shell)));
}

void ClearHandArea(shell::Shell& shell) {
  for (int row = kHandAreaTop; row <= kHandAreaBottom; ++row) {
    // Each hand row is blanked from column 1 to kHandAreaWidth.
    shell::ClearRowSpan(shell, row, 1, kHandAreaWidth, 0);
  }
}

void ClearPromptRow(shell::Shell& shell) {
  shell::ClearRowSpan(shell, kPromptRow, 1, kHandAreaWidth, 0);
}

void ShowPlayPrompt(shell::Shell& shell, int drew_this_turn) {
  // Clearing first means a shorter prompt leaves nothing of a longer one behind.
  ClearPromptRow(shell);
  shell::DrawItems(shell, PlayPromptItems(drew_this_turn));
  shell.screen().MoveCursor(kPromptRow, kPlayEcho);
}

// The count of cards drawn this turn goes to both the prompt and the clickable spots, so the two
// agree.
std::string ReadPlayKey(shell::Shell& shell, int drew_this_turn) {
  ShowPlayPrompt(shell, drew_this_turn);
  return shell::GetHotInput(shell, GameBoardSpots(drew_this_turn),
                            {.row = kPromptRow,
                             .col = kPlayEcho,
                             .fg = colour::kYellow,
                             .bg = colour::kBlack});
}

std::string ReadSuitKey(shell::Shell& shell) {
  // Unlike the play prompt, the row is not cleared first; the suit prompt's items are drawn over
  // what is there.
  shell::DrawItems(shell, SuitPromptItems());
  shell.screen().MoveCursor(kPromptRow, kSuitEcho);
  return shell::GetHotInput(shell, SuitChoiceSpots(),
                            {.row = kPromptRow,
                             .col = kSuitEcho,
                             .fg = colour::kWhite,
                             .bg = colour::kBlack});
}

}  // namespace games::mulvex
