// The one input routine behind every prompt: typed entries with Backspace
// editing and an echo, and clicks tested against the numbered hot-spot set
// that shell.hot_spot_mode names.
#ifndef SHELL_HOT_INPUT_H_
#define SHELL_HOT_INPUT_H_

#include <string_view>

#include "shell/shell.h"

namespace shell {

// Reads an entry into shell.key_result. Returns when the entry reaches
// max_length, on Enter (which is not kept), at once for a single instant key,
// or when a clicked region gives a result. Keys are upper-cased unless
// keep_case is set. Extended keys and clicks outside every region are ignored.
void GetHotInput(Shell& shell, int max_length, int fg, int bg, int echo_row,
                 int echo_col, bool keep_case, std::string_view instant_keys);

// Shows "Press [ENTER] to Continue" on row 24 and waits for one key or a click
// on ENTER (which gives a carriage return).
void WaitForEnter(Shell& shell);

// Shows "Press [ENTER] to Continue or [END]" on row 24 and waits; a click on
// END or the letter E leaves "E".
void WaitForEnterOrEnd(Shell& shell);

}  // namespace shell

#endif  // SHELL_HOT_INPUT_H_
