// Scripted hands of Mulvex for the tests: the draws that deal a chosen deck
// and the clicks on the cards of the player's hand.
#ifndef GAMES_MULVEX_TEST_HANDS_H_
#define GAMES_MULVEX_TEST_HANDS_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/mulvex/cards.h"
#include "games/mulvex/screen_items.h"
#include "platform/scripted_terminal.h"

namespace games::mulvex {

// Appends the 52 draws that shuffle the deck into this order.
inline void AddDeck(std::vector<double>& draws,
                    const std::vector<std::string>& deck) {
  ASSERT_EQ(deck.size(), 52u);
  for (const std::string& card : deck) {
    int number = 1;
    while (number <= kDeckSize && CardName(number) != card) ++number;
    ASSERT_LE(number, kDeckSize) << card;
    draws.push_back((number - 1) / 100.0);
  }
}

// Clicks the middle of the card in a hand slot.
inline void ClickCard(platform::ScriptedTerminal& script, int slot) {
  const CardPlace place = HandPlace(slot);
  script.Click(place.row + 2, place.col + 2);
}

// A hand the player wins by 14 points: the pile starts with the jack of
// diamonds; the player lays the five of diamonds first, later an eight that
// names hearts, draws once, and lays the last card.
inline std::vector<std::string> WinningDeck() {
  return {" KZ", " 7Z", " 5D", " 3C", " 8C", " 2S", " 7C", " 3Z", " 6S",
          "10S", " 5Z", " QC", " 9D", " 2C", " QZ", " AD", " JD", "10D",
          " JC", " KS", " JZ", " AS", "10C", "10Z", " 6Z", " 8S", " 2D",
          " 9Z", " 5C", " 4C", " 8Z", " 9C", " 3D", " 9S", " 4D", " JS",
          " 6D", " KD", " 8D", " 3S", " QS", " 6C", " 4S", " 5S", " QD",
          " 4Z", " AZ", " 7S", " 2Z", " AC", " KC", " 7D"};
}

}  // namespace games::mulvex

#endif  // GAMES_MULVEX_TEST_HANDS_H_
