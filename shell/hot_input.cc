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

}  // namespace

std::string GetHotInput(Shell& shell, const HotSpotSet& spots,
                        const EntryField& field) {
  platform::Screen& screen = shell.screen();
  std::string entry;
  const int echo_row = field.row;
  const int echo_col = field.col;
  screen.SetColours(field.fg, field.bg);
  std::string instant;
  for (char c : field.instant_keys) instant.push_back(UpperCase(c));

  // Keys typed while the program was busy (a pause, a pop-up) never reach
  // the prompt; the keys of the entry itself all count, however fast they
  // come (a quick typist, a paste, a network that delivers keys in bursts).
  shell.console.DiscardPendingInput();
  for (;;) {
    const platform::InputEvent event = *shell.console.NextEvent();
    if (event.is_extended()) continue;

    char typed;
    if (event.is_click()) {
      const HotSpot* spot = RegionAt(spots, event.row, event.col);
      if (spot == nullptr) continue;
      if (spot->outcome == HotSpot::Outcome::kResult) return spot->text;
      if (spot->outcome == HotSpot::Outcome::kEchoedResult) {
        screen.SetColours(field.fg, field.bg);
        WriteAt(shell, echo_row, echo_col, spot->text);
        return spot->text;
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
    entry.push_back(field.keep_case ? typed : UpperCase(typed));
    if (entry.back() != kCarriageReturn) {
      WriteAt(shell, echo_row, echo_col, entry);
    }
    if (!instant.empty() && entry.size() == 1 &&
        instant.find(entry[0]) != std::string::npos) {
      return entry;
    }
    if (static_cast<int>(entry.size()) == field.max_length ||
        entry.back() == kCarriageReturn) {
      if (entry.back() == kCarriageReturn) entry.pop_back();
      return entry;
    }
  }
}

namespace {

// Prints a row-24 prompt with its ENTER word in white, waits for a key or a
// click on the prompt's words and returns the entry.
std::string WaitAtPrompt(Shell& shell, std::string_view prompt, bool with_end) {
  const int centre = CenterColumn(prompt);
  PrintTextAt(shell, 24, kCentred, prompt, 10, 0);
  RecolourCells(shell, 24, centre + 7, 5, 15, 0);
  if (with_end) {
    RecolourCells(shell, 24, centre + 30, 3, 15, 0);
    shell.screen().MoveCursor(24, 59);
  }
  shell.screen().SetCursorVisible(false);
  const HotSpotSet spots =
      with_end ? EnterOrEndSpots(centre) : EnterPromptSpots(centre);
  // A typed key is echoed black on black where the last click was.
  const platform::Console::ClickPlace click = shell.console.last_click();
  std::string entry = GetHotInput(
      shell, spots, {.row = click.row, .col = click.col, .fg = 0, .bg = 0});
  shell.screen().SetCursorVisible(true);
  return entry;
}

}  // namespace

void WaitForEnter(Shell& shell) {
  static_cast<void>(WaitAtPrompt(shell, "Press [ENTER] to Continue", false));
}

EnterOrEnd WaitForEnterOrEnd(Shell& shell) {
  const std::string entry =
      WaitAtPrompt(shell, "Press [ENTER] to Continue or [END]", true);
  if (entry.empty() || entry == "\r") return EnterOrEnd::kEnter;
  return entry == "E" ? EnterOrEnd::kEnd : EnterOrEnd::kOther;
}

}  // namespace shell
