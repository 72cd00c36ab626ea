/*
 * Judges a card in two passes over the computer's rack and plays its turn through the hand's rule
 * functions: the discard is judged first, and only a declined discard leads to a draw, which is
 * judged the same way.
 */
#include "games/dunze/computer.h"

namespace games::dunze {

SlotZone ZoneOfSlot(int slot) {
  if (slot == kSlotCount) return {55, kCardCount};
  // Slot 3, for instance, gives 13 to 19.
  return {6 * slot - 5, 6 * slot + 1};
}

Decision ComputerDecide(const Rack& rack, int card) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // Each trial works on a copy, so the caller's rack is untouched.
    Rack trial = rack;
    trial[slot - 1] = card;
    if (IsInOrder(trial)) return {true, slot};
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const SlotZone zone = ZoneOfSlot(slot);
    if (zone.Holds(card) && !zone.Holds(rack[slot - 1])) return {true, slot};
  }
  return {};
}

ComputerMove ComputerTurn(DunzeHand& hand) {
  const Decision on_discard =
      ComputerDecide(hand.computer_rack, DiscardTop(hand));
  if (on_discard.takes) {
    TakeDiscard(hand, Side::kComputer, on_discard.slot);
    return ComputerMove::kTookDiscard;
  }
  if (CheckDeckEmpty(hand)) return ComputerMove::kPassed;
  DrawCard(hand);
  CheckDeckEmpty(hand);
  const Decision on_drawn = ComputerDecide(hand.computer_rack, hand.drawn_card);
  if (on_drawn.takes) {
    KeepDrawnCard(hand, Side::kComputer, on_drawn.slot);
    return ComputerMove::kKeptDrawn;
  }
  DiscardDrawnCard(hand);
  return ComputerMove::kDiscardedDrawn;
}

}  // namespace games::dunze
