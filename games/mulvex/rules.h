// The rules of Mulvex as plain data and functions: the deal, the player's
// turn with its keys, laying a card, the suit of an eight, drawing, passing,
// the used-up deck and the points at the end of a hand. Nothing here draws
// or reads input; the computer's move is in computer.h.
//
// How a turn loop drives one hand:
//
//   DealHand(state, BuildShuffledDeck(random));
//   player's turn:
//     TurnResult result = PlayKey(state, key);   // "Play Card (#) OR ..."
//     while (result.outcome == Outcome::kAskSuit) {
//       result = AnswerSuit(state, result.slot, suit_key);
//     }
//     kIgnored, kDrawRefused, kPassRefused: show the refusal where there is
//       one; the prompt again
//     kDrew, kSuitCancelled: redraw the hand; the prompt again
//     kQuit: ask; Yes costs QuitLoss(total) and ends the run, No: the prompt
//     kHelp, kScores: show them; redraw; the prompt again
//     kLaid, kPassed: the computer's turn (TakeComputerTurn), then the
//       player's turn again unless the hand is over
//     kPlayerWon, kPlayerLost: the hand is over
//   at its end: LoserCardPoints and HandPoints give the points stored.
#ifndef GAMES_MULVEX_RULES_H_
#define GAMES_MULVEX_RULES_H_

#include <string>
#include <string_view>

#include "games/mulvex/cards.h"

namespace games::mulvex {

// A hand never holds more cards than this; a side holding them all takes no
// card where it would draw.
inline constexpr int kHandSlots = 26;
inline constexpr int kDealtCards = 8;
// The player names slots 1 to 9 with "1" to "9" and 10 to 16 with "A" to
// "G"; higher slots are held but out of reach.
inline constexpr int kNamedSlots = 16;
// "D" asks for a draw until a card has been drawn, and names this slot after.
inline constexpr int kDrawKeySlot = 13;
// Deck positions count from 1: the next card to draw after the deal, and the
// position once every card has been drawn.
inline constexpr int kFirstDrawPos = 2 * kDealtCards + 2;
inline constexpr int kUsedUpDeckPos = kDeckSize + 1;

struct MulvexState {
  Deck deck;
  int deck_pos = kUsedUpDeckPos;  // the next card to draw is deck[deck_pos-1]
  std::string top_card = std::string(kNoCard);  // the discard pile's top card
  Hand player_hand;                             // kept sorted by suit
  Hand computer_hand;
  int drew_this_turn = 0;  // 1 once the side to move has drawn this turn
};

enum class Side { kPlayer, kComputer };

// What a key (or a suit answer) led to; see the header comment for what the
// loop does next.
enum class Outcome {
  kIgnored,        // nothing changed, no message
  kQuit,           // "Q": ask the quit question
  kHelp,           // "H"
  kScores,         // "S"
  kAskSuit,        // an eight in `slot` was chosen: ask which suit it names
  kSuitCancelled,  // Esc at the suit question: the eight stays in the hand
  kDrawRefused,    // a card the player can name could be laid
  kPassRefused,    // the same, after a draw
  kDrew,           // a card was drawn and sorted into the hand
  kLaid,           // a card went on the pile: the computer's turn
  kPassed,         // the computer's turn (also a full hand's draw)
  kPlayerWon,      // the player laid the last card
  kPlayerLost,     // the player had to draw from the used-up deck
};

struct TurnResult {
  Outcome outcome = Outcome::kIgnored;
  int slot = 0;  // the eight's slot, with kAskSuit
};

// Deals a hand from `deck`: the player gets cards 1, 3, ..., 15, the computer
// 2, 4, ..., 16, card 17 goes on the pile as it is (an eight keeps its own
// suit). The player's hand is sorted, nothing is drawn yet.
void DealHand(MulvexState& state, const Deck& deck);

// Returns how many cards are left to draw: 35 after the deal.
int CardsLeft(const MulvexState& state);

// Returns the card in slot 1 to 26 of the player's hand, or kNoCard.
std::string_view PlayerSlot(const MulvexState& state, int slot);

// Sorts the player's hand by suit: "C", "D", "S", "Z".
void SortPlayerHand(MulvexState& state);

// Returns the slot a key names: "1" to "9" slots 1 to 9, "A" to "G" slots 10
// to 16; 0 for any other key.
int SlotForKey(std::string_view key);
// Returns the key that names slot 1 to 16: the slot's label on the screen.
char KeyForSlot(int slot);

// Returns whether the player could lay a card that a key can name at this
// moment: slots 1 to 16, and not slot 13 before a draw (then "D" draws).
// A card out of reach never blocks a draw or a pass, so no hand locks.
bool CheckPlayerMove(const MulvexState& state);

// Plays one key of the player's turn, tested in order: "Q", "H", "S", "P"
// after a draw, "D" before one, then the card keys. An illegal card, an
// empty slot and any other key are ignored.
TurnResult PlayKey(MulvexState& state, std::string_view key);

// Answers the suit question for the eight in `slot`: "C", "D", "S", and "Z"
// or "H" for hearts lay it carrying that suit; Esc (code 27) leaves it in the
// hand and keeps a draw already made; any other key asks again.
TurnResult AnswerSuit(MulvexState& state, int slot, std::string_view key);

// Returns the points of the cards the loser of a hand holds.
int LoserCardPoints(const MulvexState& state, Side winner);

// Returns the points a hand brings the player's total: the loser's points,
// taken off for a loss (the total never falls below 0).
int HandPoints(Side winner, int loser_points);

// Returns what quitting a hand costs: the integer part of half the total
// (never below 0), so the player keeps the larger half.
double QuitLoss(double player_total);

}  // namespace games::mulvex

#endif  // GAMES_MULVEX_RULES_H_
