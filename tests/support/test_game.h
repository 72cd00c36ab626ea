// A small game that exists only in the tests and plays through the shell as
// every real game does: each game waits for one key on its play screen; W
// wins and L loses a fixed number of points, H, S and Q are the help, scores
// and quit keys, and the shell's end of a game follows.
#ifndef TESTS_SUPPORT_TEST_GAME_H_
#define TESTS_SUPPORT_TEST_GAME_H_

#include "shell/shell.h"

namespace testing_support {

// The text the test game's play screen shows on row 1.
inline constexpr const char* kTestGameTitle = "THE TEST GAME";

// Makes the shell run the test game after the log-in.
void InstallTestGame(shell::Shell& shell, int points = 100);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_TEST_GAME_H_
