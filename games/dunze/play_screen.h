// Dunze's play screen: the panel, the two staircases with the cards, the
// values that change during a hand, and the three prompts of the player's
// turn. Every routine draws at fixed places from plain values; the turn loop
// decides when each is called.
#ifndef GAMES_DUNZE_PLAY_SCREEN_H_
#define GAMES_DUNZE_PLAY_SCREEN_H_

#include <string>

#include "games/dunze/rules.h"
#include "shell/shell.h"

namespace games::dunze {

// Clears the screen and draws the right-hand panel and the "Now Playing"
// line; in competition mode the score to beat is the standings' top score.
void DrawDunzeScreen(shell::Shell& shell);

// Draws both staircases, their labels and the two cards face down.
void DrawRacks(shell::Shell& shell);

// Shows both hands' points and the player's total.
void ShowDunzeScores(shell::Shell& shell, const DunzeHand& hand);

// Shows the games played this month, in competition mode only.
void ShowDunzeGameCounter(shell::Shell& shell);

// Shows the player's rack values.
void ShowPlayerRack(shell::Shell& shell, const Rack& rack);

// Shows the computer's rack values over its face-down shading.
void RevealComputerRack(shell::Shell& shell, const Rack& rack);

// Shows the top card of the discard pile on the discard card.
void ShowDiscardTop(shell::Shell& shell, const DunzeHand& hand);

// Shows the used-up deck over the deck card.
void ShowEmptyDeck(shell::Shell& shell);

// Turns a card face down again: its shading without its frame.
void CoverCard(shell::Shell& shell, int card_top);

// Blanks the prompt area: rows 19 to 24 from column 59.
void ClearDunzePrompt(shell::Shell& shell);

// Draws the whole play screen of a hand under way again.
void RedrawDunzeScreen(shell::Shell& shell, const DunzeHand& hand);

// Shows the move prompt (the draw only while the deck lasts) and returns the
// key typed or the button clicked.
std::string ReadMove(shell::Shell& shell, bool with_draw);

// Asks for the slot that takes the discard until one from 1 to 10 is given.
int ReadTakeSlot(shell::Shell& shell);

// Shows the drawn card on the deck with the discard covered, and asks for
// the slot it replaces until one from 1 to 10 or the discard is chosen.
// Returns the slot, or 0 to discard it.
int ReadDrawnCardChoice(shell::Shell& shell, int drawn_card);

// Returns the slot number an answer gives, or 0 for none: its leading
// number, which must lie from 1 to 10.
int SlotOfAnswer(std::string_view answer);

}  // namespace games::dunze

#endif  // GAMES_DUNZE_PLAY_SCREEN_H_
