// The competition standings file of this site's and other sites' players,
// the standings screen and the hand-off to the outside uploader.
#ifndef SHELL_STANDINGS_H_
#define SHELL_STANDINGS_H_

#include <cstdint>
#include <string>

#include "shell/shell.h"

namespace shell {

// Returns the path of the program's standings file.
std::string StandingsFilePath(const Shell& shell);
// Returns the uploader's folder (ending in '/') under the competition root.
std::string UploaderFolder(const Shell& shell);

// Writes this site's players into the standings file, making the file when
// it is missing.
void UpdateStandingsFile(Shell& shell);
// Reads the standings file into state.standings_table, sorted by score.
void LoadStandings(Shell& shell);
// Loads the standings and returns their best score (a whole number), 0 when
// there are none: the score to beat that the play screens show.
double BestStandingsScore(Shell& shell);
// Clears the screen and draws the standings title, the score to beat and the
// column headings; the list starts on row 7.
void DrawStandingsHeader(Shell& shell);
// Loads the standings and shows every score above 0, fifteen lines a page.
void ShowStandings(Shell& shell);
// Returns the value's digits (a minus sign first when negative) with blanks
// in front up to `width` characters; a longer number is not cut.
std::string FormatNumberField(int64_t value, int width);
// Asks, leaves the request file and runs the uploader, waiting for its end.
void RunCompetitionUpload(Shell& shell);

}  // namespace shell

#endif  // SHELL_STANDINGS_H_
