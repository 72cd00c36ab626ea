/*
 * Tests the card-code rules: numbering through the suits, values by rank, the laying test, the
 * suit sort and slot removal, and the shuffle, whose draws are scripted so that each redraw case
 * lands exactly.
 */
#include "games/mulvex/cards.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/random.h"

namespace games::mulvex {
namespace {

// The draw that makes the shuffle pick card r at once.
double DrawForCard(int r) { return (r - 1) / 100.0; }

TEST(MulvexCardsTest, CardNumbersRunThroughTheSuitsInTableOrder) {
  // The cases hit the first and last number of each suit, plus "10C" for the two-character rank.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, " AC"},  {8, " 8C"},  {10, "10C"}, {13, " KC"}, {14, " AD"},
      {26, " KD"}, {27, " AZ"}, {39, " KZ"}, {40, " AS"}, {52, " KS"},
  };
  for (const auto& [number, code] : cases) {
    EXPECT_EQ(CardName(number), code) << number;
  }
}

TEST(MulvexCardsTest, CardValuesGoByRankAlone) {
  // The two eights are worth 8 whatever their suit letter, and the three-blank code is worth 0.
  const std::vector<std::pair<std::string, int>> cases = {
      {" AZ", 15}, {" 2C", 2}, {"10S", 10}, {" JD", 11}, {" QC", 12},
      {" KS", 13}, {" 8C", 8}, {" 8Z", 8},  {"   ", 0},
  };
  for (const auto& [card, value] : cases) {
    EXPECT_EQ(CardValue(card), value) << card;
  }
  // 15 for the ace, 10 and 13 for the king make 38.
  EXPECT_EQ(CardPoints({" AC", "10D", " KZ"}), 38);
  EXPECT_EQ(CardPoints({}), 0);
}

TEST(MulvexCardsTest, ACardGoesOnTheTopCardByRankSuitOrAsAnEight) {
  struct Case {
    const char* card;
    const char* top;
    bool legal;
  };
  const std::vector<Case> cases = {
      {" 7D", " 7S", true},   // rank
      {" 2S", " 7S", true},   // suit
      {" KZ", " 7S", false},  // neither
      {" 8C", " 7S", true},   // an eight always
      {"10Z", "10C", true},   // a two-character rank
      {" 5Z", " 8Z", true},   // an eight on the pile that named hearts
      {" 5C", " 8Z", false},  // ...is not a club any more
      {" 8S", " 8Z", true},  {" AC", " 4C", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanLay(c.card, c.top), c.legal) << c.card << " on " << c.top;
  }
}

TEST(MulvexCardsTest, HandsSortBySuitLetterKeepingTheOrderWithinASuit) {
  Hand hand = {" 9Z", " KS", " 2C", " AZ", " 8D", " 5C", "10S"};
  SortHandBySuit(hand);
  // The letter S sorts before Z, and " KS" stays ahead of "10S" because it came first.
  EXPECT_EQ(hand, (Hand{" 2C", " 5C", " 8D", " KS", "10S", " 9Z", " AZ"}));
}

TEST(MulvexCardsTest, RemovingASlotMovesTheLastCardIntoIt) {
  Hand hand = {" 2C", " 5C", " 8D", " KS"};
  // Slot 2 takes the last card, " KS"; removing slot 3 afterwards, the last slot, simply drops it.
  RemoveSlot(hand, 2);
  EXPECT_EQ(hand, (Hand{" 2C", " KS", " 8D"}));
  RemoveSlot(hand, 3);
  EXPECT_EQ(hand, (Hand{" 2C", " KS"}));
}

TEST(MulvexShuffleTest, DrawsAgainAboveFiftyTwoAndForACardTaken) {
  // The trace: 0.99 gives 100 and is redrawn; 0.04 gives card 5 for place 1; the second 0.04 hits
  // a taken card and is redrawn; 0.515 rounds to card 52 for place 2; then cards 1 to 51 without 5
  // fill the rest, ending with card 51, " QS".
  std::vector<double> draws = {0.99,                            // 100: too high
                               DrawForCard(5), DrawForCard(5),  // taken
                               0.515};  // 52.5 rounds to 52
  for (int r = 1; r <= 51; ++r) {
    if (r != 5) draws.push_back(DrawForCard(r));
  }
  platform::ScriptedRandom random(draws);
  const Deck deck = BuildShuffledDeck(random);
  // The deck uses 54 scripted draws, and none may be left over.
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(deck[0], " 5C");
  EXPECT_EQ(deck[1], " KS");
  EXPECT_EQ(deck[2], " AC");
  EXPECT_EQ(deck[51], " QS");
}

TEST(MulvexShuffleTest, ATieRoundsToTheEvenCard) {
  // 0.125 gives 13.5 and 0.375 gives 38.5: cards 14 and 38.
  std::vector<double> draws = {0.125, 0.375};
  for (int r = 1; r <= 52; ++r) {
    // Cards 14 and 38 are skipped because they are already taken, so each of the 52 draws lands on
    // a free card.
    if (r != 14 && r != 38) draws.push_back(DrawForCard(r));
  }
  platform::ScriptedRandom random(draws);
  const Deck deck = BuildShuffledDeck(random);
  EXPECT_EQ(deck[0], CardName(14));
  EXPECT_EQ(deck[1], CardName(38));
}

TEST(MulvexShuffleTest, EveryCardIsDealtOnce) {
  // With a seeded source, only the contents are checked: 52 distinct codes, each card once, in any
  // order.
  platform::SeededRandom random(20261216);
  const Deck deck = BuildShuffledDeck(random);
  const std::set<std::string> distinct(deck.begin(), deck.end());
  EXPECT_EQ(distinct.size(), 52u);
  for (int n = 1; n <= kDeckSize; ++n)
    EXPECT_EQ(distinct.count(CardName(n)), 1u);
}

}  // namespace
}  // namespace games::mulvex
