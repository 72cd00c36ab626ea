#include "games/mulvex/computer.h"

#include <algorithm>
#include <utility>

namespace games::mulvex {
namespace {

// Returns the first slot (from 1) whose card passes `fits`, or 0.
template <typename Fits>
int FirstSlot(const Hand& hand, Fits fits) {
  for (size_t i = 0; i < hand.size(); ++i) {
    if (fits(hand[i])) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Returns the slot of the card to lay by the three searches in order, with
// the card as it goes on the pile in `card`; 0 when nothing fits.
int ChooseCard(const Hand& hand, std::string_view top_card, std::string& card) {
  int slot = FirstSlot(hand, [&](const std::string& c) {
    return SuitOf(c) == SuitOf(top_card) && !IsEight(c);
  });
  // On an eight this finds the first eight, which keeps its own suit.
  if (slot == 0) {
    slot = FirstSlot(hand, [&](const std::string& c) {
      return RankOf(c) == RankOf(top_card);
    });
  }
  if (slot > 0) {
    card = hand[slot - 1];
    return slot;
  }
  slot = FirstSlot(hand, [](const std::string& c) { return IsEight(c); });
  if (slot == 0) return 0;
  card = hand[slot - 1];
  // It names the suit of its first other card; a last eight keeps its own.
  if (hand.size() > 1) card[2] = SuitOf(hand[slot == 1 ? 1 : 0]);
  return slot;
}

}  // namespace

ComputerMove PlayComputerTurn(Hand hand, std::string_view top_card,
                              std::span<const std::string> deck_left) {
  ComputerMove move;
  move.hand = std::move(hand);
  for (;;) {
    SortHandBySuit(move.hand);
    const int slot = ChooseCard(move.hand, top_card, move.laid);
    if (slot > 0) {
      RemoveSlot(move.hand, slot);
      return move;
    }
    if (move.drew) return move;
    if (deck_left.empty()) {
      move.lost = true;
      return move;
    }
    if (static_cast<int>(move.hand.size()) >= kHandSlots) return move;
    move.hand.push_back(deck_left.front());
    move.drew = true;
  }
}

ComputerOutcome TakeComputerTurn(MulvexState& state) {
  const int drawn = state.deck_pos - 1;
  const std::span<const std::string> deck_left(
      state.deck.begin() + std::clamp(drawn, 0, kDeckSize), state.deck.end());
  ComputerMove move = PlayComputerTurn(std::move(state.computer_hand),
                                       state.top_card, deck_left);
  state.computer_hand = std::move(move.hand);
  state.drew_this_turn = 0;
  if (move.drew) ++state.deck_pos;
  if (move.lost) return ComputerOutcome::kLost;
  if (move.laid.empty()) return ComputerOutcome::kPassed;
  state.top_card = std::move(move.laid);
  return state.computer_hand.empty() ? ComputerOutcome::kWon
                                     : ComputerOutcome::kLaid;
}

}  // namespace games::mulvex
