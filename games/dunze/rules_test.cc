/*
 * Tests the rules on hands built directly. StandStillDraws scripts a shuffle that leaves the deck
 * in order, and Dealt sets the racks, the discard and the next draw on an ordered deck, then
 * scores the hand. The cases cover shuffling and dealing, hand points and the sequence bonus, each
 * move's effect on the racks and the pile, FinishMove's marks and deck test, settling, quitting
 * and reading moves. With the deck in order the drawn cards are predictable: the first draw is
 * card 22.
 */
#include "games/dunze/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "platform/random.h"

namespace games::dunze {
namespace {

// Ascending but not all by one: hand points 75, and the best run is 8, 9, 10, 11, worth 100.
constexpr Rack kInOrder = {3, 8, 9, 10, 11, 20, 21, 22, 40, 55};

// The draw that makes 1 + floor(60 x draw) come out as `position`.
double DrawFor(int position) { return (position - 0.5) / kCardCount; }

// The 182 draws of a shuffle that swaps every position with itself.
std::vector<double> StandStillDraws() {
  std::vector<double> draws;
  for (int pass = 0; pass < 13; ++pass) {
    // Draw i of each pass names position i, so each swap is with itself.
    for (int i = 1; i <= 14; ++i) draws.push_back(DrawFor(i));
  }
  return draws;
}

// A hand after the deal with these racks and this discard, the deck drawn
// from `next_draw`.
DunzeHand Dealt(const Rack& player, const Rack& computer, int discard,
                int next_draw = kFirstDraw) {
  DunzeHand hand;
  // The deck holds 1..60 in order, so a draw at position n returns card n.
  std::iota(hand.deck.begin(), hand.deck.end(), 1);
  hand.player_rack = player;
  hand.computer_rack = computer;
  hand.discard_pile = {discard};
  hand.next_draw = next_draw;
  ScoreHands(hand);
  return hand;
}

TEST(DunzeShuffleTest, ThirteenPassesSwapPositionsOneToFourteen) {
  std::vector<double> draws = StandStillDraws();
  // The first swap takes position 60, also from a draw of 1.0, which a faulty
  // source might give and which would name position 61.
  draws[0] = 1.0;
  platform::ScriptedRandom random(draws);
  DunzeHand hand;
  ShuffleDunzeDeck(hand, random);
  // All 182 draws are used, with none left over.
  EXPECT_EQ(random.remaining(), 0u);
  std::array<int, kCardCount> expected;
  std::iota(expected.begin(), expected.end(), 1);
  // Cards 1 and 60 change places; the other 181 swaps stand still.
  std::swap(expected[0], expected[59]);
  EXPECT_EQ(hand.deck, expected);
}

TEST(DunzeShuffleTest, SeededShufflesHoldEachCardOnce) {
  // For each of three seeds, whatever the draws, the swaps keep each card exactly once.
  for (uint64_t seed : {1u, 2u, 77u}) {
    SCOPED_TRACE(seed);
    platform::SeededRandom random(seed);
    DunzeHand hand;
    StartHand(hand, random);
    std::array<int, kCardCount> sorted = hand.deck;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kCardCount; ++i) EXPECT_EQ(sorted[i], i + 1);
  }
}

TEST(DunzeDealTest, RacksTheFirstTwentyAndTurnsUpTheTwentyFirst) {
  platform::ScriptedRandom random(StandStillDraws());
  DunzeHand hand;
  // Set beforehand to check that StartHand clears them.
  hand.hand_over = true;
  hand.deck_empty = true;
  hand.player_rack_complete = true;
  StartHand(hand, random);
  // With the stand-still draws the deck stays in order, so the racks get 1-10 and 11-20 and card
  // 21 is turned up.
  EXPECT_EQ(hand.computer_rack, (Rack{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(hand.player_rack, (Rack{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_EQ(hand.discard_pile, std::vector<int>{21});
  EXPECT_EQ(hand.next_draw, 22);
  EXPECT_FALSE(hand.hand_over);
  EXPECT_FALSE(hand.deck_empty);
  EXPECT_FALSE(hand.player_rack_complete);
  // Scored at once, though a rack dealt in order is not yet complete.
  EXPECT_EQ(hand.player_hand_points, 75);
  EXPECT_EQ(hand.computer_hand_points, 75);
}

// Hand points count the ascending run from slot 1; the bonus counts the
// longest run that climbs by exactly one from slot to slot.
TEST(DunzePointsTest, HandPointsAndSequenceBonusOfARack) {
  struct Case {
    const char* name;
    Rack rack;
    int points;
    int bonus;
  };
  // Two traces. "only slot 10 out": 2 up to 10 ascend for 9 slots, so 45, and they climb by one,
  // so 400. "runs out of order": 50 to 53 then 1 stops the run at 4, so 20; the run 1 to 5 beats
  // 50 to 53, so 200.
  const std::vector<Case> cases = {
      {"complete, best run 8-11", kInOrder, 75, 100},
      {"slot 1 above slot 2", {30, 8, 9, 10, 11, 20, 21, 22, 40, 55}, 5, 100},
      {"five then a fall", {1, 2, 3, 4, 60, 5, 6, 7, 8, 9}, 25, 200},
      {"only slot 10 out", {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}, 45, 400},
      {"falling by one", {1, 2, 30, 12, 11, 10, 40, 50, 55, 60}, 15, 0},
      {"falling rack", {60, 50, 40, 30, 20, 10, 9, 8, 7, 6}, 5, 0},
      {"pairs only", {1, 2, 5, 6, 9, 10, 13, 14, 17, 18}, 75, 0},
      {"two runs of three", {1, 2, 3, 7, 8, 9, 20, 30, 40, 50}, 75, 50},
      {"three in the top slots", {1, 5, 9, 13, 17, 21, 25, 58, 59, 60}, 75, 50},
      {"three at the bottom", {1, 2, 3, 13, 17, 21, 25, 28, 39, 60}, 75, 50},
      {"six", {1, 20, 21, 22, 23, 24, 25, 40, 50, 60}, 75, 400},
      {"ten", {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 75, 400},
      {"runs out of order", {50, 51, 52, 53, 1, 2, 3, 4, 5, 9}, 20, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HandPoints(c.rack), c.points);
    // Only a complete rack scores 75, so the points and IsInOrder agree in every case.
    EXPECT_EQ(IsInOrder(c.rack), c.points == 75);
    EXPECT_EQ(SequenceBonus(c.rack), c.bonus);
  }
}

TEST(DunzeMoveTest, TakingTheDiscardSwapsWithoutGrowingThePile) {
  DunzeHand hand = Dealt(kInOrder, kInOrder, 33);
  TakeDiscard(hand, Side::kPlayer, 4);
  // Slot 4 is element 3; its old card 10 becomes the only card on the pile.
  EXPECT_EQ(hand.player_rack[3], 33);
  EXPECT_EQ(hand.discard_pile, std::vector<int>{10});
  EXPECT_EQ(hand.next_draw, kFirstDraw);
  TakeDiscard(hand, Side::kComputer, 10);
  // The computer's slot 10 held 55; it swaps with the 10 on top, and 55 becomes the pile's top.
  EXPECT_EQ(hand.computer_rack[9], 10);
  EXPECT_EQ(DiscardTop(hand), 55);
}

TEST(DunzeMoveTest, DrawnCardIsKeptInASlotOrDiscarded) {
  DunzeHand hand = Dealt(kInOrder, kInOrder, 33);
  // Draws start at position 22 of the ordered deck, so the card is 22.
  EXPECT_EQ(DrawCard(hand), 22);
  KeepDrawnCard(hand, Side::kPlayer, 1);
  EXPECT_EQ(hand.player_rack[0], 22);
  // The slot's old card 3 goes on top of the pile, above 33.
  EXPECT_EQ(hand.discard_pile, (std::vector<int>{33, 3}));
  EXPECT_EQ(DrawCard(hand), 23);
  DiscardDrawnCard(hand);
  EXPECT_EQ(hand.discard_pile, (std::vector<int>{33, 3, 23}));
  EXPECT_EQ(hand.next_draw, 24);
}

TEST(DunzeMoveTest, ThirtyNineDrawsUseUpTheDeckAndFillThePile) {
  DunzeHand hand = Dealt(kInOrder, kInOrder, 33);
  // The 39 draws take positions 22 to 60, and each adds one card to the pile whether it is kept or
  // discarded, so the pile ends with 1 + 39 = 40.
  for (int draw = 1; draw <= 39; ++draw) {
    ASSERT_FALSE(CheckDeckEmpty(hand)) << draw;
    DrawCard(hand);
    if (draw % 2 == 0) {
      // Even draws are kept in slot 1 + draw % 10, which always lies from 1 to 10: by the player
      // on multiples of 3, otherwise by the computer.
      KeepDrawnCard(hand, draw % 3 == 0 ? Side::kPlayer : Side::kComputer,
                    1 + draw % kSlotCount);
    } else {
      DiscardDrawnCard(hand);
    }
  }
  // Only after the 39th draw does next_draw pass 60.
  EXPECT_TRUE(CheckDeckEmpty(hand));
  EXPECT_EQ(hand.next_draw, 61);
  EXPECT_EQ(hand.discard_pile.size(), 40u);
  EXPECT_EQ(hand.discard_pile.size(), static_cast<size_t>(kDiscardCapacity));
}

TEST(DunzeMoveTest, ARackIsTestedOnlyAfterItsOwnSidesMove) {
  const Rack unordered = {30, 8, 9, 10, 11, 20, 21, 22, 40, 55};
  // The player's slot 1 holds 30, above the 8 in slot 2, so the player's points are 5.
  DunzeHand hand = Dealt(unordered, kInOrder, 33);
  // The computer's rack was dealt in order: the player's move does not find
  // it.
  EXPECT_FALSE(FinishMove(hand, Side::kPlayer));
  EXPECT_FALSE(hand.computer_rack_complete);
  EXPECT_FALSE(hand.hand_over);
  // The computer's own move finds its rack in order, sets the mark and ends the hand.
  EXPECT_TRUE(FinishMove(hand, Side::kComputer));
  EXPECT_TRUE(hand.hand_over);
  EXPECT_EQ(hand.computer_hand_points, 75);
  EXPECT_EQ(hand.player_hand_points, 5);
}

TEST(DunzeMoveTest, TheComputersMoveTestsTheDeckThePlayersDoesNot) {
  // With next_draw at 61 the deck is used up but not yet marked.
  DunzeHand hand = Dealt(kInOrder, kInOrder, 33, 61);
  FinishMove(hand, Side::kPlayer);
  EXPECT_FALSE(hand.deck_empty);
  FinishMove(hand, Side::kComputer);
  EXPECT_TRUE(hand.deck_empty);
}

TEST(DunzeSettleTest, TheSideWithMorePointsWinsAndAddsItsBonus) {
  struct Case {
    const char* name;
    Rack player;
    Rack computer;
    Settlement expected;
    int shown_player;
    int shown_computer;
  };
  // Runs that the losing rack holds never count.
  const Rack five_then_run = {1, 2, 3, 4, 60, 5, 6, 7, 8, 9};   // 25, run 5
  const Rack three_then_run = {1, 2, 60, 3, 4, 5, 6, 7, 8, 9};  // 15, run 7
  // Traces. Player by a complete rack: 75 against 15, and the run 8-11 adds 100, making 175.
  // Computer by points: 25 against 15, and the run 5-9 of five cards adds 200, making 225. The
  // losing rack's run of seven never counts. The third computer rack stops at 60 for 25 points and
  // holds no neighbours climbing by one, so it adds no bonus.
  const std::vector<Case> cases = {
      {"player by a complete rack",
       kInOrder,
       three_then_run,
       {Winner::kPlayer, 100, 175, 15, true},
       175,
       15},
      {"computer by points",
       three_then_run,
       five_then_run,
       {Winner::kComputer, 200, 15, 225, true},
       15,
       225},
      {"computer without a bonus",
       three_then_run,
       {1, 3, 5, 7, 60, 9, 11, 13, 15, 17},
       {Winner::kComputer, 0, 15, 25, true},
       15,
       25},
      {"equal points", five_then_run, five_then_run, {}, 25, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DunzeHand hand = Dealt(c.player, c.computer, 33);
    // Ends the hand by points so the settling reads freshly scored points.
    EndHandByPoints(hand);
    const Settlement result = SettleHand(hand);
    EXPECT_EQ(result.winner, c.expected.winner);
    EXPECT_EQ(result.sequence_bonus, c.expected.sequence_bonus);
    EXPECT_EQ(result.player_points, c.expected.player_points);
    EXPECT_EQ(result.computer_points, c.expected.computer_points);
    EXPECT_EQ(result.store, c.expected.store);
    EXPECT_EQ(hand.player_hand_points, c.shown_player);
    EXPECT_EQ(hand.computer_hand_points, c.shown_computer);
  }
}

TEST(DunzeSettleTest, QuitCostsBothHandsPoints) {
  DunzeHand hand = Dealt({1, 2, 3, 4, 60, 5, 6, 7, 8, 9},
                         {1, 2, 3, 4, 5, 6, 7, 60, 8, 9}, 33);
  EXPECT_EQ(hand.player_hand_points, 25);
  // The computer's rack ascends for eight slots up to 60, so 40; with the player's 25 the loss is
  // 65.
  EXPECT_EQ(hand.computer_hand_points, 40);
  EXPECT_EQ(QuitLoss(hand), 65);
  // QuitLoss reads the stored points, not the racks, so changing them changes the loss.
  hand.player_hand_points = 20;
  hand.computer_hand_points = 35;
  EXPECT_EQ(QuitLoss(hand), 55);
}

TEST(DunzeMoveTest, AnswersAtTheMovePrompt) {
  const std::vector<std::pair<std::string, Move>> cases = {
      {"T", Move::kTake},   {"-", Move::kTake}, {"D", Move::kDraw},
      {"+", Move::kDraw},   {"Q", Move::kQuit}, {"H", Move::kHelp},
      {"S", Move::kScores}, {"", Move::kNone},  {"\r", Move::kNone},
      {"5", Move::kNone},   {"X", Move::kNone}, {"t", Move::kNone},
  };
  for (const auto& [answer, move] : cases) {
    SCOPED_TRACE(answer);
    EXPECT_EQ(ParseMove(answer), move);
  }
}

}  // namespace
}  // namespace games::dunze
