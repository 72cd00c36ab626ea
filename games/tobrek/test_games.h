// A scripted game of Tobrek Dice for the tests: the draws and keys of a game
// that a test plays whole.
#ifndef GAMES_TOBREK_TEST_GAMES_H_
#define GAMES_TOBREK_TEST_GAMES_H_

#include <vector>

#include "platform/scripted_terminal.h"
#include "tests/support/screen_checks.h"

namespace games::tobrek {

// Appends the two draws of a roll.
inline void AddRoll(std::vector<double>& draws, int first, int second) {
  draws.push_back(testing_support::Die(first));
  draws.push_back(testing_support::Die(second));
}

// Scripts a won game on layout 1 ("1 3 8 / 5 9 2 / 4 7 6"): the board
// cleared for 400, then a bonus round with a 9 removed, ended by "0": 500.
inline void ScriptWinningGame(std::vector<double>& draws,
                              platform::ScriptedTerminal& script) {
  draws.push_back(1.0 / 16 + 0.001);
  struct Turn {
    int first, second;
    const char* entry;
  };
  for (const Turn& turn :
       {Turn{3, 5, "8"}, Turn{4, 5, "9"}, Turn{1, 6, "7"}, Turn{2, 4, "6"},
        Turn{1, 4, "5"}, Turn{1, 3, "4"}, Turn{1, 2, "12"}, Turn{1, 2, "3"}}) {
    AddRoll(draws, turn.first, turn.second);
    script.Keys(turn.entry).Enter();
  }
  // The bonus round: a 9 removed, then "0" ends the game: 400 + 100.
  AddRoll(draws, 4, 5);
  script.Keys("9").Enter();
  AddRoll(draws, 1, 2);
  script.Key('0');
}

}  // namespace games::tobrek

#endif  // GAMES_TOBREK_TEST_GAMES_H_
