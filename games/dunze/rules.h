// The rules of Dunze as plain data and functions: the deck of 60 numbered
// cards, the two racks of ten slots, the player's and the computer's moves on
// the discard pile and the deck, the hand points, the sequence bonus and the
// settling of a hand. Nothing here draws or reads input.
//
// How a turn loop drives a hand:
//
//   StartHand(hand, random);           // shuffled, dealt, hand points scored
//   loop {
//     CheckDeckEmpty(hand);            // paint the empty deck when true
//     read the move (ParseMove):
//       kTake:  TakeDiscard(hand, Side::kPlayer, slot)
//       kDraw:  ignored while hand.deck_empty; else DrawCard(hand), then
//               KeepDrawnCard(hand, Side::kPlayer, slot) or
//               DiscardDrawnCard(hand)
//       kQuit:  with hand.deck_empty EndHandByPoints(hand) and settle; else
//               ask, and on Yes take QuitLoss(hand) from the player's total
//       others: services; the player keeps the turn
//     if (FinishMove(hand, Side::kPlayer)) { reveal; settle; stop }
//     ComputerTurn(hand);              // games/dunze/computer.h
//     if (FinishMove(hand, Side::kComputer)) { reveal; settle; stop }
//   }
//
// Settling is SettleHand(hand) once hand.hand_over is set.
#ifndef GAMES_DUNZE_RULES_H_
#define GAMES_DUNZE_RULES_H_

#include <array>
#include <string_view>
#include <vector>

#include "platform/random.h"

namespace games::dunze {

inline constexpr int kCardCount = 60;
inline constexpr int kSlotCount = 10;
// The first card drawn after the deal: 20 cards in the racks, one turned up.
inline constexpr int kFirstDraw = 22;
// The turned-up card and one for each card that can be drawn.
inline constexpr int kDiscardCapacity = 1 + kCardCount - kFirstDraw + 1;

// A rack's cards; element 0 is slot 1, the lowest slot on the screen.
using Rack = std::array<int, kSlotCount>;

enum class Side { kPlayer, kComputer };

// One hand's state, from the shuffle to its settling.
struct DunzeHand {
  std::array<int, kCardCount> deck{};  // element 0 is position 1
  int next_draw = kFirstDraw;          // the position drawn next; above 60
                                       // once the deck is used up
  std::vector<int> discard_pile;       // bottom first; back() is the top
  Rack player_rack{};
  Rack computer_rack{};
  bool deck_empty = false;
  bool player_rack_complete = false;
  bool computer_rack_complete = false;
  bool hand_over = false;
  int player_hand_points = 0;
  int computer_hand_points = 0;
  int drawn_card = 0;
};

// Returns a side's rack.
Rack& RackOf(DunzeHand& hand, Side side);
const Rack& RackOf(const DunzeHand& hand, Side side);

// Fills the deck with the cards 1 to 60 in order and shuffles it: thirteen
// passes, each swapping positions 1 to 14 in turn with the position
// 1 + floor(60 x draw), drawn again while it is above 60.
void ShuffleDunzeDeck(DunzeHand& hand, platform::Random& random);

// Deals positions 1-10 to the computer's rack and 11-20 to the player's, turns
// up position 21 as the discard pile and sets the next draw to position 22.
void DealRacks(DunzeHand& hand);

// Begins a hand: everything cleared, the deck shuffled, the racks dealt and
// both hands' points scored.
void StartHand(DunzeHand& hand, platform::Random& random);

// Returns whether slot 1 < slot 2 < ... < slot 10.
bool IsInOrder(const Rack& rack);

// Returns 5 points for each card of the ascending run from slot 1, and 75
// for a whole rack in order.
int HandPoints(const Rack& rack);

// Returns the bonus of the longest run of cards that climb by exactly one
// from slot to slot: 50 for 3 cards, 100 for 4, 200 for 5, 400 for 6 or
// more, else 0.
int SequenceBonus(const Rack& rack);

// Returns the top card of the discard pile.
int DiscardTop(const DunzeHand& hand);

// Swaps the card in a side's slot (1 to 10) with the top of the discard pile.
void TakeDiscard(DunzeHand& hand, Side side, int slot);

// Draws the next card of the deck into hand.drawn_card and returns it. The
// caller tests the deck first: it must not be used up.
int DrawCard(DunzeHand& hand);

// Puts the drawn card into a side's slot (1 to 10) and that slot's card on
// the discard pile.
void KeepDrawnCard(DunzeHand& hand, Side side, int slot);

// Puts the drawn card on the discard pile.
void DiscardDrawnCard(DunzeHand& hand);

// Marks the deck used up once every card is dealt or drawn; returns whether
// it is.
bool CheckDeckEmpty(DunzeHand& hand);

// Recomputes both hands' points (without any bonus).
void ScoreHands(DunzeHand& hand);

// The checks after a side's move: that side's rack is marked complete when it
// is in order (a mark is never taken back), both hands' points are scored, and
// after the computer's move the deck is tested. Returns whether the move
// ended the hand by a complete rack; hand.hand_over is then set.
bool FinishMove(DunzeHand& hand, Side side);

// Ends the hand by points, as Quit does once the deck is used up.
void EndHandByPoints(DunzeHand& hand);

enum class Winner { kPlayer, kComputer, kDraw };

// What an ended hand pays.
struct Settlement {
  Winner winner = Winner::kDraw;
  int sequence_bonus = 0;   // the winner's; the loser's is never computed
  int player_points = 0;    // added to the player's total
  int computer_points = 0;  // added to the computer's record
  bool store = false;       // false for a draw: nothing is stored
};

// Settles an ended hand by the hand points last scored: the side with more
// points wins and adds its sequence bonus, which also joins its shown hand
// points. The player keeps their hand points when losing; the computer's
// hand points reach its record whoever wins; a draw pays nothing.
Settlement SettleHand(DunzeHand& hand);

// Returns the points a quit before the deck is used up costs the player:
// both hands' points.
int QuitLoss(const DunzeHand& hand);

// The player's move at the move prompt.
enum class Move { kNone, kTake, kDraw, kQuit, kHelp, kScores };

// Returns the move an answer asks for: "T" or "-" take, "D" or "+" draw,
// "Q", "H" and "S"; anything else is kNone.
Move ParseMove(std::string_view answer);

}  // namespace games::dunze

#endif  // GAMES_DUNZE_RULES_H_
