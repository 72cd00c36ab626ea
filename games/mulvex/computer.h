// The computer player of Mulvex: no look-ahead, one fixed order of
// preference. It sorts its hand by suit and lays the first card of its top
// card's suit (not an eight), else the first of its rank, else an eight that
// names the suit of its first other card; with none, it draws one card and
// tries again, and passes when that card does not help either.
#ifndef GAMES_MULVEX_COMPUTER_H_
#define GAMES_MULVEX_COMPUTER_H_

#include <span>
#include <string>
#include <string_view>

#include "games/mulvex/cards.h"
#include "games/mulvex/rules.h"

namespace games::mulvex {

struct ComputerMove {
  Hand hand;          // the hand after the move
  std::string laid;   // the card laid (an eight with the suit it names), or
                      // empty: it passed
  bool drew = false;  // it took the first card of the deck
  bool lost = false;  // it had to draw from the used-up deck: the hand ends
                      // in the player's favour, its cards as they were
};

// Returns the computer's whole move from its hand, the top card and the
// cards left to draw, first to be drawn first. A full hand takes no card and
// passes where it would draw.
ComputerMove PlayComputerTurn(Hand hand, std::string_view top_card,
                              std::span<const std::string> deck_left);

enum class ComputerOutcome {
  kLaid,    // a card went on the pile: the player's turn
  kPassed,  // the drawn card did not help: the player's turn
  kWon,     // it laid its last card
  kLost,    // it had to draw from the used-up deck
};

// Plays the computer's move on the game's state; afterwards no side has drawn
// in the new turn.
ComputerOutcome TakeComputerTurn(MulvexState& state);

}  // namespace games::mulvex

#endif  // GAMES_MULVEX_COMPUTER_H_
