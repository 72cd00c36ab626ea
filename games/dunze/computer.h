// The computer player of Dunze: it judges one card at a time (the top of the
// discard pile, then a card it draws) against its own rack alone, keeping a
// card that completes the rack or that belongs in a slot whose present card
// does not. Its choices follow from the rack and the card: no chance, no
// look at the player's rack or the points.
#ifndef GAMES_DUNZE_COMPUTER_H_
#define GAMES_DUNZE_COMPUTER_H_

#include "games/dunze/rules.h"

namespace games::dunze {

// The card values the computer wants in a slot; neighbouring slots share
// their end value.
struct SlotZone {
  int low = 0;
  int high = 0;
  bool Holds(int card) const { return card >= low && card <= high; }
};

// Returns the zone of slot 1 to 10: 6k - 5 to 6k + 1, and 55 to 60 for
// slot 10.
SlotZone ZoneOfSlot(int slot);

// The judgement of one card: take it into `slot`, or decline it.
struct Decision {
  bool takes = false;
  int slot = 0;  // 1 to 10 when `takes`
};

// Judges a card against the computer's rack, the tests in order: the lowest
// slot where the card makes the whole rack ascend; else the first slot whose
// zone holds the card while its present card lies outside that zone (a
// shared end value tries the lower slot first); else decline.
Decision ComputerDecide(const Rack& rack, int card);

// What the computer did on its turn; only the new top of the discard pile
// shows it to the player.
enum class ComputerMove {
  kTookDiscard,     // a slot's card went on the pile for the discard
  kKeptDrawn,       // drew a card and swapped it for a slot's card
  kDiscardedDrawn,  // drew a card and put it on the pile
  kPassed,          // declined the discard with the deck used up
};

// Plays the computer's turn: the discard when it wants it, else a draw while
// the deck lasts. The deck is tested before and after the draw.
ComputerMove ComputerTurn(DunzeHand& hand);

}  // namespace games::dunze

#endif  // GAMES_DUNZE_COMPUTER_H_
