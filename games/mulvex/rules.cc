/*
 * Applies the rules of rules.h to one MulvexState. PlayKey sends a key to Pass, DrawCard or
 * ChooseCard; ChooseCard and AnswerSuit both end in LayPlayerCard, which clears the draw flag,
 * sets the pile's top card, removes the slot and sorts the hand again. Draws and passes are
 * refused when CheckPlayerMove finds a card the player could name and lay.
 */
#include "games/mulvex/rules.h"

#include <cmath>
#include <utility>

#include "platform/event.h"

namespace games::mulvex {
namespace {

// Returns whether a key can name `slot` at this moment.
bool CanNameSlot(const MulvexState& state, int slot) {
  // Before a draw "D" draws rather than naming slot 13, so a fitting card there must not block the
  // draw.
  return slot <= kNamedSlots &&
         !(slot == kDrawKeySlot && state.drew_this_turn == 0);
}

// Lays `card` (an eight already carrying its named suit) from `slot`.
TurnResult LayPlayerCard(MulvexState& state, int slot, std::string card) {
  state.drew_this_turn = 0;
  state.top_card = std::move(card);
  // The removal can leave the last card in the freed slot, out of suit order, so the sort follows.
  RemoveSlot(state.player_hand, slot);
  SortPlayerHand(state);
  return {state.player_hand.empty() ? Outcome::kPlayerWon : Outcome::kLaid};
}

TurnResult DrawCard(MulvexState& state) {
  // The refusal is tested first, then the used-up deck, then the full hand: a full hand still
  // loses on a used-up deck.
  if (CheckPlayerMove(state)) return {Outcome::kDrawRefused};
  // The side that must draw from a used-up deck loses the hand.
  if (state.deck_pos >= kUsedUpDeckPos) return {Outcome::kPlayerLost};
  // A full hand takes no card: the draw passes the turn instead.
  if (static_cast<int>(state.player_hand.size()) >= kHandSlots) {
    state.drew_this_turn = 0;
    return {Outcome::kPassed};
  }
  // deck_pos counts from 1: after the deal it is 18, so this takes deck[17], the eighteenth card.
  state.player_hand.push_back(state.deck[state.deck_pos - 1]);
  ++state.deck_pos;
  state.drew_this_turn = 1;
  SortPlayerHand(state);
  return {Outcome::kDrew};
}

TurnResult Pass(MulvexState& state) {
  if (CheckPlayerMove(state)) return {Outcome::kPassRefused};
  state.drew_this_turn = 0;
  return {Outcome::kPassed};
}

TurnResult ChooseCard(MulvexState& state, int slot) {
  // Slot 0, which SlotForKey gives for any unknown key, is ignored here.
  if (slot < 1 || slot > static_cast<int>(state.player_hand.size())) {
    return {Outcome::kIgnored};
  }
  const std::string& card = state.player_hand[slot - 1];
  // An eight asks for its suit even when it matches the top card.
  if (IsEight(card)) return {Outcome::kAskSuit, slot};
  if (!CanLay(card, state.top_card)) return {Outcome::kIgnored};
  return LayPlayerCard(state, slot, card);
}

}  // namespace

void DealHand(MulvexState& state, const Deck& deck) {
  state.deck = deck;
  state.player_hand.clear();
  state.computer_hand.clear();
  for (int i = 0; i < kDealtCards; ++i) {
    // Cards alternate, deck[0] to the player and deck[1] to the computer, up to deck[15].
    state.player_hand.push_back(deck[2 * i]);
    state.computer_hand.push_back(deck[2 * i + 1]);
  }
  // Index 16 is the seventeenth card; drawing starts at position 18.
  state.top_card = deck[2 * kDealtCards];
  state.deck_pos = kFirstDrawPos;
  state.drew_this_turn = 0;
  SortPlayerHand(state);
}

int CardsLeft(const MulvexState& state) {
  // After the deal this is kUsedUpDeckPos minus 18, the 35 the header names; at kUsedUpDeckPos it
  // is 0.
  return kUsedUpDeckPos - state.deck_pos;
}

std::string_view PlayerSlot(const MulvexState& state, int slot) {
  if (slot < 1 || slot > static_cast<int>(state.player_hand.size())) {
    return kNoCard;
  }
  return state.player_hand[slot - 1];
}

void SortPlayerHand(MulvexState& state) { SortHandBySuit(state.player_hand); }

int SlotForKey(std::string_view key) {
  if (key.size() != 1) return 0;
  const char c = key[0];
  if (c >= '1' && c <= '9') return c - '0';
  // "A" gives 10 and "G" gives 16; "H" gives 0, so the help key never names a slot.
  if (c >= 'A' && c <= 'G') return 10 + (c - 'A');
  return 0;
}

char KeyForSlot(int slot) {
  // For example slot 9 gives '9' and slot 13 gives 'D'.
  return static_cast<char>(slot <= 9 ? '0' + slot : 'A' + (slot - 10));
}

bool CheckPlayerMove(const MulvexState& state) {
  const int count = static_cast<int>(state.player_hand.size());
  for (int slot = 1; slot <= count; ++slot) {
    if (CanNameSlot(state, slot) &&
        CanLay(state.player_hand[slot - 1], state.top_card)) {
      return true;
    }
  }
  return false;
}

TurnResult PlayKey(MulvexState& state, std::string_view key) {
  if (key == "Q") return {Outcome::kQuit};
  if (key == "H") return {Outcome::kHelp};
  if (key == "S") return {Outcome::kScores};
  // "P" before a draw and "D" after one fall through to ChooseCard: "P" names slot 0 and is
  // ignored, "D" names slot 13.
  if (key == "P" && state.drew_this_turn == 1) return Pass(state);
  if (key == "D" && state.drew_this_turn == 0) return DrawCard(state);
  return ChooseCard(state, SlotForKey(key));
}

TurnResult AnswerSuit(MulvexState& state, int slot, std::string_view key) {
  if (PlayerSlot(state, slot) == kNoCard) return {Outcome::kIgnored};
  if (key.size() != 1) return {Outcome::kAskSuit, slot};
  char suit = key[0];
  // Esc leaves drew_this_turn untouched, so a draw already made this turn stands.
  if (suit == static_cast<char>(platform::kKeyEscape)) {
    return {Outcome::kSuitCancelled};
  }
  // Card names write hearts as "Z", so "H" is stored as "Z".
  if (suit == 'H') suit = 'Z';
  if (suit != 'C' && suit != 'D' && suit != 'S' && suit != 'Z') {
    return {Outcome::kAskSuit, slot};
  }
  std::string eight = state.player_hand[slot - 1];
  // The third character of a card name such as " 8D" is its suit, so the eight now carries the
  // named suit.
  eight[2] = suit;
  return LayPlayerCard(state, slot, std::move(eight));
}

int LoserCardPoints(const MulvexState& state, Side winner) {
  return CardPoints(winner == Side::kPlayer ? state.computer_hand
                                            : state.player_hand);
}

int HandPoints(Side winner, int loser_points) {
  return winner == Side::kPlayer ? loser_points : -loser_points;
}

double QuitLoss(double player_total) {
  // Half, rounded down: a total of 7 costs 3; a total of 0 or below costs nothing.
  return player_total > 0 ? std::floor(player_total / 2) : 0;
}

}  // namespace games::mulvex
