// The state of one running program: what the shell's routines share with each
// other and with the game (the screen and its texts, the input answer, the
// configuration, the program's fixed parameters). One per process; passed to
// every shell routine.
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
#include "shell/hot_spots.h"
#include "shell/program_params.h"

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
};

// The main routine's state that the shell's subroutines share with the game.
struct ProgramState {
  std::string standings_game_name;
  std::string standings_file_name;
  std::string game_title;
  std::string top_players_title;
  std::string spaced_title;
  std::string history_file_name;
  std::string instructions_file_name;
  std::string site_name;
  int play_limit = 0;
  std::string maintenance_switch;
  std::string month_lengths;  // two digits per month from January
  int spread_factor = 27;
  // Every configuration line read, line 1 first; games take their own lines.
  std::vector<std::string> config_lines;
};

// Thrown by EndProgram; unwinds to the program's main routine.
struct ProgramEnd {
  int status = 0;
};

struct Shell {
  Shell(const ProgramParams& program, Platform& platform);

  const ProgramParams& params;
  Platform& platform;
  platform::Console console;

  // Texts and numbers every shell routine shares.
  std::string data_folder;
  std::string version_number;
  std::string version_date;
  std::string game_version;
  std::string game_short_name;
  std::string player_file_name;
  std::string site_name;
  std::string play_allowance_text;
  int competition_flag = 0;
  std::string year_span;
  std::string screen_text;
  std::string message_line1;
  std::string message_line2;
  std::string message_line3;
  std::string message_box_text;
  std::string key_result;
  int hot_spot_mode = 0;
  std::string current_player;

  ProgramState state;
  HotSpotSets hot_spots;

  // Starts play from the title menu; returns false when the log-in was
  // cancelled, so the title screen waits again.
  std::function<bool(Shell&)> start_play;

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
