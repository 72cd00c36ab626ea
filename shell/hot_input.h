// The one input routine behind every prompt: typed entries with Backspace
// editing and an echo, and clicks tested against the prompt's hot-spot set.
#ifndef SHELL_HOT_INPUT_H_
#define SHELL_HOT_INPUT_H_

#include <string>
#include <string_view>

#include "shell/hot_spots.h"
#include "shell/shell.h"

namespace shell {

// Where and how a prompt's entry is read and echoed.
struct EntryField {
  int row = 0;  // the echo's place
  int col = 0;
  int fg = 15;  // the echo's colours
  int bg = 0;
  int max_length = 1;
  // Keys are upper-cased unless this is set.
  bool keep_case = false;
  // Keys that end the entry at once when typed first.
  std::string_view instant_keys;
};

// Reads an entry and returns it. Returns when the entry reaches the field's
// max_length, on Enter (which is not kept), at once for a single instant key,
// or when a clicked region of `spots` gives a result. Extended keys and
// clicks outside every region are ignored.
[[nodiscard]] std::string GetHotInput(Shell& shell, const HotSpotSet& spots,
                                      const EntryField& field);

// Shows "Press [ENTER] to Continue" on row 24 and waits for one key or a click
// on ENTER (which gives a carriage return).
void WaitForEnter(Shell& shell);

// What the player answered to "Press [ENTER] to Continue or [END]": ENTER
// (the Enter key or a click on the word), END (a click on it or the letter
// E), or any other key.
enum class EnterOrEnd { kEnter, kEnd, kOther };

// Shows "Press [ENTER] to Continue or [END]" on row 24, waits for one key or
// a click on its words and returns the answer.
EnterOrEnd WaitForEnterOrEnd(Shell& shell);

}  // namespace shell

#endif  // SHELL_HOT_INPUT_H_
