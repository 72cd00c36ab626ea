/*
 * Implements the rules on three-character card codes: naming a card number, reading a code's rank
 * and suit, scoring, the laying test, sorting a hand and removing a slot, and the shuffle that
 * builds a deck from card numbers.
 */
#include "games/mulvex/cards.h"

#include <algorithm>
#include <cmath>

namespace games::mulvex {

std::string CardName(int card_number) {
  const int index = card_number - 1;
  const std::string_view rank = kRankNames[index % kRankCount];
  // A one-character rank gets one leading blank and "10" gets none, so every code has three
  // characters; for example, number 10 gives index 9, rank "10" and suit index 0, which makes
  // "10C".
  std::string card(2 - rank.size(), ' ');
  card += rank;
  card += kSuitLetters[index / kRankCount];
  return card;
}

std::string_view RankOf(std::string_view card) { return card.substr(0, 2); }

char SuitOf(std::string_view card) { return card.size() > 2 ? card[2] : ' '; }

bool IsEight(std::string_view card) {
  return card.size() > 1 && card[1] == '8';
}

int CardValue(std::string_view card) {
  std::string_view rank = RankOf(card);
  while (!rank.empty() && rank.front() == ' ') rank.remove_prefix(1);
  for (int r = 0; r < kRankCount; ++r) {
    if (kRankNames[r] == rank) return kRankValues[r];
  }
  return 0;
}

int CardPoints(const Hand& hand) {
  int points = 0;
  for (const std::string& card : hand) points += CardValue(card);
  return points;
}

bool CanLay(std::string_view card, std::string_view top_card) {
  // An eight on the pile holds its named suit in character 3, so any other card must match that
  // suit and not the eight's own.
  return IsEight(card) || RankOf(card) == RankOf(top_card) ||
         SuitOf(card) == SuitOf(top_card);
}

void SortHandBySuit(Hand& hand) {
  std::stable_sort(hand.begin(), hand.end(),
                   [](const std::string& a, const std::string& b) {
                     // The suit letters compare as chars, so the order is C, D, S, Z, and
                     // stable_sort keeps cards of one suit in their order.
                     return SuitOf(a) < SuitOf(b);
                   });
}

void RemoveSlot(Hand& hand, int slot) {
  // The slot is counted from 1 and must be in range on a non-empty hand; removing the last slot
  // copies that card onto itself and then pops it.
  hand[slot - 1] = hand.back();
  hand.pop_back();
}

Deck BuildShuffledDeck(platform::Random& random) {
  // This is indexed by card number 1 to 52, and index 0 is never used.
  std::array<bool, kDeckSize + 1> taken{};
  Deck deck;
  for (std::string& place : deck) {
    int r;
    do {
      // rint rounds a tie to the even number in the default mode.
      r = static_cast<int>(std::rint(1 + 100 * random.Next()));
    } while (r < 1 || r > kDeckSize || taken[r]);
    taken[r] = true;
    place = CardName(r);
  }
  return deck;
}

}  // namespace games::mulvex
