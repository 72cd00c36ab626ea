/*
 * Serves a running game's calls to the shell: the help menu and its items, the score lists, the
 * quit and play-again questions, point storing, and the end-of-game step. The help menu answers
 * with an item number as text, and RunInGameHelpItem matches that number to what it shows.
 * StoreGamePoints sends the game's points and any extra-points game's points through the score
 * routine in one call or two, depending on the offer setting, and also when the program is
 * terminated. OfferNextGame either returns for another game or goes on to the final lists.
 */
#include "shell/in_game.h"

#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/termination.h"
#include "shell/extra_points.h"
#include "shell/player_file.h"
#include "shell/score_table.h"
#include "shell/standings.h"
#include "shell/title_menu.h"

namespace shell {

std::string ShowHelpMenu(Shell& shell) {
  std::vector<std::string> items = {"About This Program", "Help/Instructions",
                                    "End User License Agreement",
                                    "Quillox Information"};
  // The reset item is listed only when the program has it, and the menu then answers it as item 5.
  if (shell.params.has_reset_all_scores) items.push_back("Reset ALL Scores");
  return platform::ConsoleListBox(shell.console, platform::kCentred,
                                  "Choose Your Option", "HELP MENU", items,
                                  platform::ListAnswer::kItemNumber);
}

bool RunInGameHelpItem(Shell& shell, std::string_view item) {
  const ProgramParams& params = shell.params;
  if (item == kHelpAbout) {
    ShowAboutBox(shell, std::string(params.game_title), shell.version_number,
                 shell.version_date, shell.year_span);
  } else if (item == kHelpInstructions) {
    const std::string path = shell.DataPath(params.in_game_instructions_file);
    // When the instructions file is missing, nothing is shown and the call returns false.
    if (!platform::FileExists(path)) return false;
    ShowTextFile(shell, path, std::string(params.in_game_instructions_title));
  } else if (item == "3") {
    ShowTextFile(shell, shell.DataPath("EULA.TXT"),
                 "END USER LICENSE AGREEMENT");
  } else if (item == "4") {
    ShowTextFile(shell, shell.DataPath(params.in_game_competition_file),
                 "QUILLOX INFORMATION");
  } else if (item == "5" && params.has_reset_all_scores &&
             shell.reset_all_scores) {
    shell.reset_all_scores(shell);
  } else {
    return false;
  }
  return true;
}

std::string RunInGameHelp(Shell& shell) {
  std::string item = ShowHelpMenu(shell);
  RunInGameHelpItem(shell, item);
  return item;
}

void ShowScoresFromGame(Shell& shell) {
  RunScoreRoutine(shell, 0, ScoreUpdate::kListOnly);
  if (shell.competing()) {
    UpdateStandingsFile(shell);
    ShowStandings(shell);
  } else {
    ShowTopPlayers(shell);
  }
}

bool ConfirmQuit(Shell& shell) {
  return platform::ConsoleMessageBox(shell.console,
                                     "Are you sure you want to QUIT?",
                                     platform::kYesNoBox, "Quit Validation",
                                     platform::MessageIcon::kExclamation) ==
         platform::MessageAnswer::kYes;
}

bool AskPlayAgain(Shell& shell) {
  return platform::ConsoleMessageBox(
             shell.console, "Want To Play Another Game?", platform::kYesNoBox,
             "Game Over") == platform::MessageAnswer::kYes;
}

bool StoreGamePoints(Shell& shell, double points, bool offer_extra) {
  const ExtraPointsOffer offer = shell.params.extra_points_offer;
  const bool offering = offer_extra && offer != ExtraPointsOffer::kNone;
  // The game's points that the score routine has not had yet.
  double unstored = points;
  // With kAfterStoring, the game's points are stored at once and the extra points in a second
  // call. Otherwise both are stored together: for example, 120 and 250 become one store of 370.
  if (!offering || offer == ExtraPointsOffer::kAfterStoring) {
    RunScoreRoutine(shell, points);
    unstored = 0;
  }
  if (!offering) return false;
  ExtraPointsResult extra;
  try {
    extra = OfferExtraPointsGame(shell);
    if (extra.shown) CloseExtraPointsGame(shell);
  } catch (const platform::Terminated&) {
    // Points decided before the program was asked to end are stored before
    // it ends: the game's own, and an extra-points game's once its last
    // screen shows them.
    RunScoreRoutine(shell, unstored + extra.points);
    throw;
  }
  RunScoreRoutine(shell, unstored + extra.points);
  return extra.shown;
}

bool PlayLimitReached(const Shell& shell) {
  const ProgramState& state = shell.state;
  return shell.competing() && state.games_counter >= state.play_limit;
}

void OfferNextGame(Shell& shell) {
  // At the limit, the standings are updated and uploaded before the final lists, and the
  // play-again question is not asked first.
  if (PlayLimitReached(shell)) {
    ShowPlayLimitMessage(shell);
    UpdateStandingsFile(shell);
    RunCompetitionUpload(shell);
    ShowFinalScoresAndExit(shell);
  }
  if (AskPlayAgain(shell)) return;
  UpdateStandingsFile(shell);
  // Outside competition, the upload is skipped.
  if (shell.competing()) RunCompetitionUpload(shell);
  ShowFinalScoresAndExit(shell);
}

// The restart travels as an exception, so callers unwind to wherever ProgramRestart is caught.
void RestartProgram(Shell&) { throw ProgramRestart{}; }

}  // namespace shell
