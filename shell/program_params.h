// The fixed parameters of the seven programs: names, titles, file names and
// the configuration line map. Every difference between the programs that the
// shell knows of is a field here, never a test of the program's name.
#ifndef SHELL_PROGRAM_PARAMS_H_
#define SHELL_PROGRAM_PARAMS_H_

#include <span>
#include <string_view>

namespace shell {

enum class ProgramId {
  kTobrek,
  kVashmor,
  kQuelpad,
  kPlindrow,
  kMulvex,
  kDunze,
  kVeltrune,
};

// Which line of the configuration file holds what (lines count from 1).
struct ConfigLineMap {
  int lines_read;
  int site_name_line;
  int games_per_day_line;
  int maintenance_line;  // "N" turns the monthly reset off
  int competition_line;
};

// How a game's points reach the player file: added to the total, or the
// game's own running total stored.
enum class ScoreRoutine { kUpdateScoreTable, kSaveScoreTable };

// Whether and when a game offers an extra-points game: after its points are
// stored (the extra points then stored in a second call), before (stored
// together), or never.
enum class ExtraPointsOffer { kNone, kAfterStoring, kBeforeStoring };

// The layout of the top-players screen, which differs slightly per program.
struct TopPlayersLayout {
  int equals_rule_length;
  int blanks_after_name;
  std::string_view date_heading;
  int underscore_rule_length;
  int heading_fg;
  int blanks_before_date;
};

struct ProgramParams {
  ProgramId id;
  std::string_view binary_name;  // the staged program's file name
  std::string_view icon_file;
  std::string_view window_title;
  std::string_view instance_title;  // keys the single-instance lock
  std::string_view game_title;
  std::string_view spaced_title;
  std::string_view top_players_title;
  std::string_view short_name;
  std::string_view standings_name;
  std::string_view game_version;
  std::string_view config_file;
  std::string_view player_file;
  std::string_view history_file;
  std::string_view instructions_file;  // as the title menu names it
  ConfigLineMap line_map;
  // The in-game help names its own files and titles.
  std::string_view in_game_instructions_file;
  std::string_view in_game_instructions_title;
  std::string_view in_game_competition_file;
  // The extra-points box game and its click regions (set 10).
  bool has_extra_box_game;
  // The maker's page that the Help/Misc menu opens.
  std::string_view web_address;
  ScoreRoutine score_routine;
  TopPlayersLayout top_players;
  ExtraPointsOffer extra_points_offer;
  // Whether the games after the first of a run skip the monthly reset test
  // (otherwise it runs before every game).
  bool replay_skips_monthly_reset;
  // The in-game help's fifth item, "Reset ALL Scores".
  bool has_reset_all_scores;
};

// Returns the parameters of one program.
const ProgramParams& ParamsFor(ProgramId id);
// Returns the parameters of all seven programs.
std::span<const ProgramParams> AllPrograms();
// Returns the program staged under a binary name, or nullptr.
const ProgramParams* FindProgram(std::string_view binary_name);

}  // namespace shell

#endif  // SHELL_PROGRAM_PARAMS_H_
