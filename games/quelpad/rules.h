// The rules of Quelpad as plain data and functions: the deal of the board,
// the column bonuses, the rolls with their extra rolls, the scan of a roll,
// the check of an entry and the move, the column credits and the ends of a
// game. Nothing here draws or reads input.
//
// How a turn loop drives a game:
//
//   DealSquareNumbers(state, random);
//   RollAllColumnBonuses(state, random);
//   for (;;) {
//     RollDice(state, random);             // show the dice and the status
//     RollScan scan = ScanRoll(state);
//     kExtraRollSpent: show its pop-up; roll again
//     kBoardFull: the win below
//     kGameOver: CreditAllColumns(state); show the status;
//       win = ApplyLowScorePenalty(state, settings); the game-over pop-up;
//       the win below when `win`, else store the points
//     kSquareMatches: read entries until one is a move:
//       switch (PlayEntry(state, key_result)) {
//         kHelp, kAbout, kScores: show them; read again (same roll)
//         kConfirmQuit: ask; Yes: ApplyQuitPenalty and end the program
//         kInvalid: the invalid-entry pop-up; read again (same roll)
//         kMoved: show the status, blank state.chosen_square; roll again
//       }
//   }
//   The win: show its pop-up; AddWinBonus(state); store the points.
//
// After a game that was not quit: when OffersExtraPoints(state), the
// extra-points game and its points; then ResetAfterGame(state).
#ifndef GAMES_QUELPAD_RULES_H_
#define GAMES_QUELPAD_RULES_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"

namespace games::quelpad {

// The board: four rows of six squares, numbered 1 to 24 left to right and
// top to bottom; column c holds squares c, c + 6, c + 12 and c + 18.
inline constexpr int kBoardRows = 4;
inline constexpr int kBoardColumns = 6;
inline constexpr int kSquareCount = kBoardRows * kBoardColumns;

// Squares are dealt 2 to 12, the totals two dice can make.
inline constexpr int kLowestSquareNumber = 2;
inline constexpr int kHighestSquareNumber = 12;
// A column bonus is 1 to 20.
inline constexpr int kHighestColumnBonus = 20;
// Added for a full board, or for this many columns credited at the end.
inline constexpr int kBoardBonus = 5000;
inline constexpr int kColumnsForBoardBonus = 3;

// Configuration lines of the game's own settings.
inline constexpr int kLowScoreThresholdLine = 14;
inline constexpr int kPenaltyPointsLine = 15;

// The game's settings, read once at start-up.
struct QuelpadSettings {
  int low_score_threshold = 0;  // a game ending below this scores the penalty
  int penalty_points = 0;       // the low-score and the quit penalty
};

// The game's state. Extra rolls live on from one game to the next of a run;
// the deal, the bonuses and ResetAfterGame set everything else a game needs.
struct QuelpadState {
  std::array<int, kSquareCount> squares{};  // square k at k - 1; 0: covered
  // Column c's bonus at c - 1: 1 to 20, or 0 once it has been credited.
  std::array<int, kBoardColumns> column_bonus{};
  int die1 = 0;
  int die2 = 0;
  int dice_total = 0;
  int extra_rolls = 0;
  int covered_count = 0;       // counted by the scan; whole only when blocked
  int chosen_square = 0;       // the square number of the last entry
  int column_bonus_tally = 0;  // bonuses of the columns complete so far
  int columns_credited = 0;
  int penalty_applied = 0;  // 1: the low-score or the quit penalty applied
  double game_score = 0;
};

// Reads lines 14 and 15 from every configuration line read, line 1 first; a
// missing line counts 0.
QuelpadSettings ReadQuelpadSettings(
    const std::vector<std::string>& config_lines);

// The board row (1 to 4) and column (1 to 6) of square 1 to 24.
int BoardRowOf(int square);
int BoardColumnOf(int square);

// The number on a square (1 to 24); 0 once it is covered.
int SquareNumber(const QuelpadState& state, int square);

// Deals every square, in order, a number from 2 to 12: a draw of 1 to 12,
// drawn again while it is 1.
void DealSquareNumbers(QuelpadState& state, platform::Random& random);

// One new column bonus from one draw: 1 to 20.
int RollOneColumnBonus(platform::Random& random);
// New bonuses for columns 1 to 6, in that order.
void RollAllColumnBonuses(QuelpadState& state, platform::Random& random);

// The text a column bonus shows: two characters right-aligned (" 7", "15"),
// "0" once credited.
std::string ColumnBonusText(int bonus);

// Rolls die 1, then die 2, each 1 to 6; doubles earn an extra roll.
void RollDice(QuelpadState& state, platform::Random& random);

// What the scan of a roll found.
enum class RollScan {
  kSquareMatches,   // an entry is due
  kBoardFull,       // every square covered: the win
  kExtraRollSpent,  // blocked, one extra roll spent: roll again
  kGameOver,        // blocked, no extra roll in hand
};

// Scans the squares in order for the dice total, counting the covered ones
// up to the first match; a blocked roll spends an extra roll when one is in
// hand (never on a full board).
RollScan ScanRoll(QuelpadState& state);

// Handles a complete column c (1 to 6); a column with a square uncovered is
// left alone. With `tally_only` its bonus is added to the tally; otherwise
// it is credited to the game's points and shows 0 from then on.
void CreditCompleteColumn(QuelpadState& state, int column, bool tally_only);

// What an entry led to.
enum class EntryOutcome {
  kHelp,         // the help menu; the roll is kept
  kAbout,        // the About box; the roll is kept
  kScores,       // the score lists; the roll is kept
  kConfirmQuit,  // ask; a No keeps the roll
  kInvalid,      // not a square holding the dice total; the roll is kept
  kMoved,        // the chosen square is covered: 1 point; the next roll
};

// Plays one entry as the input routine left it: a letter of the buttons, or
// a square number (its leading number, rounded to the nearest, halves to
// even). A valid square is covered, earns a point and the tally of the
// complete columns is made again.
EntryOutcome PlayEntry(QuelpadState& state, std::string_view key_result);

// The end of a blocked game, first step: credits every complete column.
void CreditAllColumns(QuelpadState& state);

// The end of a blocked game, second step: replaces a score below the
// threshold by the negative penalty. Returns whether the board bonus follows
// (three or more columns credited, penalty or not).
bool ApplyLowScorePenalty(QuelpadState& state, const QuelpadSettings& settings);

// Adds the board bonus to the game's points.
void AddWinBonus(QuelpadState& state);

// A confirmed quit: the game's points less the penalty.
void ApplyQuitPenalty(QuelpadState& state, const QuelpadSettings& settings);

// Whether the extra-points game is offered after a finished game: not after
// a penalty.
bool OffersExtraPoints(const QuelpadState& state);

// Clears what a finished game leaves for the next one; extra rolls stay.
void ResetAfterGame(QuelpadState& state);

}  // namespace games::quelpad

#endif  // GAMES_QUELPAD_RULES_H_
