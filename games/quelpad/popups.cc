/*
 * Builds the text of each Quelpad pop-up and shows it through shell::ShowPopupBox in one fixed box
 * and frame. QuelpadMessageLines gives the lines, PauseMs the milliseconds, and QuelpadPopup joins
 * the two.
 */
#include "games/quelpad/popups.h"

#include <string>

#include "platform/colours.h"

namespace games::quelpad {
namespace {

namespace colour = platform::colour;
constexpr int kYellow = colour::kYellow;
constexpr int kCyan = colour::kLightCyan;

// A line in one colour; with no part set, no cells take a second colour.
shell::PopupLine Line(int row, int col, std::string text, int fg) {
  return {row, col, std::move(text), fg, std::nullopt};
}

// Game over holds for 3000 ms and the win for 4000; the other two messages, and any unlisted
// value, get 2000.
int PauseMs(QuelpadMessage message) {
  switch (message) {
    case QuelpadMessage::kGameOver:
      return 3000;
    case QuelpadMessage::kWin:
      return 4000;
    case QuelpadMessage::kExtraRollUsed:
    case QuelpadMessage::kInvalidEntry:
      break;
  }
  return 2000;
}

}  // namespace

std::vector<shell::PopupLine> QuelpadMessageLines(QuelpadMessage message) {
  switch (message) {
    case QuelpadMessage::kExtraRollUsed:
      return {Line(9, 15, "No Moves Remain", kYellow),
              Line(11, 13, "Using an EXTRA ROLL", kCyan)};
    case QuelpadMessage::kGameOver:
      return {Line(8, 18, "Sorry,", kYellow),
              Line(10, 13, "No Moves Remain", kCyan),
              Line(12, 15, "GAME IS OVER", kYellow)};
    case QuelpadMessage::kWin: {
      shell::PopupLine bonus = Line(11, 11, "5000 Point Bonus Added", kCyan);
      // The part colours 4 cells from column 11, the digits of 5000, yellow; the rest of the line
      // stays cyan.
      bonus.part = shell::PopupLine::Part{11, 4, kYellow};
      return {Line(9, 14, "CONGRATULATIONS,", kYellow), bonus};
    }
    case QuelpadMessage::kInvalidEntry:
      return {Line(9, 15, "INVALID  ENTRY", kYellow),
              Line(11, 14, "Please Try Again", kCyan)};
  }
  // Reached only for a value outside the four enumerators, which gets no lines.
  return {};
}

void QuelpadPopup(shell::Shell& shell, QuelpadMessage message) {
  shell::ShowPopupBox(shell, shell::PopupBand{6, 15, 8, 27},
                      shell::PopupFrame{6, 8, 15, 34, colour::kLightRed},
                      QuelpadMessageLines(message), PauseMs(message));
}

void ShowInvalidSquare(shell::Shell& shell) {
  QuelpadPopup(shell, QuelpadMessage::kInvalidEntry);
}

}  // namespace games::quelpad
