#include "shell/hot_input.h"

#include <cctype>
#include <string>

#include "shell/screen_primitives.h"

namespace shell {
namespace {

constexpr char kCarriageReturn = '\r';

char UpperCase(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Finds the region of the current set under a click; nullptr for a miss.
const HotSpot* RegionAt(const Shell& shell, int row, int col) {
  const HotSpotSet* set = shell.hot_spots.Find(shell.hot_spot_mode);
  if (set == nullptr) return nullptr;
  const int prompt_centre = CenterColumn(shell);
  for (const HotSpot& spot : *set) {
    if (spot.Contains(row, col, prompt_centre)) return &spot;
  }
  return nullptr;
}

}  // namespace

void GetHotInput(Shell& shell, int max_length, int fg, int bg, int echo_row,
                 int echo_col, bool keep_case, std::string_view instant_keys) {
  platform::Screen& screen = shell.screen();
  std::string& entry = shell.key_result;
  entry.clear();
  screen.SetColours(fg, bg);
  std::string instant;
  for (char c : instant_keys) instant.push_back(UpperCase(c));

  // Keys typed while the program was busy (a pause, a pop-up) never reach
  // the prompt; the keys of the entry itself all count, however fast they
  // come (a quick typist, a paste, a network that delivers keys in bursts).
  shell.console.DiscardPendingInput();
  for (;;) {
    const platform::InputEvent event = *shell.console.NextEvent();
    if (event.is_extended()) continue;

    char typed;
    if (event.is_click()) {
      const HotSpot* spot = RegionAt(shell, event.row, event.col);
      if (spot == nullptr) continue;
      if (spot->outcome == HotSpot::Outcome::kResult) {
        entry = spot->text;
        return;
      }
      if (spot->outcome == HotSpot::Outcome::kEchoedResult) {
        entry = spot->text;
        screen.SetColours(fg, bg);
        WriteAt(shell, echo_row, echo_col, entry);
        return;
      }
      if (spot->text.empty()) continue;
      typed = spot->text[0];
    } else {
      typed = static_cast<char>(event.ch);
    }

    if (typed == platform::kKeyBackspace) {
      if (!entry.empty()) {
        const size_t shown = entry.size();
        entry.pop_back();
        WriteAt(shell, echo_row, echo_col, std::string(shown, ' '));
        WriteAt(shell, echo_row, echo_col, entry);
      }
      continue;
    }
    entry.push_back(keep_case ? typed : UpperCase(typed));
    if (entry.back() != kCarriageReturn) {
      WriteAt(shell, echo_row, echo_col, entry);
    }
    if (!instant.empty() && entry.size() == 1 &&
        instant.find(entry[0]) != std::string::npos) {
      return;
    }
    if (static_cast<int>(entry.size()) == max_length ||
        entry.back() == kCarriageReturn) {
      if (entry.back() == kCarriageReturn) entry.pop_back();
      return;
    }
  }
}

namespace {

// Prints a row-24 prompt with its ENTER word in white and waits in `set`.
void WaitAtPrompt(Shell& shell, const char* prompt, int set) {
  shell.screen_text = prompt;
  PrintTextAt(shell, 10, 0, 24, 0, true);
  const int centre = CenterColumn(shell);
  RecolourCells(shell, 24, centre + 7, 5, 15, 0);
  if (set == kEnterOrEndSet) {
    RecolourCells(shell, 24, centre + 30, 3, 15, 0);
    shell.screen().MoveCursor(24, 59);
  }
  shell.screen().SetCursorVisible(false);
  shell.hot_spot_mode = set;
  GetHotInput(shell, 1, 0, 0, shell.console.last_mouse_row(),
              shell.console.last_mouse_col(), false, "");
  shell.screen().SetCursorVisible(true);
}

}  // namespace

void WaitForEnter(Shell& shell) {
  WaitAtPrompt(shell, "Press [ENTER] to Continue", kEnterPromptSet);
}

void WaitForEnterOrEnd(Shell& shell) {
  WaitAtPrompt(shell, "Press [ENTER] to Continue or [END]", kEnterOrEndSet);
}

}  // namespace shell
