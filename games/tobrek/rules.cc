/*
 * Applies the game's rules to a TobrekState without drawing or reading input. StartGame sets up a
 * game and BeginMainPass decides each main-game pass, ending the game or rolling or keeping the
 * roll. PlayEntry checks and applies an entry through ValidateRemoval, RemoveEntry and
 * ScoreClearedRows, and it moves into the bonus round via BeginBonusRound when the board empties.
 * PlayBonusEntry does the same on the bonus board. no_reroll_flag carries whether the roll is kept
 * into the next pass, and the bonus removals are added to the score once by ScoreFinishedGame.
 */
#include "games/tobrek/rules.h"

#include "shell/random_draw.h"

namespace games::tobrek {
namespace {

// The value a character of an entry counts: a digit its value, else 0.
int CharValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// Per the header, each die is 1 + floor(6 * draw).
int DrawDie(double draw) { return shell::ValueOfDraw(draw, 6); }

// Blanks and '0' do not count, so a row of only blanks holds no digit.
bool HoldsDigit(std::string_view row) {
  for (char c : row) {
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

}  // namespace

void StartGame(TobrekState& state, double layout_draw) {
  state.game_score = 0;
  state.bonus_reached_flag = 0;
  // kLayoutCount - 1 is 16, the number of main-game layouts. The header gives the result as 1 +
  // floor(16 * draw), so the ordered layout 0 is never drawn here.
  state.layout_index = shell::ValueOfDraw(layout_draw, kLayoutCount - 1);
  // Fresh copies each game, because RemoveEntry blanks cells of these strings.
  state.number_board = std::string(kBoardLayouts[state.layout_index]);
  state.bonus_board = std::string(kBoardLayouts[0]);
  state.turn_number = 1;
}

void Roll(TobrekState& state, double first_draw, double second_draw) {
  state.die1 = DrawDie(first_draw);
  state.die2 = DrawDie(second_draw);
  state.dice_total = state.die1 + state.die2;
  // A double adds an insurance marker only before the bonus round has begun in this game.
  if (state.die1 == state.die2 && state.bonus_reached_flag == 0) {
    ++state.insurance_markers;
  }
}

void Roll(TobrekState& state, platform::Random& random) {
  // The draws are taken into locals first, because C++ leaves unspecified the order in which call
  // arguments are evaluated; this way the first die always gets the first draw.
  const double first = random.Next();
  const double second = random.Next();
  Roll(state, first, second);
}

std::array<std::string, 3> BoardRows(std::string_view board) {
  // Offsets 0, 6 and 12 skip the separator blanks at 5 and 11. The board must be 17 characters, as
  // the boards built by StartGame are.
  return {std::string(board.substr(0, 5)), std::string(board.substr(6, 5)),
          std::string(board.substr(12, 5))};
}

int RemainingSum(std::string_view board) {
  int sum = 0;
  // Blanks count 0. For example, "1   3 4 5 6 7 8 9" sums to 43.
  for (char c : board) sum += CharValue(c);
  return sum;
}

Validation ValidateRemoval(std::string_view board, std::string_view entry,
                           int dice_total) {
  // Compared as text: an empty entry, or one starting with a blank or a
  // letter, falls outside.
  if (entry < "1" || entry > "9999") return {Verdict::kOutOfRange};
  int sum = 0;
  for (char c : entry) sum += CharValue(c);
  // The sum is checked before any character is looked up. With a total of 9, "18" is refused as
  // kNotEqual even when 8 is gone from the board.
  if (sum != dice_total) return {Verdict::kNotEqual};
  // Index 0 is never filled, so a blank (which the board's separators let
  // through) counts as a repeat.
  std::array<bool, 10> unused = {false, true, true, true, true,
                                 true,  true, true, true, true};
  for (char c : entry) {
    // The search covers the whole board, separators included. A blank therefore passes this check
    // and is then caught as a repeat, while '0' or a removed digit is not found and is reported
    // with that character.
    if (board.find(c) == std::string_view::npos) {
      return {Verdict::kInvalidNumber, c};
    }
    if (!unused[CharValue(c)]) return {Verdict::kDuplicate};
    unused[CharValue(c)] = false;
  }
  return {Verdict::kAccepted};
}

void RemoveEntry(std::string& board, std::string_view entry) {
  for (char c : entry) {
    // After validation each digit of the entry occurs once on the board, so blanking the first
    // match removes exactly that number.
    const size_t at = board.find(c);
    if (at != std::string::npos) board[at] = ' ';
  }
}

bool ScoreClearedRows(TobrekState& state) {
  state.remaining_sum = RemainingSum(state.number_board);
  const std::array<std::string, 3> rows = BoardRows(state.number_board);
  // The row points are recomputed from zero, so a row emptied on an earlier turn is not counted
  // twice. All three rows give 50 + 100 + 250 = 400.
  state.game_score = 0;
  for (int row = 0; row < 3; ++row) {
    if (!HoldsDigit(rows[row])) state.game_score += kRowPoints[row];
  }
  return state.game_score == kFullBoardPoints;
}

int BeginBonusRound(TobrekState& state) {
  // For example, two unused markers pay 200. The count is then zeroed so the markers cannot be
  // paid again.
  const int paid = kMarkerPoints * state.insurance_markers;
  state.game_score += paid;
  state.bonus_reached_flag = 1;
  state.insurance_markers = 0;
  state.no_reroll_flag = 0;
  return paid;
}

bool BeginMainPass(TobrekState& state, platform::Random& random) {
  // Only the 1 left: no roll of two dice can match it.
  if (state.remaining_sum == 1) {
    // remaining_sum lives on into the next game and StartGame does not reset it, so it is zeroed
    // here to keep the next game's first pass from ending at once.
    state.remaining_sum = 0;
    return false;
  }
  // Zeroed on every main pass, so the bonus count starts from nothing once the bonus round
  // follows.
  state.bonus_numbers_removed = 0;
  if (state.no_reroll_flag != 0) {
    state.no_reroll_flag = 0;
  } else {
    Roll(state, random);
  }
  return true;
}

EntryResult PlayEntry(TobrekState& state, std::string_view entry) {
  // Every outcome that keeps the roll leaves the flag set for the next pass.
  state.no_reroll_flag = 1;
  if (entry == "0") {
    // "0" spends a marker when one is left; with none, it ends the game unless the board is
    // already empty.
    if (state.insurance_markers > 0) {
      --state.insurance_markers;
      state.no_reroll_flag = 0;
      return {Outcome::kMarkerSpent};
    }
    state.no_reroll_flag = 0;
    if (ScoreClearedRows(state)) {
      return {Outcome::kBonusRound, {}, 0, BeginBonusRound(state)};
    }
    return {Outcome::kGameOver};
  }
  if (entry == "Q") {
    // turn_number stays 1 until the first accepted removal, so Quit can be confirmed only before
    // that.
    return {state.turn_number == 1 ? Outcome::kConfirmQuit
                                   : Outcome::kQuitRefused};
  }
  if (entry == "S") return {Outcome::kScores};
  if (entry == "H") return {Outcome::kHelp};

  const Validation check =
      ValidateRemoval(state.number_board, entry, state.dice_total);
  if (check.verdict == Verdict::kOutOfRange) return {Outcome::kIgnored};
  if (check.verdict != Verdict::kAccepted) {
    return {Outcome::kRefused, check.verdict, check.character};
  }
  state.no_reroll_flag = 0;
  ++state.turn_number;
  RemoveEntry(state.number_board, entry);
  if (ScoreClearedRows(state)) {
    return {Outcome::kBonusRound, {}, 0, BeginBonusRound(state)};
  }
  return {Outcome::kAccepted};
}

EntryResult PlayBonusEntry(TobrekState& state, std::string_view entry,
                           bool competition) {
  if (entry == "0") return {Outcome::kGameOver};
  const Validation check =
      ValidateRemoval(state.bonus_board, entry, state.dice_total);
  if (check.verdict == Verdict::kOutOfRange) return {Outcome::kIgnored};
  if (check.verdict != Verdict::kAccepted) {
    return {Outcome::kRefused, check.verdict, check.character};
  }
  RemoveEntry(state.bonus_board, entry);
  // Accepted entries hold distinct digits, so their length is the number of digits removed. The
  // count builds up over all the rolls of the bonus round.
  state.bonus_numbers_removed += static_cast<int>(entry.size());
  state.bonus_remaining_sum = RemainingSum(state.bonus_board);
  if (state.bonus_remaining_sum == 0) {
    // The nine bonus numbers stay counted, so a clear pays more than one short.
    if (competition) state.game_score += kCompetitionClearPoints;
    return {Outcome::kGameOver};
  }
  // With only the 1 left, no roll of two dice can reach it, so the round ends.
  if (state.bonus_remaining_sum == 1) return {Outcome::kGameOver};
  return {Outcome::kAccepted};
}

double BonusPoints(const TobrekState& state) {
  // Reads the state without changing it, unlike ScoreFinishedGame, which adds the same amount for
  // good.
  return state.game_score + kBonusNumberPoints * state.bonus_numbers_removed;
}

double ScoreFinishedGame(TobrekState& state) {
  // Adds the bonus removals into game_score itself, so a second call would count them twice.
  state.game_score += kBonusNumberPoints * state.bonus_numbers_removed;
  return state.game_score;
}

}  // namespace games::tobrek
