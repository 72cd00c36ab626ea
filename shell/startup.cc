#include "shell/startup.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/files.h"
#include "shell/screen_primitives.h"

namespace shell {
namespace {

// A configuration line longer than this keeps only its start: no setting
// needs more, and a runaway line must not fill memory.
constexpr size_t kMaxConfigLineBytes = 1024;

// Returns configuration line `number` (from 1), empty when not read.
std::string ConfigLine(const ProgramState& state, int number) {
  if (number < 1 || number > static_cast<int>(state.config_lines.size())) {
    return "";
  }
  return state.config_lines[number - 1];
}

// The competition setting that the competition line's number stands for.
Competition CompetitionOf(int value) {
  if (value == 0) return Competition::kOff;
  return value > 0 ? Competition::kOn : Competition::kOnNegative;
}

std::string UpperCased(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

}  // namespace

int NumericValue(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // The longest prefix that reads as a decimal number: sign, digits,
  // fraction, exponent.
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    number.push_back(text[i++]);
  }
  bool digits = false;
  auto take_digits = [&] {
    while (i < text.size() &&
           std::isdigit(static_cast<unsigned char>(text[i]))) {
      if (number.size() < 64) number.push_back(text[i]);
      digits = true;
      ++i;
    }
  };
  take_digits();
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    take_digits();
  }
  if (!digits) return 0;
  if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E') &&
      (std::isdigit(static_cast<unsigned char>(text[i + 1])) ||
       ((text[i + 1] == '+' || text[i + 1] == '-') && i + 2 < text.size() &&
        std::isdigit(static_cast<unsigned char>(text[i + 2]))))) {
    number.push_back(text[i++]);
    take_digits();
  }
  const double value = std::strtod(number.c_str(), nullptr);
  if (!(value >= -32768.0)) return -32768;  // also catches NaN
  if (value > 32767.0) return 32767;
  return static_cast<int>(std::rint(value));
}

std::string MonthLengthsFor(int year) {
  std::string lengths = "312831303130313130313031";
  if (platform::IsLeapYear(year)) lengths.replace(2, 2, "29");
  return lengths;
}

void EnsureSingleInstance(Shell& shell) {
  platform::InstanceLock& lock = shell.platform.instance_lock;
  if (!lock.AlreadyRunning(shell.params.instance_title)) {
    if (!lock.problem().empty()) {
      // The game still runs, but the player should know that a second copy
      // would not be stopped.
      ShowMessageScreen(shell,
                        {.line1 = "The one-copy lock could not be taken:",
                         .line2 = lock.problem(),
                         .line3 = "Do not start a second copy of this game."},
                        10);
    }
    return;
  }
  ShowMessageScreen(
      shell,
      {.line2 = "You can only run one instance of this program at a time!"},
      10);
  EndProgram(shell);
}

void ReadConfigFile(Shell& shell) {
  const ProgramParams& params = shell.params;
  const std::string path = shell.DataPath(params.config_file);
  std::optional<std::vector<std::string>> lines;
  if (platform::FileExists(path)) {
    lines = platform::ReadTextLines(path, params.line_map.lines_read,
                                    kMaxConfigLineBytes);
  }
  if (!lines) {
    // A file that cannot be opened, or something other than a plain file
    // in its place, counts as missing, and the player is told why.
    ShowMessageScreen(shell,
                      {.line1 = platform::UnreadableFileProblem(path, SIZE_MAX),
                       .line2 = "The " + std::string(params.config_file) +
                                " file is MISSING! Correct and restart!"},
                      0);
    EndProgram(shell);
  }
  ProgramState& state = shell.state;
  state.config_lines = std::move(*lines);
  const ConfigLineMap& map = params.line_map;
  shell.site_name = ConfigLine(state, map.site_name_line);
  shell.play_allowance_text = ConfigLine(state, map.games_per_day_line);
  shell.competition =
      CompetitionOf(NumericValue(ConfigLine(state, map.competition_line)));
  state.play_limit = NumericValue(shell.play_allowance_text);
  state.maintenance_switch =
      UpperCased(ConfigLine(state, map.maintenance_line));
}

const std::vector<std::string>& ConfigLines(const Shell& shell) {
  return shell.state.config_lines;
}

void BuildMonthLengths(Shell& shell) {
  shell.state.month_lengths = MonthLengthsFor(shell.calendar().Today().year);
  shell.state.spread_factor = shell.competing() ? 0 : 27;
}

void StartUp(Shell& shell) {
  // A terminal needs no window set-up; the random source was seeded from the
  // time of day when the platform was made, and the terminal reports clicks
  // from its first read.
  EnsureSingleInstance(shell);
  StartUpAfterInstanceCheck(shell);
}

void StartUpAfterInstanceCheck(Shell& shell) {
  shell.console.ConsoleTitle(shell.params.window_title);

  shell.version_number = "2.1";
  shell.version_date = "06/03/13";
  ReadConfigFile(shell);
  BuildMonthLengths(shell);
}

}  // namespace shell
