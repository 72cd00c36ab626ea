// The rules of Tobrek Dice as plain data and functions: the boards, the
// rolls and insurance markers, the check of an entry, the row points, the
// bonus round and the ends of a game. Nothing here draws or reads input.
//
// How a turn loop drives a game:
//
//   StartGame(state, random.Next());
//   while (BeginMainPass(state, random)) {      // false: the game is over
//     // draw the status and BoardRows(state.number_board); show the roll
//     EntryResult result = PlayEntry(state, entry_typed);
//     switch (result.outcome) {
//       kAccepted, kMarkerSpent, kRefused, kIgnored, kQuitRefused:
//         show the message where there is one; loop (the state already
//         says whether the roll is kept)
//       kConfirmQuit: ask; Yes ends the program, No loops (same roll)
//       kScores, kHelp: show them; loop (same roll)
//       kGameOver: leave the loop
//       kBonusRound: show result.markers_paid when above 0, then the bonus
//         round below, then leave the loop
//     }
//   }
//
// The bonus round:
//
//   do {
//     Roll(state, random);                 // doubles earn nothing here
//     // show BonusPoints(state), state.bonus_board and the total
//     do { result = PlayBonusEntry(state, entry_typed, competition); }
//     while (result.outcome is kRefused or kIgnored);  // same roll
//   } while (result.outcome == Outcome::kAccepted);  // else kGameOver
//
// At the end of every game that was not quit, once: ScoreFinishedGame(state).
#ifndef GAMES_TOBREK_RULES_H_
#define GAMES_TOBREK_RULES_H_

#include <array>
#include <string>
#include <string_view>

#include "platform/random.h"

