// The state of one running program: the devices it runs on, the program's
// fixed parameters, the configuration and the current player's record and
// totals. One per process; passed to every shell routine. Inputs and results
// of a routine are its arguments and return values, never fields here.
#ifndef SHELL_SHELL_H_
#define SHELL_SHELL_H_

#include <functional>
#include <string>
#include <vector>

#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/instance_lock.h"
#include "platform/random.h"
#include "platform/terminal.h"
#include "shell/program_params.h"
#include "shell/records.h"

namespace shell {

// What a program runs on: the real devices in main, stand-ins in tests.
struct Platform {
  platform::Terminal& terminal;
  platform::Clock& clock;
  platform::Random& random;
  platform::Calendar& calendar;
  platform::InstanceLock& instance_lock;
  std::string data_folder;  // the program's folder, ending in '/'
  // Opens a web address; the real one starts the desktop's opener.
  std::function<bool(const std::string&)> open_address;
  // The root under which the competition uploader's folder lies: the
  // file-system root in play, a temporary folder in tests. Ends in '/'.
  std::string competition_root = "/";
};

// One line of the top-players table.
struct ScoreEntry {
  std::string name;  // 30 characters as stored, empty for a skipped record
  double score = 0;
  std::string date;  // LastPlayed, mm-dd-yy
};

// One line of the competition standings.
struct StandingsElement {
  std::string origin;  // 35 characters
  std::string name;    // 25 characters
  double score = 0;    // the whole part of the entry's score
  std::string date;    // 5 characters, mm-dd
  std::string loc;     // 3 characters
  std::string plays;   // 5 characters
};

// What the shell's routines keep between calls: the configuration, the
// player's counters and totals, and the tables built from the files.
struct ProgramState {
  int play_limit = 0;
  std::string maintenance_switch;
  std::string month_lengths;  // two digits per month from January
  int spread_factor = 27;
  // Every configuration line read, line 1 first; games take their own lines.
  std::vector<std::string> config_lines;

  // The player file and game counting.
  int player_record_number = 0;
  double player_total = 0;
  int games_counter = 0;
  // The games started in this run; the games after the first are replays.
  int games_in_run = 0;
  int allowance_computed = 0;
  int allowance_retried = 0;

  // Each game's points that the score routine could not store yet (the
  // player file could not be written), in the order played; the next store
  // adds them.
  std::vector<double> pending_points;

  // The score table and the standings.
  int player_record_count = 0;
  std::vector<ScoreEntry> score_table;
  std::vector<StandingsElement> standings_table;
};

// Thrown by EndProgram; unwinds to the program's main routine.
struct ProgramEnd {
  int status = 0;
};

// The configuration's competition setting: 0 leaves competition mode off and
// any other number turns it on. A negative number is told apart because
// Dunze's Scores key then shows no list.
enum class Competition { kOff, kOn, kOnNegative };

// Thrown to start the program again after its single-instance test.
struct ProgramRestart {};

struct Shell {
  Shell(const ProgramParams& program, Platform& platform);

  const ProgramParams& params;
  Platform& platform;
  platform::Console console;

  // Texts and numbers every shell routine shares.
  std::string version_number;
  std::string version_date;
  std::string site_name;  // line 1 of the configuration file
  std::string play_allowance_text;
  Competition competition = Competition::kOff;
  std::string year_span;
  std::string current_player;

  // The shared record buffers: the player record last read (a new record is
  // built in it, so it keeps that record's unread bytes), and the standings
  // header and entry.
  PlayerRecord player_record;
  StandingsHeader standings_header;
  StandingsEntry standings_entry;

  ProgramState state;

  // The game's own loop, started after the log-in; it ends the program. A
  // program without one returns to the title screen after the log-in.
  std::function<void(Shell&)> run_game;
  // A step some programs add after the log-in, before the first game.
  std::function<void(Shell&)> after_login;
  // The action of the help menu's "Reset ALL Scores", where a program has it.
  std::function<void(Shell&)> reset_all_scores;

  // Whether the program takes part in the competition.
  bool competing() const { return competition != Competition::kOff; }
  platform::Screen& screen() { return console.screen(); }
  platform::Random& random() { return platform.random; }
  platform::Calendar& calendar() { return platform.calendar; }
  // Returns the path of a data file in the program's folder, found without
  // regard to letter case.
  std::string DataPath(std::string_view name) const;
};

// Ends the program: unwinds to its main routine, which returns 0.
[[noreturn]] void EndProgram(Shell& shell);

}  // namespace shell

#endif  // SHELL_SHELL_H_
