// The word game's play screen: the seven steps of letter boxes, the letter
// values panel, the game and score panels with the three buttons, the prompt
// area and the "Now Playing" line. Every routine draws at fixed places from
// the game's state and the shell's; the turn loop decides when each runs.
#ifndef GAMES_VELTRUNE_PLAY_SCREEN_H_
#define GAMES_VELTRUNE_PLAY_SCREEN_H_

#include <string>
#include <string_view>

#include "games/veltrune/rules.h"
#include "shell/shell.h"

namespace games::veltrune {

// Clears the screen and draws every fixed element, then the letter values.
// In competition mode the standings are read for the score to beat.
void DrawVeltruneScreen(shell::Shell& shell, const VeltruneState& state);

// The letter values of this game and the "Now Playing" line.
void ShowLetterValues(shell::Shell& shell, const VeltruneState& state);

// The seven step scores and the game score.
void ShowStepScores(shell::Shell& shell, const VeltruneState& state);

// The games played this month (competition mode only) and the player's
// total.
void ShowVeltruneStatus(shell::Shell& shell);

// Writes letters `first` to the end of a step's word (from 1) into its boxes.
void ShowStepLetters(shell::Shell& shell, int step, std::string_view word,
                     int first = 1);

// Writes every step's word, letter by letter, into its boxes.
void RedrawStepWords(shell::Shell& shell, const VeltruneState& state);

// The whole screen again from the state: after a scores list or an
// extra-points game covered it.
void RedrawVeltruneScreen(shell::Shell& shell, const VeltruneState& state);

// Writes a blank into every letter position of the seven steps.
void ClearStepCells(shell::Shell& shell);

// Blanks rows 16 to 22 from column 57 to the end of the row.
void ClearVeltrunePrompt(shell::Shell& shell);

// Clears the prompt area and shows the prompt, the cursor at its entry field.
void ShowVeltrunePrompt(shell::Shell& shell);

// Shows the prompt and reads the entry: up to 7 characters echoed in yellow
// from (17, 73), or a click on a button. Returns it without trailing blanks.
std::string ReadVeltruneEntry(shell::Shell& shell);

}  // namespace games::veltrune

#endif  // GAMES_VELTRUNE_PLAY_SCREEN_H_
