// Decks for the solitaire's tests: the draws that make the shuffle deal a
// chosen order, and an order that a player clears column by column.
#ifndef GAMES_PLINDROW_TEST_DECKS_H_
#define GAMES_PLINDROW_TEST_DECKS_H_

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "games/plindrow/rules.h"

namespace games::plindrow::test_decks {

using DeckOrder = std::array<std::string_view, kDeckSize>;

// The draws of a shuffle that leaves every card where it is.
inline std::vector<double> KeepOrderDraws() {
  return std::vector<double>(2 * kDeckSize, 0.999999);
}

// The 104 draws with which the shuffle turns the stored order into `target`:
// the first pass leaves every card in place, and the second pass is undone
// from its last swap back to its first.
inline std::vector<double> DrawsFor(DeckOrder target) {
  std::vector<double> draws(kDeckSize, 0.999999);
  std::vector<double> second(kDeckSize);
  for (int i = kDeckSize; i >= 1; --i) {
    // Swap i put the card stored at position i (untouched before it) at j.
    const auto at =
        std::find(target.begin(), target.end(), kCardDataBlock[i - 1]);
    const int j = static_cast<int>(at - target.begin()) + 1;
    second[i - 1] = (j - 0.5) / i;
    std::swap(target[i - 1], target[j - 1]);
  }
  draws.insert(draws.end(), second.begin(), second.end());
  return draws;
}

// An order a player clears by taking each column whole, from the lowest card
// up, after a fresh stock card: columns 1 to 4 hold 2 to 6 (from the lowest
// up), columns 5 to 7 hold 8 to Q; the stock turns four Aces, four 7s, the
// other 8 to Q and the four Kings. Columns 1 to 4 each follow an Ace (the
// first stock card, then one Draw each), 5 to 7 a 7; the table is clear
// after the seventh stock card with 230 points.
inline DeckOrder ClearingDeck() {
  constexpr std::string_view kLowChain = "23456";
  constexpr std::string_view kHighChain = "89TJQ";
  constexpr std::string_view kStock = "AAAA777789TJQKKKK";
  std::array<int, 14> used{};  // suits handed out per value
  auto take = [&](char rank) {
    const int value = CardValue(std::string_view(&rank, 1));
    return kCardDataBlock[13 * used[value]++ + value - 1];
  };
  DeckOrder order;
  for (int column = 1; column <= kColumnCount; ++column) {
    const std::string_view chain = column <= 4 ? kLowChain : kHighChain;
    for (int k = 0; k < kColumnDepth; ++k) {
      order[DeckPosition(column, kColumnDepth - k) - 1] = take(chain[k]);
    }
  }
  for (size_t i = 0; i < kStock.size(); ++i) {
    order[kTableauSize + i] = take(kStock[i]);
  }
  return order;
}

}  // namespace games::plindrow::test_decks

#endif  // GAMES_PLINDROW_TEST_DECKS_H_
