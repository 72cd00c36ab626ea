// The rules of Plindrow Solitaire as plain data and functions: the deck in
// its stored order, the shuffle and the deal, turning stock cards, moving the
// lowest card of a column onto the discard, and the ends of a game. Nothing
// here draws or reads input.
//
// Positions are those of the game: deck positions 1 to 52 (1 to 35 the
// tableau, 36 to 52 the stock in turning order), columns 1 to 7 and depths 1
// (the top card) to 5 (the lowest).
//
// How a turn loop drives a game:
//
//   StartGame(state);                 // before the game is counted
//   DealGame(state, random);          // then draw the backs and the faces
//   TurnStockCard(state);             // the first discard
//   for (;;) {
//     switch (BeginTurn(state)) {
//       kAllCleared: the bonus message, then finish the game
//       kNoMovesLeft: the game-over message, then finish the game
//       kPlay: draw the turn panel and read an entry
//     }
//     switch (ParseEntry(entry).action) {
//       kDrawCard: TurnStockCard; kStockUsedUp shows its message, kTurned
//         shows the new count and discard
//       kColumn: PlayFromColumn; a refusal shows its message, kMoved shades
//         the card's place and shows the new discard
//       kQuit: ask; Yes ends the program without crediting the game
//       kNone: read the entry again (no turn panel)
//       the others: their service, then the next pass
//     }
//   }
//
// Finishing a game: the extra-points offer first, then FinalScore(state,
// extra_points) is the points the game adds to the player's total (the turn
// loop passes 0 and lets the shell add the extra points as it stores them).
#ifndef GAMES_PLINDROW_RULES_H_
#define GAMES_PLINDROW_RULES_H_

#include <array>
#include <string_view>

#include "platform/random.h"

namespace games::plindrow {

inline constexpr int kDeckSize = 52;
inline constexpr int kColumnCount = 7;
inline constexpr int kColumnDepth = 5;
// The last tableau position; the stock follows it.
inline constexpr int kTableauSize = kColumnCount * kColumnDepth;
inline constexpr int kAllClearedBonus = 5000;
inline constexpr int kKingValue = 13;

// The deck as the program stores it, each card a rank letter, a blank and a
// suit digit (3 hearts, 4 diamonds, 5 clubs, 6 spades): the 13 spades from
// Ace to King, then the diamonds, the clubs and the hearts. Every game starts
// its shuffle from this order.
inline constexpr std::array<std::string_view, kDeckSize> kCardDataBlock = {
    "A 6", "2 6", "3 6", "4 6", "5 6", "6 6", "7 6", "8 6", "9 6", "T 6", "J 6",
    "Q 6", "K 6", "A 4", "2 4", "3 4", "4 4", "5 4", "6 4", "7 4", "8 4", "9 4",
    "T 4", "J 4", "Q 4", "K 4", "A 5", "2 5", "3 5", "4 5", "5 5", "6 5", "7 5",
    "8 5", "9 5", "T 5", "J 5", "Q 5", "K 5", "A 3", "2 3", "3 3", "4 3", "5 3",
    "6 3", "7 3", "8 3", "9 3", "T 3", "J 3", "Q 3", "K 3"};

// The state of one game.
struct PlindrowState {
  // Positions 1 to 52 hold the cards; position 0 is not used.
  std::array<std::string_view, kDeckSize + 1> deck{};
  // tableau[c][0]: the cards left in column c (1 to 7); tableau[c][p]: the
  // value of the card dealt at depth p. Row 0 is not used.
  std::array<std::array<int, kColumnDepth + 1>, kColumnCount + 1> tableau{};
  int stock_index = kTableauSize;  // the last stock card turned, 35 to 52
  int card_index = 0;              // the deck position of the discard
  int discard_value = 0;           // the discard's value, 1 to 13
  double game_score = 0;           // the values of the cards moved
  int all_cleared_bonus = 0;       // 5000 once every column is empty
};

// Returns a card's value: A 1, 2 to 9 their digit, T 10, J 11, Q 12, K 13
// (0 for anything else). Only the rank letter is read.
int CardValue(std::string_view card);

// Returns the deck position of the card dealt to `column` at `depth`.
int DeckPosition(int column, int depth);

// Returns how many cards are left in the stock.
int CardsLeftInStock(const PlindrowState& state);

// Clears the points of a game about to start.
void StartGame(PlindrowState& state);

// Loads the stored order, shuffles it and deals the tableau: 104 draws.
void DealGame(PlindrowState& state, platform::Random& random);

// Puts the deck back into the stored order.
void LoadDeck(PlindrowState& state);

// Two passes over positions 1 to 52, each swapping position i with a
// position j from 1 to i drawn from `random`.
void ShufflePlindrowDeck(PlindrowState& state, platform::Random& random);

// Deals positions 1 to 35 into the columns row by row (cards 1 to 7 are the
// top cards, 29 to 35 the lowest) and leaves the stock at position 35.
void DealTableau(PlindrowState& state);

enum class StockTurn {
  kTurned,       // a new discard; the stock count has dropped
  kStockUsedUp,  // nothing changes
};

// Turns the next stock card onto the discard. Kings are passed over (and
// lost) unless one is the last stock card, so several stock cards may go in
// one turn. The columns are never all empty here: the turn loop ends the
// game before it reads an entry.
StockTurn TurnStockCard(PlindrowState& state);

// Whether a column's lowest card may go onto the discard: one above or one
// below it (no wrap from King to Ace), and never onto a King.
bool CanPlay(const PlindrowState& state, int column);

// Returns whether some column can be played onto the discard.
bool FindPlayableColumn(const PlindrowState& state);

// Returns whether all seven columns are empty, and then sets the bonus.
bool CheckAllColumnsCleared(PlindrowState& state);

enum class TurnStart {
  kPlay,         // read the next entry
  kAllCleared,   // the bonus is set; the game is over
  kNoMovesLeft,  // the stock is used up and no column plays; the game is over
};

// The checks at the start of each pass of the turn loop. While cards remain
// in the stock the game never ends by itself.
TurnStart BeginTurn(PlindrowState& state);

enum class Verdict {
  kMoved,
  kEmptyColumn,    // checked first
  kKingOnDiscard,  // then this
  kNotNeighbour,   // then the values
  kNoSuchColumn,   // a column outside 1 to 7: refused without a message
};

struct MoveResult {
  Verdict verdict = Verdict::kNoSuchColumn;
  int depth = 0;  // with kMoved: the depth the card was taken from
};

// Moves the lowest card of `column` onto the discard when the rules allow it
// and scores its value; a refusal changes nothing.
MoveResult PlayFromColumn(PlindrowState& state, int column);

enum class Action {
  kNone,  // a key that means nothing here: read the entry again
  kRedraw,
  kScores,
  kDrawCard,  // "D" or the Enter key alone
  kQuit,
  kHelp,
  kAbout,
  kInstructions,
  kColumn,
};

struct Entry {
  Action action = Action::kNone;
  int column = 0;  // with kColumn: 1 to 7
};

// Reads an entry as the input routine left it (upper case, at most one key).
Entry ParseEntry(std::string_view entry);

// Returns the points a finished game adds to the player's total.
double FinalScore(const PlindrowState& state, double extra_points);

}  // namespace games::plindrow

#endif  // GAMES_PLINDROW_RULES_H_
