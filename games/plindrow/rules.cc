/*
 * Applies the solitaire's rules to a PlindrowState. tableau[c][0] counts the cards left in column
 * c, while tableau[c][1..5] keep the values dealt. The lowest card left is therefore
 * tableau[c][tableau[c][0]], and a move only lowers the count. card_index and discard_value
 * describe the discard and are changed together through SetDiscard. A game needs LoadDeck, then
 * the shuffle, then DealTableau, then one TurnStockCard before the first play can be judged.
 */
#include "games/plindrow/rules.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "shell/random_draw.h"

namespace games::plindrow {
namespace {

// Used to pass over Kings while turning stock cards.
bool IsKing(std::string_view card) { return CardValue(card) == kKingValue; }

// The value of the lowest card left in a column that is not empty.
int LowestValue(const PlindrowState& state, int column) {
  // Needs a column that is not empty. With a count of 0, this would read the count itself. CanPlay
  // checks for an empty column first, so that case never reaches here.
  return state.tableau[column][state.tableau[column][0]];
}

void SetDiscard(PlindrowState& state, int position) {
  state.card_index = position;
  state.discard_value = CardValue(state.deck[position]);
}

}  // namespace

int CardValue(std::string_view card) {
  if (card.empty()) return 0;
  switch (card[0]) {
    case 'A':
      return 1;
    case 'T':
      return 10;
    case 'J':
      return 11;
    case 'Q':
      return 12;
    case 'K':
      return 13;
    default:
      // Digits '2' to '9' give their own value, and any other first character gives 0. For
      // example, "7 6" gives 7.
      return card[0] >= '2' && card[0] <= '9' ? card[0] - '0' : 0;
  }
}

int DeckPosition(int column, int depth) {
  // Column 3 at depth 2 gives 7 + 3 = 10, and column 7 at depth 5 gives 35.
  return (depth - 1) * kColumnCount + column;
}

int CardsLeftInStock(const PlindrowState& state) {
  // stock_index is the last position turned, so 35 after the deal leaves 17, and 52 leaves 0.
  return kDeckSize - state.stock_index;
}

void StartGame(PlindrowState& state) {
  state.game_score = 0;
  state.all_cleared_bonus = 0;
}

void DealGame(PlindrowState& state, platform::Random& random) {
  LoadDeck(state);
  ShufflePlindrowDeck(state, random);
  DealTableau(state);
}

void LoadDeck(PlindrowState& state) {
  // Fills positions 1 to 52 and leaves position 0 untouched.
  std::copy(kCardDataBlock.begin(), kCardDataBlock.end(),
            state.deck.begin() + 1);
}

void ShufflePlindrowDeck(PlindrowState& state, platform::Random& random) {
  // Each pass makes 52 draws, 104 in all. At i = 1 the draw can only give 1, so the card swaps
  // with itself.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 1; i <= kDeckSize; ++i) {
      const int j = shell::RandomInRange(random, i);
      std::swap(state.deck[i], state.deck[j]);
    }
  }
}

void DealTableau(PlindrowState& state) {
  for (int column = 1; column <= kColumnCount; ++column) {
    state.tableau[column][0] = kColumnDepth;
    for (int depth = 1; depth <= kColumnDepth; ++depth) {
      state.tableau[column][depth] =
          CardValue(state.deck[DeckPosition(column, depth)]);
    }
  }
  // The first TurnStockCard then turns position 36.
  state.stock_index = kTableauSize;
}

StockTurn TurnStockCard(PlindrowState& state) {
  if (state.stock_index >= kDeckSize) return StockTurn::kStockUsedUp;
  // Always moves at least one card. For example, in the stored order, turning from 38 passes the
  // King at 39 and lands on 40.
  do {
    ++state.stock_index;
  } while (state.stock_index < kDeckSize &&
           IsKing(state.deck[state.stock_index]));
  SetDiscard(state, state.stock_index);
  return StockTurn::kTurned;
}

bool CanPlay(const PlindrowState& state, int column) {
  // For example, a 10 on the discard takes a 9 or a Jack, and a King in a column can go onto a
  // Queen. A King and an Ace differ by 12, so there is no wrap between them.
  return state.tableau[column][0] != 0 && state.discard_value != kKingValue &&
         std::abs(state.discard_value - LowestValue(state, column)) == 1;
}

bool FindPlayableColumn(const PlindrowState& state) {
  for (int column = 1; column <= kColumnCount; ++column) {
    if (CanPlay(state, column)) return true;
  }
  return false;
}

bool CheckAllColumnsCleared(PlindrowState& state) {
  for (int column = 1; column <= kColumnCount; ++column) {
    if (state.tableau[column][0] != 0) return false;
  }
  // The bonus is set only when every column's count is 0.
  state.all_cleared_bonus = kAllClearedBonus;
  return true;
}

TurnStart BeginTurn(PlindrowState& state) {
  if (CheckAllColumnsCleared(state)) return TurnStart::kAllCleared;
  // While stock cards remain, the game goes on even if no column can play.
  if (state.stock_index >= kDeckSize && !FindPlayableColumn(state)) {
    return TurnStart::kNoMovesLeft;
  }
  return TurnStart::kPlay;
}

MoveResult PlayFromColumn(PlindrowState& state, int column) {
  // The order of these checks decides which message the player sees. By the time CanPlay runs,
  // only the values can refuse.
  if (column < 1 || column > kColumnCount) return {Verdict::kNoSuchColumn};
  const int depth = state.tableau[column][0];
  if (depth == 0) return {Verdict::kEmptyColumn};
  if (state.discard_value == kKingValue) return {Verdict::kKingOnDiscard};
  if (!CanPlay(state, column)) return {Verdict::kNotNeighbour};
  // depth was read before the count is lowered, so the position computed is the card being moved.
  // Moving a 9 adds 9 to game_score.
  state.tableau[column][0] = depth - 1;
  SetDiscard(state, DeckPosition(column, depth));
  state.game_score += state.discard_value;
  return {Verdict::kMoved, depth};
}

Entry ParseEntry(std::string_view entry) {
  if (entry.empty()) return {Action::kDrawCard};
  // Any longer entry is kNone.
  if (entry.size() != 1) return {};
  switch (entry[0]) {
    case 'R':
      return {Action::kRedraw};
    case 'S':
      return {Action::kScores};
    case 'D':
      return {Action::kDrawCard};
    case 'Q':
      return {Action::kQuit};
    case 'H':
      return {Action::kHelp};
    case 'A':
      return {Action::kAbout};
    case 'I':
      return {Action::kInstructions};
    default:
      // Only '1' to '7' name a column; '8', '0' and lower-case letters give kNone.
      if (entry[0] >= '1' && entry[0] <= '0' + kColumnCount) {
        return {Action::kColumn, entry[0] - '0'};
      }
      return {};
  }
}

double FinalScore(const PlindrowState& state, double extra_points) {
  return state.all_cleared_bonus + state.game_score + extra_points;
}

}  // namespace games::plindrow
