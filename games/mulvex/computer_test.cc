/*
 * Tests the computer player: the order in which it picks from its sorted hand, the single draw,
 * the stop on a used-up deck or a full hand, and how TakeComputerTurn writes the move into a
 * MulvexState, moving deck_pos and clearing drew_this_turn.
 */
#include "games/mulvex/computer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace games::mulvex {
namespace {

TEST(MulvexComputerTest, LaysByItsOrderOfPreference) {
  // Each case gives the hand before sorting, the top card, the card expected on the pile, and the
  // hand expected afterwards.
  struct Case {
    const char* name;
    Hand hand;
    std::string top;
    std::string laid;
    Hand left;
  };
  // In the eight cases, the sorted hand " 8C", " 3D", " KZ" has no spade and no seven, so the
  // eight in slot 1 names slot 2's D, and " KZ" moves into slot 1; for " 2C", " 8D", " 8S", the
  // suit search skips the eights, the first eight names slot 1's C, and " 8S" fills slot 2.
  const std::vector<Case> cases = {
      {"suit before rank and eight",
       {" 8C", " 7D", " 2S"},
       " 7S",
       " 2S",
       {" 8C", " 7D"}},
      {"rank before eight",
       {" 8C", " 7D", " KZ"},
       " 7S",
       " 7D",
       {" 8C", " KZ"}},
      {"an eight names the suit of slot 2",
       {" 8C", " 3D", " KZ"},
       " 7S",
       " 8D",
       {" KZ", " 3D"}},
      {"an eight names the suit of slot 1",
       {" 2C", " 8D", " 4Z"},
       " 7S",
       " 8C",
       {" 2C", " 4Z"}},
      {"the named suit before an eight", {" 5Z", " 8S"}, " 8Z", " 5Z", {" 8S"}},
      {"on an eight the first eight, keeping its suit",
       {" 8S", " 2C"},
       " 8Z",
       " 8S",
       {" 2C"}},
      {"sorted first: clubs before spades",
       {" 4S", " 4C"},
       " 4D",
       " 4C",
       {" 4S"}},
      {"the lowest slot of the sorted hand",
       {" 9Z", " 3S", " 5D", " 6S"},
       " 6D",
       " 5D",
       {" 9Z", " 3S", " 6S"}},
      {"an eight of the top suit is laid as an eight",
       {" 8S", " 8D", " 2C"},
       " 7S",
       " 8C",
       {" 2C", " 8S"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A one-card deck would allow a draw, but every case lays from the hand, so drew stays false.
    const std::vector<std::string> deck = {" KD"};
    const ComputerMove move = PlayComputerTurn(c.hand, c.top, deck);
    EXPECT_EQ(move.laid, c.laid);
    EXPECT_EQ(move.hand, c.left);
    EXPECT_FALSE(move.drew);
    EXPECT_FALSE(move.lost);
  }
}

TEST(MulvexComputerTest, DrawsOneCardAndLaysItOrPasses) {
  const std::vector<std::string> deck = {" 3S", " 4D"};
  // The drawn three of spades fits; it is sorted in before the searches.
  ComputerMove move = PlayComputerTurn({" 2C", " KZ"}, " 9S", deck);
  EXPECT_TRUE(move.drew);
  EXPECT_EQ(move.laid, " 3S");
  EXPECT_EQ(move.hand, (Hand{" 2C", " KZ"}));

  // Drawn as an eight, it names the suit of the first card.
  const std::vector<std::string> eight = {" 8D"};
  // Sorted, the hand is " 2C", " 8D", " KZ"; the eight in slot 2 names slot 1's clubs.
  move = PlayComputerTurn({" KZ", " 2C"}, " 9S", eight);
  EXPECT_EQ(move.laid, " 8C");

  // The drawn four of diamonds does not help: one more card, no lay.
  const std::vector<std::string> rest(deck.begin() + 1, deck.end());
  // The drawn " 4D" is sorted into the middle; it fits nothing, and as the computer has already
  // drawn, it passes with laid empty.
  move = PlayComputerTurn({" 2C", " KZ"}, " 9S", rest);
  EXPECT_TRUE(move.drew);
  EXPECT_EQ(move.laid, "");
  EXPECT_EQ(move.hand, (Hand{" 2C", " 4D", " KZ"}));
  EXPECT_FALSE(move.lost);
}

TEST(MulvexComputerTest, AUsedUpDeckOrAFullHandStopsTheDraw) {
  // With an empty deck, the move is lost without a draw, but the hand has still been sorted.
  ComputerMove move = PlayComputerTurn({" KZ", " 2C"}, " 9S", {});
  EXPECT_TRUE(move.lost);
  EXPECT_FALSE(move.drew);
  EXPECT_EQ(move.hand, (Hand{" 2C", " KZ"}));

  // The full hand holds kHandSlots cards, 26 here, so on " 7D" it neither draws nor loses; it only
  // passes.
  const Hand full(kHandSlots, " 2C");
  const std::vector<std::string> deck = {" 9S"};
  move = PlayComputerTurn(full, " 7D", deck);
  EXPECT_FALSE(move.lost);
  EXPECT_FALSE(move.drew);
  EXPECT_EQ(move.laid, "");
  EXPECT_EQ(move.hand.size(), 26u);
}

TEST(MulvexComputerTest, ALastEightKeepsItsOwnSuit) {
  // With no other card to name a suit from, the lone eight keeps its own Z.
  const ComputerMove move = PlayComputerTurn({" 8Z"}, " 7S", {});
  EXPECT_EQ(move.laid, " 8Z");
  EXPECT_TRUE(move.hand.empty());
}

// A state after the deal with the computer holding `hand`.
MulvexState ComputerToMove(Hand hand, std::string top, int deck_pos = 18) {
  // The deck is in card-number order, so deck[n - 1] is CardName(n); a deck_pos of 18 means 17
  // cards are gone and card 18 is drawn next.
  MulvexState state;
  for (int n = 1; n <= kDeckSize; ++n) state.deck[n - 1] = CardName(n);
  state.deck_pos = deck_pos;
  state.player_hand = {" 2C"};
  state.computer_hand = std::move(hand);
  state.top_card = std::move(top);
  return state;
}

TEST(MulvexComputerTurnTest, TheMoveIsPlayedOnTheState) {
  // On a three of clubs, deck_pos 18 draws card 18, " 5D", and moves to 19; deck_pos 52 leaves
  // only " KS" to draw, which ends at 53; deck_pos 53 leaves nothing, so the outcome is kLost and
  // deck_pos stays put.
  struct Case {
    const char* name;
    Hand hand;
    std::string top;
    int deck_pos;
    ComputerOutcome outcome;
    std::string top_after;
    size_t count_after;
    int deck_pos_after;
  };
  // Card 18 of the ordered deck is the five of diamonds, 52 the king of
  // spades.
  const std::vector<Case> cases = {
      {"lays", {" 3C", " 9Z"}, " 9S", 18, ComputerOutcome::kLaid, " 9Z", 1, 18},
      {"draws and lays",
       {" 3C"},
       " 9D",
       18,
       ComputerOutcome::kLaid,
       " 5D",
       1,
       19},
      {"draws and passes",
       {" 3C"},
       " 9Z",
       18,
       ComputerOutcome::kPassed,
       " 9Z",
       2,
       19},
      {"the last card of the deck",
       {" 3C"},
       " 9S",
       52,
       ComputerOutcome::kLaid,
       " KS",
       1,
       53},
      {"the used-up deck",
       {" 3C", " AZ"},
       " 9S",
       53,
       ComputerOutcome::kLost,
       " 9S",
       2,
       53},
      {"its last card",
       {" 3S"},
       " 9S",
       18,
       ComputerOutcome::kWon,
       " 3S",
       0,
       18},
      {"its last card an eight",
       {" 8C"},
       " 9S",
       18,
       ComputerOutcome::kWon,
       " 8C",
       0,
       18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MulvexState state = ComputerToMove(c.hand, c.top, c.deck_pos);
    // Setting drew_this_turn first shows that the turn resets it to 0.
    state.drew_this_turn = 1;
    EXPECT_EQ(TakeComputerTurn(state), c.outcome);
    EXPECT_EQ(state.top_card, c.top_after);
    EXPECT_EQ(state.computer_hand.size(), c.count_after);
    EXPECT_EQ(state.deck_pos, c.deck_pos_after);
    EXPECT_EQ(state.drew_this_turn, 0);
    // The computer's move never touches the player's hand.
    EXPECT_EQ(state.player_hand, (Hand{" 2C"}));
  }
}

TEST(MulvexComputerTurnTest, AHandLostToTheUsedUpDeckScoresItsCardsAsHeld) {
  MulvexState state = ComputerToMove({" KZ", " AC", "10D"}, " 9S", 53);
  ASSERT_EQ(TakeComputerTurn(state), ComputerOutcome::kLost);
  // The 38 is 13 + 15 + 10 from the computer's three cards, unchanged by the lost move; the
  // player's two of clubs is not counted.
  EXPECT_EQ(LoserCardPoints(state, Side::kPlayer), 38);
}

}  // namespace
}  // namespace games::mulvex
