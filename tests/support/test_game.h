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

// The text of the pop-up that announces a game's result, when shown.
inline constexpr const char* kTestGameResult = "THE GAME IS DECIDED";

// Makes the shell run the test game after the log-in. With `result_popup`
// each game's result is announced in a pop-up (a pause of
// kTestGameResultMs) before its points are stored, as real games do.
inline constexpr int kTestGameResultMs = 3000;
void InstallTestGame(shell::Shell& shell, int points = 100,
                     bool result_popup = false);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_TEST_GAME_H_
