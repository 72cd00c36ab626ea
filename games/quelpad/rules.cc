/*
 * Implements the Quelpad rules on a QuelpadState, with squares numbered from 1 and a covered
 * square holding 0. The deal and the bonus draws fill the board. RollDice and ScanRoll decide each
 * turn, and PlayEntry checks an entry and makes the move. The ending functions turn complete
 * columns and penalties into the game's score. The tally rebuilt after each move only previews
 * column bonuses; CreditAllColumns must run before ApplyLowScorePenalty so that credited bonuses
 * count toward the threshold.
 */
#include "games/quelpad/rules.h"

#include "shell/random_draw.h"
#include "shell/startup.h"

namespace games::quelpad {
namespace {

int ConfigNumber(const std::vector<std::string>& config_lines, int line) {
  const size_t index = static_cast<size_t>(line - 1);
  return index < config_lines.size() ? shell::NumericValue(config_lines[index])
                                     : 0;
}

// Covers the chosen square, scores it and tallies the complete columns anew.
void MoveToSquare(QuelpadState& state, int square) {
  state.squares[square - 1] = 0;
  state.game_score += 1;
  // Cleared first because the loop adds every complete column again. A column already credited
  // adds 0, since its bonus was zeroed.
  state.column_bonus_tally = 0;
  for (int c = 1; c <= kBoardColumns; ++c) {
    CreditCompleteColumn(state, c, /*tally_only=*/true);
  }
}

}  // namespace

QuelpadSettings ReadQuelpadSettings(
    const std::vector<std::string>& config_lines) {
  return {ConfigNumber(config_lines, kLowScoreThresholdLine),
          ConfigNumber(config_lines, kPenaltyPointsLine)};
}

int BoardRowOf(int square) { return (square - 1) / kBoardColumns + 1; }

int BoardColumnOf(int square) { return (square - 1) % kBoardColumns + 1; }

int SquareNumber(const QuelpadState& state, int square) {
  return state.squares[square - 1];
}

void DealSquareNumbers(QuelpadState& state, platform::Random& random) {
  for (int& number : state.squares) {
    // Each square keeps drawing until a draw is 2 or more, so a draw of 1 is thrown away and the
    // number of draws used varies.
    do {
      number = shell::RandomInRange(random, kHighestSquareNumber);
    } while (number < kLowestSquareNumber);
  }
}

int RollOneColumnBonus(platform::Random& random) {
  return shell::RandomInRange(random, kHighestColumnBonus);
}

void RollAllColumnBonuses(QuelpadState& state, platform::Random& random) {
  for (int& bonus : state.column_bonus) bonus = RollOneColumnBonus(random);
}

std::string ColumnBonusText(int bonus) {
  if (bonus == 0) return "0";
  std::string text = std::to_string(bonus);
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  return text;
}

void RollDice(QuelpadState& state, platform::Random& random) {
  state.die1 = shell::RandomInRange(random, 6);
  state.die2 = shell::RandomInRange(random, 6);
  state.dice_total = state.die1 + state.die2;
  // Counted at the roll, before ScanRoll. Doubles on a blocked roll earn a roll that the scan then
  // spends (net 0), and doubles on a full board are kept.
  if (state.die1 == state.die2) ++state.extra_rolls;
}

RollScan ScanRoll(QuelpadState& state) {
  // Reset on each scan. Because the loop stops at the first match, the count is complete only when
  // no square holds the total.
  state.covered_count = 0;
  for (int number : state.squares) {
    if (number == 0) ++state.covered_count;
    // RollDice totals are 2 to 12, so a covered square's 0 never matches.
    if (number == state.dice_total) return RollScan::kSquareMatches;
  }
  // Tested before the extra rolls, so a full board never spends one.
  if (state.covered_count == kSquareCount) return RollScan::kBoardFull;
  if (state.extra_rolls > 0) {
    --state.extra_rolls;
    return RollScan::kExtraRollSpent;
  }
  return RollScan::kGameOver;
}

void CreditCompleteColumn(QuelpadState& state, int column, bool tally_only) {
  for (int row = 0; row < kBoardRows; ++row) {
    // Column c holds squares c + 6 × row; column 2 checks squares 2, 8, 14 and 20.
    if (SquareNumber(state, column + kBoardColumns * row) != 0) return;
  }
  int& bonus = state.column_bonus[column - 1];
  // The tally path leaves the bonus and columns_credited untouched, so it can run after every
  // move.
  if (tally_only) {
    state.column_bonus_tally += bonus;
    return;
  }
  state.game_score += bonus;
  ++state.columns_credited;
  // Zeroed so that a later tally adds nothing more and ColumnBonusText shows "0".
  bonus = 0;
}

EntryOutcome PlayEntry(QuelpadState& state, std::string_view key_result) {
  // Set before the letter checks; the tests expect a letter to leave 0 here.
  state.chosen_square = shell::NumericValue(key_result);
  if (key_result == "H") return EntryOutcome::kHelp;
  if (key_result == "A") return EntryOutcome::kAbout;
  if (key_result == "S") return EntryOutcome::kScores;
  if (key_result == "Q") return EntryOutcome::kConfirmQuit;
  const int square = state.chosen_square;
  // The range test comes first, so SquareNumber never indexes outside the board. A covered square
  // holds 0 and so never equals the total. With a total of 6, square 5 holding 6 is a move.
  if (square < 1 || square > kSquareCount ||
      SquareNumber(state, square) != state.dice_total) {
    return EntryOutcome::kInvalid;
  }
  MoveToSquare(state, square);
  return EntryOutcome::kMoved;
}

void CreditAllColumns(QuelpadState& state) {
  for (int c = 1; c <= kBoardColumns; ++c) {
    CreditCompleteColumn(state, c, /*tally_only=*/false);
  }
}

bool ApplyLowScorePenalty(QuelpadState& state,
                          const QuelpadSettings& settings) {
  // The score is replaced, not reduced.
  if (state.game_score < settings.low_score_threshold) {
    state.game_score = -settings.penalty_points;
    state.penalty_applied = 1;
  }
  // Returned whether or not the penalty hit. A score of 15 with a threshold of 100 and three
  // columns credited gives -50 here, and 4950 once the board bonus is added.
  return state.columns_credited >= kColumnsForBoardBonus;
}

void AddWinBonus(QuelpadState& state) { state.game_score += kBoardBonus; }

void ApplyQuitPenalty(QuelpadState& state, const QuelpadSettings& settings) {
  // Subtracts from the score as it stands, with no columns credited: 4 points less a penalty of 50
  // leaves -46.
  state.game_score -= settings.penalty_points;
  state.penalty_applied = 1;
}

bool OffersExtraPoints(const QuelpadState& state) {
  // Both penalties set the flag, and only ResetAfterGame clears it.
  return state.penalty_applied == 0;
}

void ResetAfterGame(QuelpadState& state) {
  // The score, the board, the bonuses and the extra rolls are left as they are; the next deal and
  // the next bonus roll refill the board and the bonuses.
  state.penalty_applied = 0;
  state.columns_credited = 0;
  state.column_bonus_tally = 0;
}

}  // namespace games::quelpad
