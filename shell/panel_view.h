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
  // When asked for and while competing, the best score of the standings as
  // the file holds it when the view is made (a whole number; 0 for a file
  // without entries); otherwise 0.
  double score_to_beat = 0;
};

// Whether a view carries the score to beat. Only the drawing of a whole play
// screen shows it, and while competing it costs a read of the standings
// file, which a status refresh or a turn's check has no need of.
enum class ScoreToBeat { kNotShown, kRead };

// Returns the panel as it stands.
PanelView MakePanelView(Shell& shell,
                        ScoreToBeat score_to_beat = ScoreToBeat::kNotShown);

}  // namespace shell

#endif  // SHELL_PANEL_VIEW_H_
