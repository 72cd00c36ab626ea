/*
 * Tests the computer player on hand-built racks, on single turns and on whole seeded hands. The
 * table cases are traced by hand through ComputerDecide's completion pass and then its zone pass.
 * The turn tests build hands with ComputerToMove, whose deck is in order. The seeded test plays
 * the player's side through the rule functions and checks after each round that no card is lost or
 * doubled.
 */
#include "games/dunze/computer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/random.h"

namespace games::dunze {
namespace {

// A computer's rack out of order whose slots 7 and 8 hold each other's
// zone cards: every other slot holds a card of its own zone.
constexpr Rack kSwapped = {4, 10, 16, 22, 28, 34, 45, 40, 52, 57};

// Slot 10's high end is kCardCount, so this table also fixes kCardCount at 60.
TEST(DunzeComputerTest, SlotZonesShareTheirEndValues) {
  const std::vector<SlotZone> expected = {
      {1, 7},   {7, 13},  {13, 19}, {19, 25}, {25, 31},
      {31, 37}, {37, 43}, {43, 49}, {49, 55}, {55, 60}};
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(ZoneOfSlot(slot).low, expected[slot - 1].low);
    EXPECT_EQ(ZoneOfSlot(slot).high, expected[slot - 1].high);
  }
}

TEST(DunzeComputerTest, JudgesACardByCompletionThenByZone) {
  struct Case {
    const char* name;
    Rack rack;
    int card;
    Decision expected;
  };
  // In the second case, 19 lies in slot 3's zone over a 12. Yet in slot 4 it gives 1, 5, 12, 19,
  // 20, ... in order, so the completion pass answers slot 4 before the zone pass is tried.
  const std::vector<Case> cases = {
      {"completes in slot 5",
       {2, 9, 15, 20, 45, 33, 40, 47, 50, 58},
       29,
       {true, 5}},
      {"completion before the zone of slot 3",
       {1, 5, 12, 45, 20, 26, 32, 38, 44, 56},
       19,
       {true, 4}},
      {"completes whatever the slot holds",
       {4, 10, 16, 22, 28, 34, 40, 46, 52, 50},
       48,
       {true, 9}},
      {"a rack in order: the lowest slot that keeps it so",
       {1, 5, 12, 20, 26, 32, 38, 44, 50, 56},
       31,
       {true, 5}},
      {"13 for slot 2 holding 30",
       {1, 30, 40, 20, 25, 33, 38, 45, 50, 56},
       13,
       {true, 2}},
      {"13 for slot 3 when slot 2 holds 10",
       {1, 10, 30, 20, 25, 33, 38, 45, 41, 56},
       13,
       {true, 3}},
      {"13 declined when slots 2 and 3 hold their zones",
       {1, 10, 15, 40, 25, 33, 38, 45, 41, 56},
       13,
       {}},
      {"60 for slot 10",
       {1, 7, 13, 19, 25, 31, 37, 45, 41, 40},
       60,
       {true, 10}},
      {"60 not for slot 9", {20, 7, 13, 19, 25, 31, 37, 43, 5, 58}, 60, {}},
      {"1 for slot 1", {20, 7, 13, 19, 25, 31, 37, 45, 41, 56}, 1, {true, 1}},
      {"1 not for slot 2", {5, 30, 13, 19, 25, 31, 37, 45, 41, 56}, 1, {}},
      {"shared 55 tries slot 9 first",
       {4, 10, 16, 22, 28, 34, 45, 40, 60, 56},
       55,
       {true, 9}},
      {"shared 55 then slot 10",
       {4, 10, 16, 22, 28, 34, 45, 40, 52, 30},
       55,
       {true, 10}},
      {"shared 55 declined", kSwapped, 55, {}},
      {"every slot of its zones holds a zone card", kSwapped, 7, {}},
      {"a zone slot holding the other's card", kSwapped, 38, {true, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Decision decision = ComputerDecide(c.rack, c.card);
    EXPECT_EQ(decision.takes, c.expected.takes);
    EXPECT_EQ(decision.slot, c.expected.slot);
  }
}

// A hand in the computer's turn: its rack, the discard on top of an older
// card, and the deck in order from `next_draw`.
DunzeHand ComputerToMove(const Rack& rack, int discard, int next_draw) {
  DunzeHand hand;
  // Card n sits at position n, so a draw at next_draw gives the card next_draw itself.
  std::iota(hand.deck.begin(), hand.deck.end(), 1);
  hand.computer_rack = rack;
  hand.player_rack = {60, 59, 58, 57, 2, 3, 5, 6, 8, 9};
  hand.discard_pile = {11, discard};
  hand.next_draw = next_draw;
  return hand;
}

TEST(DunzeComputerTest, TakesAWantedDiscardAndShowsItsOldCard) {
  DunzeHand hand =
      ComputerToMove({1, 30, 13, 19, 25, 31, 37, 43, 49, 55}, 8, kFirstDraw);
  // The 8 in slot 2 makes 1, 8, 13, ... ascend, so the 30 it replaces goes on the pile and nothing
  // is drawn.
  EXPECT_EQ(ComputerTurn(hand), ComputerMove::kTookDiscard);
  EXPECT_EQ(hand.computer_rack[1], 8);
  EXPECT_EQ(hand.discard_pile, (std::vector<int>{11, 30}));
  EXPECT_EQ(hand.next_draw, kFirstDraw);
}

TEST(DunzeComputerTest, DrawsWhenItDeclinesTheDiscard) {
  struct Case {
    const char* name;
    int next_draw;
    ComputerMove move;
    std::vector<int> pile;
    int slot_2;
  };
  // The deck is in order: card 9 is wanted in slot 2; card 27 belongs in
  // slot 5, which holds 25 already.
  const Rack rack = {1, 30, 13, 19, 25, 31, 37, 43, 49, 55};
  // The 60 is declined because slot 10 holds a zone card and slot 9's zone stops at 55. It stays
  // under whatever the turn adds: a kept 9 sends slot 2's 30 to the pile, while a declined 27 goes
  // there itself.
  const std::vector<Case> cases = {
      {"keeps", 9, ComputerMove::kKeptDrawn, {11, 60, 30}, 9},
      {"discards", 27, ComputerMove::kDiscardedDrawn, {11, 60, 27}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DunzeHand hand = ComputerToMove(rack, 60, c.next_draw);
    hand.computer_rack[9] = 58;  // 60 would complete the rack in slot 10
    EXPECT_EQ(ComputerTurn(hand), c.move);
    EXPECT_EQ(hand.discard_pile, c.pile);
    EXPECT_EQ(hand.computer_rack[1], c.slot_2);
    EXPECT_EQ(hand.next_draw, c.next_draw + 1);
    EXPECT_FALSE(hand.deck_empty);
  }
}

TEST(DunzeComputerTest, DrawingTheLastCardUsesUpTheDeck) {
  // The 33 falls in slot 6's zone, whose 34 already belongs, so card 60, the last, is drawn. The
  // second deck test marks the deck used up, and the 60 is discarded since slot 10 holds 57.
  DunzeHand hand = ComputerToMove(kSwapped, 33, kCardCount);
  EXPECT_EQ(ComputerTurn(hand), ComputerMove::kDiscardedDrawn);
  EXPECT_TRUE(hand.deck_empty);
  EXPECT_EQ(DiscardTop(hand), 60);
}

TEST(DunzeComputerTest, WithTheDeckUsedUpADeclinedDiscardChangesNothing) {
  // With next_draw past kCardCount, the first deck test already finds the deck used up.
  DunzeHand hand = ComputerToMove(kSwapped, 33, kCardCount + 1);
  const DunzeHand before = hand;
  EXPECT_EQ(ComputerTurn(hand), ComputerMove::kPassed);
  EXPECT_TRUE(hand.deck_empty);
  EXPECT_EQ(hand.computer_rack, before.computer_rack);
  EXPECT_EQ(hand.discard_pile, before.discard_pile);
  EXPECT_EQ(hand.next_draw, before.next_draw);
  // It still takes a discard it wants.
  hand.discard_pile.push_back(38);
  // The 38 fits slot 7, whose 45 lies outside that slot's zone.
  EXPECT_EQ(ComputerTurn(hand), ComputerMove::kTookDiscard);
}

// Whole hands as the turn loop plays them, the player taking every discard
// into slot 1 or drawing and discarding: every card stays once in the racks,
// the pile or the undrawn deck, and every hand ends.
TEST(DunzeComputerTest, SeededHandsKeepEveryCardAndEnd) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    platform::SeededRandom random(seed);
    DunzeHand hand;
    StartHand(hand, random);
    int turns = 0;
    bool by_points = false;
    while (!hand.hand_over) {
      // Bounds the rounds, so a hand that never ends fails instead of hanging.
      ASSERT_LT(++turns, 200);
      // Tested before the move is chosen, so the player never draws from a used-up deck.
      CheckDeckEmpty(hand);
      if (hand.deck_empty) {
        if (turns % 5 == 0) {
          EndHandByPoints(hand);
          by_points = true;
          break;
        }
        TakeDiscard(hand, Side::kPlayer, 1 + turns % kSlotCount);
      } else if (turns % 3 == 0) {
        TakeDiscard(hand, Side::kPlayer, 1 + turns % kSlotCount);
      } else {
        DrawCard(hand);
        if (turns % 2 == 0) {
          KeepDrawnCard(hand, Side::kPlayer, 1 + turns % kSlotCount);
        } else {
          DiscardDrawnCard(hand);
        }
      }
      // Either side's FinishMove may end the hand, which stops the loop before the other side
      // moves.
      if (FinishMove(hand, Side::kPlayer)) break;
      ComputerTurn(hand);
      if (FinishMove(hand, Side::kComputer)) break;

      std::vector<int> cards(hand.discard_pile);
      cards.insert(cards.end(), hand.player_rack.begin(),
                   hand.player_rack.end());
      cards.insert(cards.end(), hand.computer_rack.begin(),
                   hand.computer_rack.end());
      // The undrawn deck runs from next_draw to kCardCount. With the pile and both racks, it must
      // make up exactly 1 to kCardCount.
      for (int position = hand.next_draw; position <= kCardCount; ++position) {
        cards.push_back(hand.deck[position - 1]);
      }
      std::sort(cards.begin(), cards.end());
      std::vector<int> all(kCardCount);
      std::iota(all.begin(), all.end(), 1);
      ASSERT_EQ(cards, all);
      ASSERT_LE(hand.discard_pile.size(),
                static_cast<size_t>(kDiscardCapacity));
    }
    EXPECT_TRUE(hand.hand_over);
    // A hand ended by points must leave both racks incomplete, and any other ending needs a
    // complete rack.
    EXPECT_NE(hand.player_rack_complete || hand.computer_rack_complete,
              by_points);
  }
}

}  // namespace
}  // namespace games::dunze
