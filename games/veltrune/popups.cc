/*
 * Builds and shows the game's pop-ups and its dictionary notice. Each pop-up is a single line on
 * row 7 inside a light red frame running from (4, 23) to (10, 55). The line carries a Part that
 * marks the word or number drawn in a second colour. The notice goes through the shell's message
 * screen instead, naming at most two dictionary problems.
 */
#include "games/veltrune/popups.h"

#include <string>

#include "platform/colours.h"

namespace games::veltrune {
namespace {

namespace colour = platform::colour;

// Each pop-up stays up for 4000 ms.
constexpr int kPopupMs = 4000;
constexpr int kLineFg = colour::kYellow;
constexpr int kPartFg = colour::kLightCyan;

// Both pop-ups stand in the same box over the letter values.
void ShowPopup(shell::Shell& shell,
               const std::vector<shell::PopupLine>& lines) {
  shell::ShowPopupBox(shell, shell::PopupBand{4, 10, 23, 32},
                      shell::PopupFrame{4, 23, 10, 55, colour::kLightRed},
                      lines, kPopupMs);
}

}  // namespace

std::vector<shell::PopupLine> MissMessageLines(std::string_view word) {
  // The "[" takes column 26, so the word starts at column 27 and runs for word.size() cells.
  return {{7, 26, "[" + std::string(word) + "] Not In Dictionary!", kLineFg,
           shell::PopupLine::Part{27, static_cast<int>(word.size()), kPartFg}}};
}

std::vector<shell::PopupLine> BonusMessageLines(int completion_bonus) {
  const std::string number = std::to_string(completion_bonus);
  // With no bracket here, the number itself starts at column 27. For example, 2500 covers columns
  // 27 to 30.
  return {
      {7, 27, number + "  Point Bonus Applied!", kLineFg,
       shell::PopupLine::Part{27, static_cast<int>(number.size()), kPartFg}}};
}

void ShowMissMessage(shell::Shell& shell, std::string_view word) {
  ShowPopup(shell, MissMessageLines(word));
}

void ShowBonusMessage(shell::Shell& shell, int completion_bonus) {
  ShowPopup(shell, BonusMessageLines(completion_bonus));
}

void ShowDictionaryNotice(shell::Shell& shell,
                          const std::vector<DictionaryProblem>& problems) {
  // With no problems nothing is drawn and no key is waited for.
  if (problems.empty()) return;
  shell::MessageLines lines;
  const std::string& folder = shell.platform.data_folder;
  lines.line1 = DictionaryProblemText(problems[0], folder);
  // Problems past the second are not shown.
  if (problems.size() > 1) {
    lines.line2 = DictionaryProblemText(problems[1], folder);
  }
  lines.line3 = "Real words will be reported Not In Dictionary!";
  shell::ShowMessageScreen(shell, lines, 0);
}

}  // namespace games::veltrune
