/*
 * Implements the rules on a DunzeHand. StartHand resets the hand, shuffles the deck in place and
 * deals from it. The move functions then take cards from the top of the discard pile or from the
 * deck at next_draw. FinishMove marks a complete rack, rescores both hands and, after the
 * computer's move, tests whether the deck is used up. SettleHand picks a winner from the points
 * last scored and adds that winner's sequence bonus. The deck, next_draw and the pile are shared
 * by every move, so calls must follow the header's turn order.
 */
#include "games/dunze/rules.h"

#include <algorithm>
#include <utility>

#include "shell/random_draw.h"

namespace games::dunze {
namespace {

// Thirteen passes over the first fourteen positions make 182 draws per shuffle, which the tests
// script one by one.
constexpr int kShufflePasses = 13;
constexpr int kShuffledPositions = 14;
constexpr int kPointsPerCard = 5;
// A complete rack earns 75 rather than 10 x 5 = 50.
constexpr int kCompleteRackPoints = 75;

// The bonus a run of `length` cards earns, 0 below three.
int RunTier(int length) {
  // Tiers are tested from the top, so any run of six or more, up to a whole rack climbing by one,
  // gets 400.
  if (length >= 6) return 400;
  if (length == 5) return 200;
  if (length == 4) return 100;
  if (length == 3) return 50;
  return 0;
}

}  // namespace

Rack& RackOf(DunzeHand& hand, Side side) {
  return side == Side::kPlayer ? hand.player_rack : hand.computer_rack;
}

const Rack& RackOf(const DunzeHand& hand, Side side) {
  return side == Side::kPlayer ? hand.player_rack : hand.computer_rack;
}

void ShuffleDunzeDeck(DunzeHand& hand, platform::Random& random) {
  // The deck is reset to 1..60 before shuffling, so only the draws decide the order.
  for (int i = 0; i < kCardCount; ++i) hand.deck[i] = i + 1;
  for (int pass = 0; pass < kShufflePasses; ++pass) {
    for (int i = 0; i < kShuffledPositions; ++i) {
      // The position counts from 1, so one is taken off for the array index.
      const int position = shell::RandomInRange(random, kCardCount);
      // Swapping keeps each card exactly once, whatever the draws; for example, a first draw
      // naming 60 exchanges cards 1 and 60.
      std::swap(hand.deck[i], hand.deck[position - 1]);
    }
  }
}

void DealRacks(DunzeHand& hand) {
  for (int i = 0; i < kSlotCount; ++i) {
    // Positions 1-10 go to the computer and 11-20 to the player, slot by slot, so a deck in order
    // deals both racks in order.
    hand.computer_rack[i] = hand.deck[i];
    hand.player_rack[i] = hand.deck[kSlotCount + i];
  }
  hand.discard_pile.clear();
  // The reserve is 1 + 60 - 22 + 1 = 40: the turned-up card plus one for each of the 39 drawable
  // cards, each adding at most one card to the pile.
  hand.discard_pile.reserve(kDiscardCapacity);
  hand.discard_pile.push_back(hand.deck[2 * kSlotCount]);
  hand.next_draw = kFirstDraw;
}

void StartHand(DunzeHand& hand, platform::Random& random) {
  // Resets every field, including hand_over, deck_empty and both complete marks, before the new
  // shuffle.
  hand = DunzeHand{};
  ShuffleDunzeDeck(hand, random);
  DealRacks(hand);
  ScoreHands(hand);
}

bool IsInOrder(const Rack& rack) {
  // Each pair of neighbours is compared; equal neighbours would pass, but a shuffled deck holds
  // each card once.
  for (int i = 0; i + 1 < kSlotCount; ++i) {
    if (rack[i] > rack[i + 1]) return false;
  }
  return true;
}

int HandPoints(const Rack& rack) {
  // The run starts at slot 1 and grows while each card is not below the one before. For example,
  // 11, 12, 13, 14, 45, 16 stops at 16 with a run of 5, which gives 25.
  int run = 1;
  while (run < kSlotCount && rack[run - 1] <= rack[run]) ++run;
  // Only a run through all ten slots gets 75; nine in order still gives 45.
  return run == kSlotCount ? kCompleteRackPoints : kPointsPerCard * run;
}

int SequenceBonus(const Rack& rack) {
  // Only the longest run counts, so the best tier reached is the bonus.
  int best = 0;
  int length = 1;
  // Walks down from slot 10, growing the run while a card is exactly one above the card in the
  // slot below. A run that reaches slot 1 is scored after the loop.
  for (int i = kSlotCount - 1; i > 0; --i) {
    if (rack[i] == rack[i - 1] + 1) {
      ++length;
    } else {
      // A break closes the run. For example, 1, 2, 3, 7, 8, 9 closes two runs of three, each worth
      // 50, and the best stays 50.
      best = std::max(best, RunTier(length));
      length = 1;
    }
  }
  return std::max(best, RunTier(length));
}

// Needs a dealt hand: DealRacks leaves one card on the pile and no move removes one.
int DiscardTop(const DunzeHand& hand) { return hand.discard_pile.back(); }

void TakeDiscard(DunzeHand& hand, Side side, int slot) {
  // This is a swap, not a push: the slot's card becomes the new top and the pile keeps its size.
  std::swap(RackOf(hand, side)[slot - 1], hand.discard_pile.back());
}

int DrawCard(DunzeHand& hand) {
  // next_draw counts from 1, hence the - 1; it must be at most 60, which CheckDeckEmpty tests.
  hand.drawn_card = hand.deck[hand.next_draw - 1];
  ++hand.next_draw;
  return hand.drawn_card;
}

void KeepDrawnCard(DunzeHand& hand, Side side, int slot) {
  int& held = RackOf(hand, side)[slot - 1];
  // The slot's old card goes on the pile before the slot is overwritten.
  hand.discard_pile.push_back(held);
  held = hand.drawn_card;
}

void DiscardDrawnCard(DunzeHand& hand) {
  hand.discard_pile.push_back(hand.drawn_card);
}

bool CheckDeckEmpty(DunzeHand& hand) {
  // The mark is only ever set here; next_draw reaches 61 after the 39th draw.
  if (hand.next_draw > kCardCount) hand.deck_empty = true;
  return hand.deck_empty;
}

void ScoreHands(DunzeHand& hand) {
  hand.player_hand_points = HandPoints(hand.player_rack);
  hand.computer_hand_points = HandPoints(hand.computer_rack);
}

bool FinishMove(DunzeHand& hand, Side side) {
  // Binds to the moving side's own mark, so the other rack is not tested even if it is in order.
  bool& complete = side == Side::kPlayer ? hand.player_rack_complete
                                         : hand.computer_rack_complete;
  if (IsInOrder(RackOf(hand, side))) complete = true;
  ScoreHands(hand);
  // Only the computer's move tests the deck; the player's FinishMove leaves deck_empty as it was.
  if (side == Side::kComputer) CheckDeckEmpty(hand);
  // The mark may come from an earlier move; it is never cleared, so it still ends the hand.
  if (complete) hand.hand_over = true;
  return complete;
}

void EndHandByPoints(DunzeHand& hand) {
  hand.hand_over = true;
  ScoreHands(hand);
}

Settlement SettleHand(DunzeHand& hand) {
  Settlement result;
  // The winner is decided by the points last scored, so they must be scored before settling;
  // EndHandByPoints and FinishMove both score.
  if (hand.player_hand_points > hand.computer_hand_points) {
    result.winner = Winner::kPlayer;
    result.sequence_bonus = SequenceBonus(hand.player_rack);
    // The bonus joins the winner's hand points, so the reported points include it. For example, a
    // complete rack with a run of four gives 75 + 100 = 175.
    hand.player_hand_points += result.sequence_bonus;
  } else if (hand.computer_hand_points > hand.player_hand_points) {
    result.winner = Winner::kComputer;
    result.sequence_bonus = SequenceBonus(hand.computer_rack);
    hand.computer_hand_points += result.sequence_bonus;
  } else {
    // Equal points return the default: kDraw, no points and store false.
    return result;
  }
  // Both sides' points are reported whoever wins; the loser's carry no bonus.
  result.player_points = hand.player_hand_points;
  result.computer_points = hand.computer_hand_points;
  result.store = true;
  return result;
}

int QuitLoss(const DunzeHand& hand) {
  return hand.player_hand_points + hand.computer_hand_points;
}

Move ParseMove(std::string_view answer) {
  // Only exact upper-case strings match, so "t" and "\r" give kNone.
  if (answer == "T" || answer == "-") return Move::kTake;
  if (answer == "D" || answer == "+") return Move::kDraw;
  if (answer == "Q") return Move::kQuit;
  if (answer == "H") return Move::kHelp;
  if (answer == "S") return Move::kScores;
  return Move::kNone;
}

}  // namespace games::dunze
