// The cards of Mulvex as three-character codes, and the small rules that
// read them: rank, suit letter, points, whether one card may go on another,
// the shuffle and the order of a hand.
//
// A card code is the rank right-aligned in characters 1 and 2 (" A", " 2"
// to " 9", "10", " J", " Q", " K") and the suit letter in character 3: "C"
// clubs, "D" diamonds, "Z" hearts, "S" spades. An eight on the pile carries
// the suit named for it in place of its own. Three blanks mean no card.
#ifndef GAMES_MULVEX_CARDS_H_
#define GAMES_MULVEX_CARDS_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"

namespace games::mulvex {

inline constexpr int kDeckSize = 52;
inline constexpr int kRankCount = 13;
inline constexpr std::string_view kNoCard = "   ";

inline constexpr std::array<std::string_view, kRankCount> kRankNames = {
    "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
// The ace is worth most: a player left holding one pays dearly.
inline constexpr std::array<int, kRankCount> kRankValues = {
    15, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// The order of the suits in card numbers: clubs 1-13, diamonds 14-26,
// hearts 27-39, spades 40-52.
inline constexpr std::array<char, 4> kSuitLetters = {'C', 'D', 'Z', 'S'};

// The deck in drawing order, card 1 first.
using Deck = std::array<std::string, kDeckSize>;
// A hand: its cards in slot order, slot 1 first.
using Hand = std::vector<std::string>;

// Returns the code of card number 1 to 52: rank (n - 1) % 13 + 1 of suit
// (n - 1) / 13 + 1, in the tables' orders.
std::string CardName(int card_number);

// Returns characters 1 and 2 of a card: its rank.
std::string_view RankOf(std::string_view card);
// Returns character 3 of a card: its suit letter (an eight on the pile: the
// suit named for it).
char SuitOf(std::string_view card);
bool IsEight(std::string_view card);

// Returns what a card left in a losing hand costs: its rank's value (an
// eight 8, whatever suit it carries); 0 for no card.
int CardValue(std::string_view card);
// Returns the sum of the values of a hand's cards.
int CardPoints(const Hand& hand);

// Returns whether `card` may be laid on `top_card`: an eight always, any
// other card when it has the top card's rank or suit letter.
bool CanLay(std::string_view card, std::string_view top_card);

// Sorts a hand by suit letter alone, "C", "D", "S", "Z"; cards of one suit
// keep their order.
void SortHandBySuit(Hand& hand);

// Takes the card in `slot` (from 1) out of a hand: the last card moves into
// its place, so the hand keeps no gap.
void RemoveSlot(Hand& hand, int slot);

// Shuffles a fresh deck: for each place in turn, draws r = 1 + 100 x draw
// rounded to the nearest whole number (a tie to the even one), drawing again
// while r is above 52 or already taken; the place gets card r.
Deck BuildShuffledDeck(platform::Random& random);

}  // namespace games::mulvex

#endif  // GAMES_MULVEX_CARDS_H_
