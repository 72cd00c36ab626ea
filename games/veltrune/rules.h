// The rules of Word Veltrune as plain data and functions: the drawn letter
// values, the start letter and its cycle of 26 games, the seven steps, the
// placing of a word, the completion bonus and the points at the end of a game.
// Nothing here draws, reads input or opens the dictionary.
//
// How a turn loop drives a game:
//
//   StartGame(state, cycle, random);        // step 1 holds the start letter
//   for (;;) {
//     if (ApplyCompletionBonus(state, bonus)) {
//       // show the bonus pop-up; the game is over
//       break;
//     }
//     // prompt; entry = the answer without trailing blanks
//     switch (ClassifyEntry(entry, state.start_letter)) {
//       kHelp, kAbout, kInstructions, kScores: show them; loop
//       kQuit: ask; Yes leaves the loop (no bonus), No loops
//       kIgnored: loop, nothing shown
//       kWord: look the word up; a miss shows its message; a word found
//         goes to PlaceWord, then the step scores are shown again; loop
//     }
//   }
//   store GamePoints(state.game_score), and when
//   OffersExtraPoints(state.game_score) offer the extra-points game
#ifndef GAMES_VELTRUNE_RULES_H_
#define GAMES_VELTRUNE_RULES_H_

#include <array>
#include <string>
#include <string_view>

#include "platform/random.h"

namespace games::veltrune {

inline constexpr int kStepCount = 7;
inline constexpr int kLetterCount = 26;
// Every letter is worth 65 to 90 points in a game.
inline constexpr int kLowestLetterValue = 65;
inline constexpr int kHighestLetterValue = 90;
// What a game without a single word costs the player's total.
inline constexpr int kNoWordCost = 1000;
// The game score from which the extra-points game is offered.
inline constexpr int kExtraPointsScore = 1500;

// The start letters of a run: each of the 26 once per cycle of 26 games.
struct StartLetterCycle {
  std::array<bool, kLetterCount> used{};  // letter A at [0]
  int games = 0;                          // games of the current cycle
};

// One game. Step n (1 to 7) is at [n - 1] and takes a word of n letters.
struct VeltruneState {
  std::array<int, kLetterCount> letter_values{};  // letter A at [0]
  char start_letter = ' ';
  // The start letter alone until a word fills the step.
  std::array<std::string, kStepCount> step_words;
  // 0 for an empty step; step 1 holds the start letter's value from the start.
  std::array<int, kStepCount> step_scores{};
  // The start letter, the placed words and the completion bonus. Wide enough
  // for any configured bonus on a full board.
  int game_score = 0;
};

// Returns the value of a letter A to Z in this game; 0 for anything else.
int LetterValue(const VeltruneState& state, char letter);

// Starts a game: draws the letter values (for each letter 1 + floor(90 r),
// drawn again until 65 to 90), then the start letter from those the cycle has
// not used (a new cycle after 26 games), and seeds the steps and the score.
void StartGame(VeltruneState& state, StartLetterCycle& cycle,
               platform::Random& random);

// What a prompt's answer (without trailing blanks) asks for. The commands
// win over words: with start letter S the entry "S" shows the scores.
enum class EntryKind {
  kIgnored,  // empty, or not beginning with the start letter
  kHelp,
  kAbout,
  kInstructions,
  kScores,
  kQuit,
  kWord,  // to be looked up in the dictionary
};
EntryKind ClassifyEntry(std::string_view entry, char start_letter);

// What placing a word from the dictionary did.
enum class Placement {
  kPlaced,     // the step of its length holds it; its letters are scored
  kStepTaken,  // that step already holds a word: nothing changes
  kNoStep,     // a word of one letter fills no step: nothing changes
};

// Places a word found in the dictionary, beginning with the start letter, on
// the step of its length, adding the value of each of its letters to the
// step and to the game score.
Placement PlaceWord(VeltruneState& state, std::string_view word);

// Returns whether all seven steps hold a word.
bool BoardFull(const VeltruneState& state);

// At the start of a turn: when the board is full adds the completion bonus
// and returns true (the game is over); otherwise changes nothing.
bool ApplyCompletionBonus(VeltruneState& state, int completion_bonus);

// Returns the points a game brings the player's total: the game score, or
// for a game without a word (a score of 90 or less) 1000 taken off (the
// total never falls below 0).
int GamePoints(int game_score);

// Returns whether the game's score earns the offer of an extra-points game.
bool OffersExtraPoints(int game_score);

// Empties every step, step score and the game score between the games of a
// run.
void ClearSteps(VeltruneState& state);

}  // namespace games::veltrune

#endif  // GAMES_VELTRUNE_RULES_H_
