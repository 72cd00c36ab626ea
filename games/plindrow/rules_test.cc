#include "games/plindrow/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/plindrow/test_decks.h"
#include "platform/random.h"

namespace games::plindrow {
namespace {

using Placement = std::vector<std::pair<int, std::string_view>>;

// The stored deck with each named card swapped into its position, dealt. The
// cards named must differ from one another, and so must the positions.
PlindrowState Dealt(const Placement& placed) {
  PlindrowState state;
  LoadDeck(state);
  for (const auto& [position, card] : placed) {
    auto at = std::find(state.deck.begin() + 1, state.deck.end(), card);
    std::iter_swap(state.deck.begin() + position, at);
  }
  DealTableau(state);
  return state;
}

// A deal whose lowest row (columns 1 to 7) holds `lowest`, with `discard`
// turned from stock position `position`; `more` places further cards.
PlindrowState WithDiscard(const std::vector<std::string_view>& lowest,
                          std::string_view discard, int position,
                          const Placement& more = {}) {
  Placement placed = more;
  placed.push_back({position, discard});
  for (size_t i = 0; i < lowest.size(); ++i) {
    placed.push_back({DeckPosition(static_cast<int>(i) + 1, 5), lowest[i]});
  }
  PlindrowState state = Dealt(placed);
  state.stock_index = position - 1;
  EXPECT_EQ(TurnStockCard(state), StockTurn::kTurned);
  return state;
}

// The discard is the last stock card: the stock is used up.
PlindrowState LastDiscard(const std::vector<std::string_view>& lowest,
                          std::string_view discard) {
  return WithDiscard(lowest, discard, kDeckSize);
}

// The discard is the first stock card turned.
PlindrowState FirstDiscard(const std::vector<std::string_view>& lowest,
                           std::string_view discard,
                           const Placement& more = {}) {
  return WithDiscard(lowest, discard, kTableauSize + 1, more);
}

void EmptyColumn(PlindrowState& state, int column) {
  state.tableau[column][0] = 0;
}

// Plays as a simple player would: the first column that plays, else a new
// stock card; returns how the game ended.
TurnStart PlayGreedily(PlindrowState& state) {
  for (;;) {
    const TurnStart start = BeginTurn(state);
    if (start != TurnStart::kPlay) return start;
    int column = 1;
    while (column <= kColumnCount && !CanPlay(state, column)) ++column;
    if (column <= kColumnCount) {
      EXPECT_EQ(PlayFromColumn(state, column).verdict, Verdict::kMoved);
    } else {
      EXPECT_EQ(TurnStockCard(state), StockTurn::kTurned);
    }
  }
}

TEST(PlindrowDeckTest, StoredOrderHoldsEachCardOnceSuitBySuit) {
  EXPECT_EQ(kCardDataBlock.front(), "A 6");
  EXPECT_EQ(kCardDataBlock[12], "K 6");
  EXPECT_EQ(kCardDataBlock[13], "A 4");
  EXPECT_EQ(kCardDataBlock[26], "A 5");
  EXPECT_EQ(kCardDataBlock.back(), "K 3");
  std::set<std::string_view> cards(kCardDataBlock.begin(),
                                   kCardDataBlock.end());
  EXPECT_EQ(cards.size(), 52u);
  for (int i = 0; i < kDeckSize; ++i) {
    SCOPED_TRACE(kCardDataBlock[i]);
    ASSERT_EQ(kCardDataBlock[i].size(), 3u);
    EXPECT_EQ(kCardDataBlock[i][1], ' ');
    EXPECT_EQ(CardValue(kCardDataBlock[i]), i % 13 + 1);
    EXPECT_EQ(kCardDataBlock[i][2], "6453"[i / 13]);
  }
  EXPECT_EQ(CardValue("T 3"), 10);
  EXPECT_EQ(CardValue(""), 0);
  EXPECT_EQ(CardValue("X 3"), 0);
}

TEST(PlindrowDeckTest, ShuffleSwapsEachPositionWithOneDrawnUpToIt) {
  PlindrowState state;
  LoadDeck(state);
  // Draws just below 1 give j = i: nothing moves, and each pass takes 52. So
  // does a faulty source's 1.0, which would name the card after i.
  std::vector<double> keep_draws(104, 0.999999);
  keep_draws[51] = keep_draws[103] = 1.0;
  platform::ScriptedRandom keep(keep_draws);
  ShufflePlindrowDeck(state, keep);
  EXPECT_EQ(keep.remaining(), 0u);
  EXPECT_TRUE(
      std::equal(kCardDataBlock.begin(), kCardDataBlock.end(), &state.deck[1]));

  // Draws of 0 give j = 1: each pass moves every card one place on and the
  // last card to the top.
  platform::ScriptedRandom first(std::vector<double>(104, 0.0));
  ShufflePlindrowDeck(state, first);
  EXPECT_EQ(state.deck[1], "Q 3");
  EXPECT_EQ(state.deck[2], "K 3");
  for (int i = 3; i <= kDeckSize; ++i) {
    EXPECT_EQ(state.deck[i], kCardDataBlock[i - 3]);
  }

  // A generator's shuffle keeps every card.
  platform::SeededRandom seeded(7);
  DealGame(state, seeded);
  std::set<std::string_view> cards(state.deck.begin() + 1, state.deck.end());
  EXPECT_EQ(cards.size(), 52u);
  EXPECT_FALSE(
      std::equal(kCardDataBlock.begin(), kCardDataBlock.end(), &state.deck[1]));
}

TEST(PlindrowDeckTest, DealFillsTheColumnsRowByRow) {
  PlindrowState state = Dealt({});
  // Column 1 holds positions 1, 8, 15, 22 and 29; column 7 positions 7 to 35.
  EXPECT_EQ(state.tableau[1], (std::array<int, 6>{5, 1, 8, 2, 9, 3}));
  EXPECT_EQ(state.tableau[7], (std::array<int, 6>{5, 7, 1, 8, 2, 9}));
  EXPECT_EQ(state.stock_index, 35);
  EXPECT_EQ(CardsLeftInStock(state), 17);
  EXPECT_EQ(DeckPosition(1, 1), 1);
  EXPECT_EQ(DeckPosition(7, 5), 35);
}

TEST(PlindrowStockTest, KingsBeforeTheLastCardArePassedOver) {
  struct Case {
    const char* name;
    int stock_index;
    Placement placed;
    int turned_to;  // the new stock index and discard position
    int value;
  };
  const std::vector<Case> cases = {
      {"plain card", 35, {{36, "5 3"}}, 36, 5},
      {"one King", 35, {{36, "K 6"}, {37, "5 3"}}, 37, 5},
      {"three Kings in one turn",
       35,
       {{36, "K 6"}, {37, "K 4"}, {38, "K 5"}, {39, "5 3"}},
       39,
       5},
      {"King as the last card", 51, {{51, "5 3"}, {52, "K 3"}}, 52, 13},
      {"Kings up to the last card",
       49,
       {{50, "K 6"}, {51, "K 4"}, {52, "K 3"}},
       52,
       13},
      {"card before the last King", 50, {{51, "5 3"}, {52, "K 3"}}, 51, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlindrowState state = Dealt(c.placed);
    state.stock_index = c.stock_index;
    EXPECT_EQ(TurnStockCard(state), StockTurn::kTurned);
    EXPECT_EQ(state.stock_index, c.turned_to);
    EXPECT_EQ(state.card_index, c.turned_to);
    EXPECT_EQ(state.discard_value, c.value);
    EXPECT_EQ(CardsLeftInStock(state), kDeckSize - c.turned_to);
  }
}

TEST(PlindrowStockTest, DrawWithTheStockUsedUpChangesNothing) {
  PlindrowState state = LastDiscard({"4 3"}, "5 3");
  const PlindrowState before = state;
  EXPECT_EQ(TurnStockCard(state), StockTurn::kStockUsedUp);
  EXPECT_EQ(state.stock_index, 52);
  EXPECT_EQ(CardsLeftInStock(state), 0);
  EXPECT_EQ(state.card_index, before.card_index);
  EXPECT_EQ(state.discard_value, 5);
  EXPECT_EQ(state.tableau, before.tableau);
  EXPECT_TRUE(CanPlay(state, 1));
}

TEST(PlindrowMoveTest, ColumnChecksRunInOrder) {
  struct Case {
    const char* name;
    std::string_view lowest;  // column 1's lowest card
    std::string_view discard;
    bool empty;  // column 1 emptied first
    int column;
    Verdict verdict;
  };
  const std::vector<Case> cases = {
      {"one below", "4 3", "5 4", false, 1, Verdict::kMoved},
      {"one above", "6 3", "5 4", false, 1, Verdict::kMoved},
      {"same rank", "5 3", "5 4", false, 1, Verdict::kNotNeighbour},
      {"two above", "7 3", "5 4", false, 1, Verdict::kNotNeighbour},
      {"Ace takes a 2", "2 3", "A 4", false, 1, Verdict::kMoved},
      {"Ace refuses a King", "K 3", "A 4", false, 1, Verdict::kNotNeighbour},
      {"King onto a Queen", "K 3", "Q 4", false, 1, Verdict::kMoved},
      {"King refuses an Ace", "A 3", "K 4", false, 1, Verdict::kKingOnDiscard},
      {"King refuses a Queen", "Q 3", "K 4", false, 1, Verdict::kKingOnDiscard},
      {"empty before King", "Q 3", "K 4", true, 1, Verdict::kEmptyColumn},
      {"empty before values", "Q 3", "5 4", true, 1, Verdict::kEmptyColumn},
      {"column 0", "4 3", "5 4", false, 0, Verdict::kNoSuchColumn},
      {"column 8", "4 3", "5 4", false, 8, Verdict::kNoSuchColumn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlindrowState state = LastDiscard({c.lowest}, c.discard);
    if (c.empty) EmptyColumn(state, 1);
    const PlindrowState before = state;
    const MoveResult result = PlayFromColumn(state, c.column);
    EXPECT_EQ(result.verdict, c.verdict);
    if (c.verdict == Verdict::kMoved) {
      EXPECT_EQ(result.depth, 5);
      EXPECT_EQ(state.tableau[1][0], 4);
      EXPECT_EQ(state.card_index, DeckPosition(1, 5));
      EXPECT_EQ(state.discard_value, CardValue(c.lowest));
      EXPECT_EQ(state.game_score, CardValue(c.lowest));
    } else {
      EXPECT_EQ(state.tableau, before.tableau);
      EXPECT_EQ(state.card_index, before.card_index);
      EXPECT_EQ(state.discard_value, before.discard_value);
      EXPECT_EQ(state.game_score, 0);
    }
  }
}

TEST(PlindrowMoveTest, MovesTakeEachColumnFromTheBottomUp) {
  // Column 3 holds 9, 8 and 7 (from the lowest up) over two other cards.
  PlindrowState state =
      FirstDiscard({"2 3", "2 4", "9 3", "2 5"}, "T 4",
                   {{DeckPosition(3, 4), "8 3"}, {DeckPosition(3, 3), "7 3"}});
  for (int depth = 5; depth >= 3; --depth) {
    const MoveResult result = PlayFromColumn(state, 3);
    ASSERT_EQ(result.verdict, Verdict::kMoved);
    EXPECT_EQ(result.depth, depth);
    EXPECT_EQ(state.card_index, DeckPosition(3, depth));
  }
  EXPECT_EQ(state.tableau[3][0], 2);
  EXPECT_EQ(state.game_score, 9 + 8 + 7);
}

TEST(PlindrowMoveTest, KingOnAQueenBlocksEveryColumnUntilACardIsTurned) {
  PlindrowState state =
      FirstDiscard({"K 3", "J 4", "A 5", "2 6"}, "Q 4", {{37, "3 6"}});
  ASSERT_TRUE(FindPlayableColumn(state));
  ASSERT_EQ(PlayFromColumn(state, 1).verdict, Verdict::kMoved);
  EXPECT_EQ(state.discard_value, 13);
  EXPECT_EQ(state.game_score, 13);
  EXPECT_FALSE(FindPlayableColumn(state));
  for (int column = 1; column <= kColumnCount; ++column) {
    EXPECT_EQ(PlayFromColumn(state, column).verdict, Verdict::kKingOnDiscard);
  }
  // The stock still has cards, so the game goes on; the next card unblocks.
  EXPECT_EQ(BeginTurn(state), TurnStart::kPlay);
  ASSERT_EQ(TurnStockCard(state), StockTurn::kTurned);
  EXPECT_EQ(PlayFromColumn(state, 4).verdict, Verdict::kMoved);

  // With the stock used up the game ends at the next pass.
  state = LastDiscard({"K 3", "J 4"}, "Q 4");
  ASSERT_EQ(PlayFromColumn(state, 1).verdict, Verdict::kMoved);
  EXPECT_EQ(BeginTurn(state), TurnStart::kNoMovesLeft);
}

TEST(PlindrowEndTest, EachPassChecksForTheEndsOfAGame) {
  struct Case {
    const char* name;
    std::string_view lowest;  // column 1's lowest card; the others are empty
    std::string_view discard;
    bool stock_used_up;
    bool all_empty;
    TurnStart start;
  };
  const std::vector<Case> cases = {
      {"all cleared", "4 3", "5 4", false, true, TurnStart::kAllCleared},
      {"all cleared, stock used up", "4 3", "K 4", true, true,
       TurnStart::kAllCleared},
      {"no move left", "7 3", "5 4", true, false, TurnStart::kNoMovesLeft},
      {"King last", "Q 3", "K 4", true, false, TurnStart::kNoMovesLeft},
      {"a move left", "4 3", "5 4", true, false, TurnStart::kPlay},
      {"stock left, no move", "7 3", "5 4", false, false, TurnStart::kPlay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlindrowState state = c.stock_used_up ? LastDiscard({c.lowest}, c.discard)
                                          : FirstDiscard({c.lowest}, c.discard);
    for (int column = c.all_empty ? 1 : 2; column <= kColumnCount; ++column) {
      EmptyColumn(state, column);
    }
    EXPECT_EQ(BeginTurn(state), c.start);
    EXPECT_EQ(state.all_cleared_bonus, c.all_empty ? 5000 : 0);
  }
}

TEST(PlindrowEntryTest, KeysMapToTheirActions) {
  struct Case {
    std::string_view entry;
    Action action;
    int column;
  };
  const std::vector<Case> cases = {
      {"R", Action::kRedraw, 0},   {"S", Action::kScores, 0},
      {"D", Action::kDrawCard, 0}, {"", Action::kDrawCard, 0},
      {"Q", Action::kQuit, 0},     {"H", Action::kHelp, 0},
      {"A", Action::kAbout, 0},    {"I", Action::kInstructions, 0},
      {"1", Action::kColumn, 1},   {"4", Action::kColumn, 4},
      {"7", Action::kColumn, 7},   {"8", Action::kNone, 0},
      {"9", Action::kNone, 0},     {"0", Action::kNone, 0},
      {"X", Action::kNone, 0},     {"Z", Action::kNone, 0},
      {"\r", Action::kNone, 0},    {"12", Action::kNone, 0},
      {"DD", Action::kNone, 0},    {" ", Action::kNone, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry));
    const Entry entry = ParseEntry(c.entry);
    EXPECT_EQ(entry.action, c.action);
    EXPECT_EQ(entry.column, c.column);
  }
}

TEST(PlindrowGameTest, AClearedTableauEndsWithTheBonus) {
  const test_decks::DeckOrder target = test_decks::ClearingDeck();
  platform::ScriptedRandom random(test_decks::DrawsFor(target));
  PlindrowState state;
  state.game_score = 77;
  state.all_cleared_bonus = 5000;
  StartGame(state);
  DealGame(state, random);
  EXPECT_EQ(random.remaining(), 0u);
  ASSERT_TRUE(std::equal(target.begin(), target.end(), &state.deck[1]));
  ASSERT_EQ(TurnStockCard(state), StockTurn::kTurned);
  EXPECT_EQ(CardsLeftInStock(state), 16);
  EXPECT_EQ(PlayGreedily(state), TurnStart::kAllCleared);
  EXPECT_EQ(state.game_score, 4 * 20 + 3 * 50);
  EXPECT_EQ(state.stock_index, 42);  // the seventh stock card
  EXPECT_EQ(FinalScore(state, 0), 5230);
  EXPECT_EQ(FinalScore(state, 150), 5380);
}

TEST(PlindrowGameTest, TheStoredOrderIsClearedWithoutAShuffle) {
  // Without a shuffle the lowest row is the clubs 3 to 9 under the 10 of
  // clubs: the 9 to 3 go down in a run, then the 2 and Ace above them.
  platform::ScriptedRandom random(test_decks::KeepOrderDraws());
  PlindrowState state;
  StartGame(state);
  DealGame(state, random);
  ASSERT_EQ(TurnStockCard(state), StockTurn::kTurned);
  EXPECT_EQ(state.discard_value, 10);
  for (int column = 7; column >= 1; --column) {
    ASSERT_EQ(PlayFromColumn(state, column).verdict, Verdict::kMoved);
  }
  EXPECT_EQ(PlayFromColumn(state, 7).verdict, Verdict::kMoved);  // the 2
  EXPECT_EQ(PlayFromColumn(state, 6).verdict, Verdict::kMoved);  // the Ace
  EXPECT_EQ(state.game_score, 42 + 3);
  // The rest falls to the simple player too: every tableau card scores, the
  // spades and diamonds 91 each and the clubs Ace to 9 another 45.
  EXPECT_EQ(PlayGreedily(state), TurnStart::kAllCleared);
  EXPECT_EQ(state.game_score, 227);
  EXPECT_EQ(state.stock_index, 46);
  EXPECT_EQ(FinalScore(state, 25), 5252);
}

}  // namespace
}  // namespace games::plindrow
