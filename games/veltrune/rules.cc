/*
 * Holds the game's rules as changes to plain state, with no drawing or input. StartGame draws the
 * 26 letter values, draws a start letter through the cycle and seeds the steps. PlaceWord puts a
 * word on the step of its length, provided that step's score is still 0. BoardFull and
 * ApplyCompletionBonus end the game, and GamePoints and OffersExtraPoints judge its final score. A
 * step score of 0 can mark an empty step because placed words begin with the start letter, which
 * is worth at least 65.
 */
#include "games/veltrune/rules.h"

#include <algorithm>

#include "shell/random_draw.h"

namespace games::veltrune {
namespace {

// Draws one letter value: 1 to 90, drawn again until it lies in 65 to 90.
int DrawLetterValue(platform::Random& random) {
  for (;;) {
    // This draw yields 1 to 90, and anything below 65 is rejected. For example, the draws 64, 1
    // and 77 give 77.
    const int value = shell::RandomInRange(random, kHighestLetterValue);
    if (value >= kLowestLetterValue) return value;
  }
}

// Draws the start letter among those the cycle has not used yet.
char DrawStartLetter(StartLetterCycle& cycle, platform::Random& random) {
  // The counter is bumped before the check, so the 27th game of a cycle sees 27, clears every
  // letter and counts itself as game 1 of the new cycle.
  if (++cycle.games > kLetterCount) {
    cycle.used.fill(false);
    cycle.games = 1;
  }
  int letter = 0;
  do {
    // The draw maps to an index from 0 to 25 and is repeated while the letter is used. When the
    // cycle only changes here, at most 25 letters are used by this point, so a free one remains.
    letter = shell::RandomInRange(random, kLetterCount) - 1;
  } while (cycle.used[letter]);
  cycle.used[letter] = true;
  return static_cast<char>('A' + letter);
}

}  // namespace

int LetterValue(const VeltruneState& state, char letter) {
  // Lower-case letters and any other character count as 0.
  if (letter < 'A' || letter > 'Z') return 0;
  return state.letter_values[letter - 'A'];
}

void StartGame(VeltruneState& state, StartLetterCycle& cycle,
               platform::Random& random) {
  // All 26 values are drawn, A to Z, before the start letter, so scripted draws must follow that
  // order.
  for (int& value : state.letter_values) value = DrawLetterValue(random);
  state.start_letter = DrawStartLetter(cycle, random);
  // Every step starts out holding the start letter, which is what its boxes show until a word
  // replaces it.
  state.step_words.fill(std::string(1, state.start_letter));
  state.step_scores.fill(0);
  // Step 1 is scored from the start, so it is never 0, and BoardFull then depends only on the
  // other six steps.
  state.step_scores[0] = LetterValue(state, state.start_letter);
  state.game_score = state.step_scores[0];
}

EntryKind ClassifyEntry(std::string_view entry, char start_letter) {
  // The commands are tested before the start letter. With start letter S, "S" therefore means the
  // scores, while a lone start letter such as "C" with start C becomes a word that PlaceWord
  // rejects as kNoStep.
  if (entry == "H") return EntryKind::kHelp;
  if (entry == "A") return EntryKind::kAbout;
  if (entry == "I") return EntryKind::kInstructions;
  if (entry == "S") return EntryKind::kScores;
  if (entry == "Q") return EntryKind::kQuit;
  if (entry.empty() || entry[0] != start_letter) return EntryKind::kIgnored;
  return EntryKind::kWord;
}

Placement PlaceWord(VeltruneState& state, std::string_view word) {
  if (word.size() < 2 || word.size() > kStepCount) {
    return Placement::kNoStep;
  }
  // The index is the length minus 1, so "SUN" lands at index 2, which is step 3.
  const size_t step = word.size() - 1;
  if (state.step_scores[step] != 0) return Placement::kStepTaken;
  for (char letter : word) {
    state.step_scores[step] += LetterValue(state, letter);
  }
  state.game_score += state.step_scores[step];
  state.step_words[step] = std::string(word);
  return Placement::kPlaced;
}

bool BoardFull(const VeltruneState& state) {
  return std::all_of(state.step_scores.begin(), state.step_scores.end(),
                     [](int score) { return score != 0; });
}

bool ApplyCompletionBonus(VeltruneState& state, int completion_bonus) {
  if (!BoardFull(state)) return false;
  state.game_score += completion_bonus;
  return true;
}

int GamePoints(int game_score) {
  // The start letter alone is worth at most 90: no word was placed.
  return game_score > kHighestLetterValue ? game_score : -kNoWordCost;
}

bool OffersExtraPoints(int game_score) {
  return game_score >= kExtraPointsScore;
}

void ClearSteps(VeltruneState& state) {
  for (std::string& word : state.step_words) word.clear();
  state.step_scores.fill(0);
  // All three are left empty or 0, and StartGame reseeds each of them.
  state.game_score = 0;
}

}  // namespace games::veltrune
