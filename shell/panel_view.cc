/*
 * Builds the status panel's view from the shell's current player and run state, and reads the
 * standings' best score only when asked to and while competing.
 */
#include "shell/panel_view.h"

#include "shell/standings.h"

namespace shell {

PanelView MakePanelView(Shell& shell, ScoreToBeat score_to_beat) {
  const ProgramState& state = shell.state;
  const bool competing = shell.competing();
  // Outside competition, the score to beat stays 0 even when it is asked for.
  const bool read_best = competing && score_to_beat == ScoreToBeat::kRead;
  return {.player_name = shell.current_player,
          .player_total = state.player_total,
          .games_counter = state.games_counter,
          .play_limit = state.play_limit,
          .play_allowance_text = shell.play_allowance_text,
          .competing = competing,
          .score_to_beat = read_best ? BestStandingsScore(shell) : 0};
}

}  // namespace shell
