// One game of Word Veltrune from its start to its end, joining the rules, the
// dictionary, the play screen and the shell's services.
#ifndef GAMES_VELTRUNE_TURN_LOOP_H_
#define GAMES_VELTRUNE_TURN_LOOP_H_

#include "games/veltrune/dictionary.h"
#include "games/veltrune/rules.h"
#include "shell/shell.h"

namespace games::veltrune {

// What lives for a whole run of the program: the dictionary's index, the
// start-letter cycle and the game under way.
struct VeltruneRun {
  DictionaryIndex index;
  bool dictionary_checked = false;  // the notice is given once per run
  StartLetterCycle cycle;
  VeltruneState state;
};

// Reads the dictionary's index from the program's folder.
void LoadVeltruneDictionary(const shell::Shell& shell, VeltruneRun& run);

// Returns the completion bonus: configuration line 17 as a whole number.
int CompletionBonus(const shell::Shell& shell);

// Plays one game: counts it, plays its turns and finishes it. Returns when
// the player wants another game (the steps cleared); otherwise the program
// ends inside.
void PlayVeltruneGame(shell::Shell& shell, VeltruneRun& run);

}  // namespace games::veltrune

#endif  // GAMES_VELTRUNE_TURN_LOOP_H_
