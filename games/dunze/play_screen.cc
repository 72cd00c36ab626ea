/*
 * Draws Dunze's play screen and reads the player's answers at its prompts. Each drawing routine
 * builds a list of screen items from plain values, such as a panel view, a rack or the hand, and
 * passes it to shell::DrawItems. RedrawDunzeScreen calls them in a fixed order over a freshly
 * cleared screen. Each prompt reader blanks the prompt area, draws its prompt, then reads one
 * entry through ReadEntry, which places the cursor and reads hot input against the board's hot
 * spots. ReadTakeSlot and ReadDrawnCardChoice repeat until SlotOfAnswer accepts a slot, so they
 * return only 1 to 10, or 0 for the discard.
 */
#include "games/dunze/play_screen.h"

#include "games/dunze/screen_items.h"
#include "shell/hot_input.h"
#include "shell/panel_view.h"
#include "shell/screen_primitives.h"
#include "shell/startup.h"

namespace games::dunze {
namespace {

// Left column of the prompt area; ClearDunzePrompt blanks each prompt row from here to the row's
// end.
constexpr int kPromptCol = 59;

// Reads an entry of a prompt of the hand, with the cursor shown while the
// player answers when `cursor` is set.
std::string ReadEntry(shell::Shell& shell, const shell::EntryField& field,
                      bool cursor) {
  platform::Screen& screen = shell.screen();
  // The cursor is placed at the field before input is read, whether or not it is shown.
  screen.MoveCursor(field.row, field.col);
  if (cursor) screen.SetCursorVisible(true);
  std::string answer = shell::GetHotInput(shell, GameBoardSpots(), field);
  // The cursor is hidden again once the answer is in; the play-screen test expects it hidden after
  // ReadMove returns.
  if (cursor) screen.SetCursorVisible(false);
  return answer;
}

}  // namespace

void DrawDunzeScreen(shell::Shell& shell) {
  // Only this view reads the score to beat; the Show routines below build their views with the
  // default.
  const shell::PanelView panel =
      shell::MakePanelView(shell, shell::ScoreToBeat::kRead);
  platform::Screen& screen = shell.screen();
  screen.SetColours(7, 0);
  screen.Clear();
  shell::DrawItems(shell, PanelItems(panel));
}

void DrawRacks(shell::Shell& shell) { shell::DrawItems(shell, TableItems()); }

void ShowDunzeScores(shell::Shell& shell, const DunzeHand& hand) {
  shell::DrawItems(shell, ScoreItems(shell::MakePanelView(shell), hand));
}

void ShowDunzeGameCounter(shell::Shell& shell) {
  shell::DrawItems(shell, GameCounterItems(shell::MakePanelView(shell)));
}

void ShowPlayerRack(shell::Shell& shell, const Rack& rack) {
  shell::DrawItems(shell, RackValueItems(rack, Side::kPlayer));
}

void RevealComputerRack(shell::Shell& shell, const Rack& rack) {
  shell::DrawItems(shell, RackValueItems(rack, Side::kComputer));
}

void ShowDiscardTop(shell::Shell& shell, const DunzeHand& hand) {
  shell::DrawItems(shell, CardValueItems(kDiscardCardTop, DiscardTop(hand)));
}

void ShowEmptyDeck(shell::Shell& shell) {
  shell::DrawItems(shell, EmptyDeckItems());
}

void CoverCard(shell::Shell& shell, int card_top) {
  shell::DrawItems(shell, CardShadeItems(card_top));
}

void ClearDunzePrompt(shell::Shell& shell) {
  for (int row = 19; row <= 24; ++row) {
    shell::ClearRowToEnd(shell, row, kPromptCol, 0);
  }
}

// DrawDunzeScreen clears the screen, so it must come first. Everything after it draws on top: the
// racks face down, then the player's values, then the discard top on the discard card. The
// computer's rack stays face down; only RevealComputerRack shows it.
void RedrawDunzeScreen(shell::Shell& shell, const DunzeHand& hand) {
  DrawDunzeScreen(shell);
  ShowDunzeGameCounter(shell);
  ShowDunzeScores(shell, hand);
  DrawRacks(shell);
  ShowPlayerRack(shell, hand.player_rack);
  ShowDiscardTop(shell, hand);
}

std::string ReadMove(shell::Shell& shell, bool with_draw) {
  ClearDunzePrompt(shell);
  shell::DrawItems(shell, MovePromptItems(with_draw));
  // One key at row 24, column 75, with the cursor shown; the tests read the cursor at this place.
  return ReadEntry(shell, {.row = 24, .col = 75, .max_length = 1},
                   /*cursor=*/true);
}

int ReadTakeSlot(shell::Shell& shell) {
  // Any answer that SlotOfAnswer rejects asks again, with the prompt area blanked each time so the
  // earlier echo does not stay. For example, "11" gives 0 and repeats, while "1" and then Enter
  // gives 1.
  for (;;) {
    ClearDunzePrompt(shell);
    shell::DrawItems(shell, TakePromptItems());
    // Two characters, so "10" fits; the cursor stays hidden at this prompt.
    const int slot = SlotOfAnswer(ReadEntry(
        shell, {.row = 21, .col = 78, .max_length = 2}, /*cursor=*/false));
    if (slot != 0) return slot;
  }
}

int ReadDrawnCardChoice(shell::Shell& shell, int drawn_card) {
  // The drawn card goes face up on the deck card and the discard card is covered once, before the
  // loop, so asking again does not redraw them.
  shell::DrawItems(shell, CardValueItems(kDeckCardTop, drawn_card));
  CoverCard(shell, kDiscardCardTop);
  for (;;) {
    ClearDunzePrompt(shell);
    shell::DrawItems(shell, DrawnCardPromptItems());
    // With "D" as an instant key, a lone D ends the entry without Enter; the tests type a
    // lowercase d and still get the discard. Slot numbers end with Enter or a full field.
    const std::string answer = ReadEntry(
        shell, {.row = 22, .col = 75, .max_length = 2, .instant_keys = "D"},
        /*cursor=*/true);
    // 0 stands for the discard; it cannot be mistaken for a slot, because SlotOfAnswer returns 0
    // only for no slot.
    if (answer == "D") return 0;
    const int slot = SlotOfAnswer(answer);
    if (slot != 0) return slot;
  }
}

int SlotOfAnswer(std::string_view answer) {
  // NumericValue takes the leading number: the tests show " 5" and "5A" giving 5, and "A1", "" and
  // "-1" giving no slot. Values outside 1 to kSlotCount, such as 0 or 11, map to 0, which the
  // callers read as no slot.
  const int slot = shell::NumericValue(answer);
  return slot >= 1 && slot <= kSlotCount ? slot : 0;
}

}  // namespace games::dunze