namespace games::tobrek {

// The fixed board layouts: the nine digits, each once, separated by blanks;
// characters 1-5, 7-11 and 13-17 are the three rows. Layout 0 is the ordered
// board of the bonus round, 1 to 16 the main-game boards.
inline constexpr int kLayoutCount = 17;
inline constexpr std::array<std::string_view, kLayoutCount> kBoardLayouts = {
    "1 2 3 4 5 6 7 8 9", "1 3 8 5 9 2 4 7 6", "4 3 2 6 7 1 9 5 8",
    "2 3 4 1 6 8 9 5 7", "7 1 2 8 4 5 3 9 6", "3 1 2 8 5 4 7 9 6",
    "2 4 3 5 7 1 6 8 9", "2 6 3 1 9 7 8 5 4", "4 1 3 7 2 5 6 8 9",
    "6 1 2 5 9 3 8 4 7", "4 3 1 2 6 7 5 8 9", "8 1 2 3 9 5 7 4 6",
    "3 1 2 5 4 9 8 7 6", "5 3 4 6 1 9 8 2 7", "1 3 2 8 6 4 7 9 5",
    "2 1 4 9 5 3 6 7 8", "5 4 1 7 8 2 9 3 6"};

// Points for emptying board row 1, 2 and 3; all three make the full board.
inline constexpr int kRowPoints[3] = {50, 100, 250};
inline constexpr int kFullBoardPoints = 400;
// Paid per unused insurance marker when the bonus round begins, and per
// number removed in the bonus round at the end of the game.
inline constexpr int kMarkerPoints = 100;
inline constexpr int kBonusNumberPoints = 100;
// Added for a cleared bonus board in competition mode.
inline constexpr int kCompetitionClearPoints = 5000;

// The game's state. Markers and the remaining sum live on from one game to
// the next of a run; StartGame sets everything else a game needs.
struct TobrekState {
  int layout_index = 0;      // 1 to 16 once a game has started
  std::string number_board;  // 17 characters; removed numbers are blanks
  std::string bonus_board;   // 17 characters; removed numbers are blanks
  int die1 = 0;
  int die2 = 0;
  int dice_total = 0;
  int insurance_markers = 0;
  int no_reroll_flag = 0;  // 1: the next pass keeps the current roll
  int turn_number = 0;     // 1 more after each accepted main-game removal
  int bonus_numbers_removed = 0;
  double game_score = 0;
  int bonus_reached_flag = 0;  // 1 once this game's bonus round has begun
  int remaining_sum = 0;       // digits left on the number board
  int bonus_remaining_sum = 0;
};

// Why an entry is refused, in the order the checks are made.
enum class Verdict {
  kAccepted,
  kOutOfRange,     // not "1" to "9999" as text: refused without a message
  kNotEqual,       // its digits do not add up to the dice total
  kInvalidNumber,  // a character not on the board (a 0, a removed number)
  kDuplicate,      // a digit given twice, or a blank
};

struct Validation {
  Verdict verdict = Verdict::kAccepted;
  char character = 0;  // the offending character of kInvalidNumber
};

// What an entry led to; see the header comment for what the loop does next.
enum class Outcome {
  kAccepted,     // numbers removed and rows scored; the next roll
  kMarkerSpent,  // "0" spent a marker; the next roll
  kBonusRound,   // the board is empty; markers already paid
  kGameOver,     // the game ends
  kRefused,      // `verdict` says which message; the roll is kept
  kIgnored,      // refused without a message; the roll is kept
  kQuitRefused,  // "Q" after the first turn: its message; the roll is kept
  kConfirmQuit,  // "Q" on the first turn: ask; the roll is kept for a No
  kScores,       // the roll is kept
  kHelp,         // the roll is kept
};

struct EntryResult {
  Outcome outcome = Outcome::kIgnored;
  Verdict verdict = Verdict::kAccepted;  // with kRefused
  char character = 0;                    // with kInvalidNumber
  int markers_paid = 0;                  // points, with kBonusRound
};

// Starts a game: no points, no bonus round, turn 1, a fresh copy of layout
// 1 + floor(16 * layout_draw) and of the bonus board.
void StartGame(TobrekState& state, double layout_draw);

// Rolls the dice from two draws, each die 1 + floor(6 * draw). Doubles add a
// marker in the main game, never in the bonus round.
void Roll(TobrekState& state, double first_draw, double second_draw);
// The same with two draws taken in order from `random`.
void Roll(TobrekState& state, platform::Random& random);

// The three rows of a 17-character board, 5 characters each.
std::array<std::string, 3> BoardRows(std::string_view board);

// The sum of the digits left on a board.
int RemainingSum(std::string_view board);

// Checks an entry against a board and the dice total, the checks in order:
// the text range, the sum, then each character first to last (on the board,
// not repeated).
Validation ValidateRemoval(std::string_view board, std::string_view entry,
                           int dice_total);

// Blanks the first occurrence on `board` of each character of an accepted
// entry.
void RemoveEntry(std::string& board, std::string_view entry);

// Recounts the remaining sum and the row points from scratch; returns whether
// the whole board is empty (the bonus round is due).
bool ScoreClearedRows(TobrekState& state);

// Begins the bonus round: pays the unused markers (returned, 0 for none) and
// clears them.
int BeginBonusRound(TobrekState& state);

// Begins a pass of the main game: ends the game when only the 1 is left
// (returns false), else rolls or keeps the roll as the state says.
[[nodiscard]] bool BeginMainPass(TobrekState& state, platform::Random& random);

// Plays one main-game entry (as the input routine left it).
EntryResult PlayEntry(TobrekState& state, std::string_view entry);

// Plays one bonus-round entry; `competition` adds the points of a cleared
// bonus board.
EntryResult PlayBonusEntry(TobrekState& state, std::string_view entry,
                           bool competition);

// The points the bonus display shows: the game's points so far with the
// bonus numbers removed.
double BonusPoints(const TobrekState& state);

// Adds the bonus numbers removed to the game's points at its end; returns
// them.
double ScoreFinishedGame(TobrekState& state);

}  // namespace games::tobrek

#endif  // GAMES_TOBREK_RULES_H_
