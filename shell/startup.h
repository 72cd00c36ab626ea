// Program start-up: console set-up, the single-instance test, the program's
// fixed texts, the configuration file and the month lengths.
#ifndef SHELL_STARTUP_H_
#define SHELL_STARTUP_H_

#include <string>
#include <string_view>
#include <vector>

#include "platform/calendar.h"
#include "shell/shell.h"

namespace shell {

// Runs the start-up steps in order; ends the program (EndProgram) when
// another copy runs or the configuration file is missing.
void StartUp(Shell& shell);
// The steps after the single-instance test, which a restart runs again.
void StartUpAfterInstanceCheck(Shell& shell);

void EnsureSingleInstance(Shell& shell);
void ReadConfigFile(Shell& shell);
void BuildMonthLengths(Shell& shell);

// Returns the configuration file's lines as start-up read them, line 1
// first; the games take their own settings from them.
const std::vector<std::string>& ConfigLines(const Shell& shell);

// Returns the numeric value of a configuration text: its leading number
// (leading blanks skipped, 0 when there is none) taken to the nearest whole
// number, halves to even, held within the 16-bit range.
int NumericValue(std::string_view text);

// Returns the month lengths of a year, two digits per month from January.
std::string MonthLengthsFor(int year);

}  // namespace shell

#endif  // SHELL_STARTUP_H_
