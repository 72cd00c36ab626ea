// What a play screen's status panel shows of the player and the run, as one
// read-only view that the shell makes: the games draw their panels from it
// and never read the shell's own state.
#ifndef SHELL_PANEL_VIEW_H_
#define SHELL_PANEL_VIEW_H_

#include <string>

#include "shell/shell.h"

namespace shell {

struct PanelView {
  // The name as the player logged in with it; a name picked from the player
  // file keeps the blanks it is stored with.
  std::string player_name;
  // The player's total with every stored game's points.
  double player_total = 0;
  // The games counted: today's, or this month's while competing.
  int games_counter = 0;
  // The run's allowance of games, as a number and as the text that the
  // configuration gave and the allowance's computation replaced.
  int play_limit = 0;
  std::string play_allowance_text;
  bool competing = false;
  // While competing, the best score of the standings as the file holds it
  // when the view is made (a whole number; 0 for a file without entries);
  // otherwise 0.
  double score_to_beat = 0;
};

// Returns the panel as it stands; while competing the standings file is read
// for the score to beat.
PanelView MakePanelView(Shell& shell);

}  // namespace shell

#endif  // SHELL_PANEL_VIEW_H_
