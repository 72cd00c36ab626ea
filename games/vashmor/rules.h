// The rules of Vashmor as plain data and functions: a game's start, a turn's
// two box choices, match and miss, the end of the board, the guess and the
// points of a solved game. Nothing here draws or reads input.
//
// How a turn loop drives a game:
//
//   StartGame(state, random);  // draws the number, then shuffles
//   turn:
//     switch (ChooseFirstBox(state, entry)) {
//       kAskAgain: the turn again
//       kScores, kHelp: show them; the turn again
//       kQuit: ask; Yes: QuitGame(state) and the program ends; No: the turn
//       kInvalid: "INVALID CHOICE!"; the turn again
//       kSolve, kLastBox: the guess box (below)
//       kChosen: show the first box's prize, then the second prompt:
//         ChooseSecondBox(state, entry) until kChosen; kInvalid shows
//         "INVALID CHOICE!", kAskAgain asks silently
//         show its prize, wait a second, then SettleTurn(state):
//           kMiss: hide both prizes; the turn again
//           kMatch: uncover both boxes; the turn again
//           kBoardCleared: uncover both boxes; the guess box
//     }
//   guess box:
//     switch (PlayGuess(state, cancelled, text)) {
//       kCancelled: the turn again
//       kWrong: the wrong-guess pop-up, then the turn again
//       kWrongAgain: the wrong-guess pop-up, then the guess box again
//       kQuitProgram: the program ends with no points
//       kCorrect: uncover every box, the pop-up; game_score is then the
//         points to store, to which the extra-points offer may add
//     }
#ifndef GAMES_VASHMOR_RULES_H_
#define GAMES_VASHMOR_RULES_H_

#include <string_view>

#include "games/vashmor/board.h"
#include "platform/random.h"

namespace games::vashmor {

// Every game starts with these points; a miss and a wrong guess cost, and a
// solved game keeps its points but at least the least.
inline constexpr double kStartScore = 2500;
inline constexpr double kMissCost = 50;
inline constexpr double kWrongGuessCost = 100;
inline constexpr double kLeastSolvedScore = 100;

// The keys of the side panel's buttons, as the input routine gives them.
inline constexpr char kScoresKey = '/';
inline constexpr char kHelpKey = '.';
inline constexpr char kSolveKey = '$';
inline constexpr char kQuitKey = '\\';

struct VashmorState {
  VashmorBoard board;
  double game_score = 0;  // no lower bound during play
  int must_solve = 0;     // 1 once at most one box is left
  int puzzle_solved = 0;  // 1 from a correct guess to the end of the game
  int first_box = 0;      // the boxes (1 to 25) chosen in this turn
  int second_box = 0;
};

// What the first entry of a turn leads to.
enum class FirstChoice {
  kAskAgain,  // Enter alone
  kScores,
  kHelp,
  kSolve,
  kQuit,     // ask the player first
  kInvalid,  // names no box on the board
  kChosen,   // first_box is set
  // The only box left: no second box could ever be chosen, so the guess box
  // opens instead of a prompt that no answer satisfies.
  kLastBox,
};

// What an entry at the second prompt leads to.
enum class SecondChoice {
  kAskAgain,  // Enter alone, or the first box again: no message
  kInvalid,   // names no box on the board, a button's key included
  kChosen,    // second_box is set
};

enum class TurnResult {
  kMiss,          // the cost is charged; both boxes stay
  kMatch,         // both boxes are removed
  kBoardCleared,  // a match that leaves at most one box: must_solve is set
};

enum class GuessResult {
  kCancelled,    // no cost; back to the turn
  kQuitProgram,  // "\" typed: the game scores nothing
  kCorrect,      // puzzle_solved is set and the points raised to the least
  kWrong,        // charged; back to the turn
  kWrongAgain,   // charged; must_solve is set, so the guess box again
};

// Starts a game at the start score: one draw for the hidden number, then
// 25 for the shuffle.
void StartGame(VashmorState& state, platform::Random& random);

// Plays the first entry of a turn (one character, as the input routine gave
// it).
FirstChoice ChooseFirstBox(VashmorState& state, std::string_view entry);

// Plays an entry at the second prompt; the first box stays chosen.
SecondChoice ChooseSecondBox(VashmorState& state, std::string_view entry);

// Whether two prize texts match: equal, or either one the wild card.
bool PrizesMatch(std::string_view first, std::string_view second);

// Settles the turn's two boxes: a match removes both and checks the board,
// a miss costs kMissCost.
TurnResult SettleTurn(VashmorState& state);

// Sets must_solve when at most one box is left; returns whether it is set.
bool CheckBoardCleared(VashmorState& state);

// Plays an answer of the guess box, compared with the hidden number's five
// characters.
GuessResult PlayGuess(VashmorState& state, bool cancelled,
                      std::string_view text);

// Leaves a quit game without points.
void QuitGame(VashmorState& state);

}  // namespace games::vashmor

#endif  // GAMES_VASHMOR_RULES_H_
