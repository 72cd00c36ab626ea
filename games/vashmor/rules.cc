/*
 * Applies the game's rules to a VashmorState: the start of a game, a turn's two box choices,
 * settling a match or a miss, the end-of-board flag and the guess. A box is named by one letter,
 * which BoxOfLetter maps to 1 to 25, and a match removes boxes by clearing their prize texts. The
 * choice functions set first_box and second_box, and both must be set before SettleTurn indexes
 * the prizes with them. must_solve, set by CheckBoardCleared, turns a wrong guess into kWrongAgain
 * and is reset only by StartGame.
 */
#include "games/vashmor/rules.h"

namespace games::vashmor {
namespace {

// The box a one-character entry names while it is on the board, else 0.
int BoxOnBoard(const VashmorBoard& board, std::string_view entry) {
  // Anything but a single character, the empty entry included, names no box.
  if (entry.size() != 1) return 0;
  const int box = BoxOfLetter(entry[0]);
  // BoxOfLetter gives 0 for a character that is no box letter, and a removed box is rejected the
  // same way.
  if (box == 0 || IsRemoved(board, box)) return 0;
  return box;
}

}  // namespace

void StartGame(VashmorState& state, platform::Random& random) {
  state.game_score = kStartScore;
  state.must_solve = 0;
  state.puzzle_solved = 0;
  state.first_box = 0;
  state.second_box = 0;
  // One draw feeds the hidden number before the shuffle takes its own draws, so a scripted random
  // must list them in that order.
  MakePuzzle(state.board, random.Next());
  ShufflePrizes(state.board, random);
}

FirstChoice ChooseFirstBox(VashmorState& state, std::string_view entry) {
  // Enter alone is checked first, so it asks again without the invalid message.
  if (entry.empty()) return FirstChoice::kAskAgain;
  if (entry.size() == 1) {
    // Button keys are tested before box letters, and none of the four is a letter.
    switch (entry[0]) {
      case kScoresKey:
        return FirstChoice::kScores;
      case kHelpKey:
        return FirstChoice::kHelp;
      case kSolveKey:
        return FirstChoice::kSolve;
      case kQuitKey:
        return FirstChoice::kQuit;
      default:
        break;
    }
  }
  const int box = BoxOnBoard(state.board, entry);
  if (box == 0) return FirstChoice::kInvalid;
  // Checked only after the box is validated, so picking the last box opens the guess box with
  // first_box left unchanged.
  if (BoxesLeft(state.board) <= 1) return FirstChoice::kLastBox;
  state.first_box = box;
  return FirstChoice::kChosen;
}

SecondChoice ChooseSecondBox(VashmorState& state, std::string_view entry) {
  if (entry.empty()) return SecondChoice::kAskAgain;
  // Naming the first box again asks silently. Because BoxOfLetter does the comparison, lower case
  // matches too.
  if (entry.size() == 1 && BoxOfLetter(entry[0]) == state.first_box) {
    return SecondChoice::kAskAgain;
  }
  const int box = BoxOnBoard(state.board, entry);
  // Button keys reach this point and name no box, so they are invalid at the second prompt.
  if (box == 0) return SecondChoice::kInvalid;
  state.second_box = box;
  return SecondChoice::kChosen;
}

bool PrizesMatch(std::string_view first, std::string_view second) {
  // An exact compare on the stored texts, padding included.
  return first == second || first == kWildCard || second == kWildCard;
}

TurnResult SettleTurn(VashmorState& state) {
  // These are references into the board, so clearing them removes both boxes. first_box and
  // second_box must be 1 to 25.
  std::string& first = state.board.box_prize[state.first_box - 1];
  std::string& second = state.board.box_prize[state.second_box - 1];
  if (!PrizesMatch(first, second)) {
    state.game_score -= kMissCost;
    return TurnResult::kMiss;
  }
  first.clear();
  second.clear();
  // The boxes are cleared before the check, so the count no longer includes them.
  return CheckBoardCleared(state) ? TurnResult::kBoardCleared
                                  : TurnResult::kMatch;
}

bool CheckBoardCleared(VashmorState& state) {
  if (BoxesLeft(state.board) <= 1) state.must_solve = 1;
  return state.must_solve != 0;
}

GuessResult PlayGuess(VashmorState& state, bool cancelled,
                      std::string_view text) {
  if (cancelled) return GuessResult::kCancelled;
  // A lone backslash quits; two backslashes count as an ordinary wrong guess.
  if (text.size() == 1 && text[0] == kQuitKey) {
    QuitGame(state);
    return GuessResult::kQuitProgram;
  }
  // An exact compare, so 123 does not equal the answer 00123.
  if (text == state.board.puzzle_answer) {
    state.puzzle_solved = 1;
    // The floor applies only to a correct guess: 40 becomes 100, while 1800 stays.
    if (state.game_score < kLeastSolvedScore) {
      state.game_score = kLeastSolvedScore;
    }
    return GuessResult::kCorrect;
  }
  // The charge comes first; with must_solve set, the result makes the guess box open again.
  state.game_score -= kWrongGuessCost;
  return state.must_solve != 0 ? GuessResult::kWrongAgain : GuessResult::kWrong;
}

void QuitGame(VashmorState& state) { state.game_score = 0; }

}  // namespace games::vashmor
