#include "games/quelpad/popups.h"

#include <string>

#include "platform/colours.h"

namespace games::quelpad {
namespace {

namespace colour = platform::colour;
constexpr int kYellow = colour::kYellow;
constexpr int kCyan = colour::kLightCyan;

shell::PopupLine Line(std::string text, int row, int col, int fg) {
  return {std::move(text), row, col, fg, std::nullopt};
}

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
      return {Line("No Moves Remain", 9, 15, kYellow),
              Line("Using an EXTRA ROLL", 11, 13, kCyan)};
    case QuelpadMessage::kGameOver:
      return {Line("Sorry,", 8, 18, kYellow),
              Line("No Moves Remain", 10, 13, kCyan),
              Line("GAME IS OVER", 12, 15, kYellow)};
    case QuelpadMessage::kWin: {
      shell::PopupLine bonus = Line("5000 Point Bonus Added", 11, 11, kCyan);
      bonus.part = shell::PopupLine::Part{11, 4, kYellow};
      return {Line("CONGRATULATIONS,", 9, 14, kYellow), bonus};
    }
    case QuelpadMessage::kInvalidEntry:
      return {Line("INVALID  ENTRY", 9, 15, kYellow),
              Line("Please Try Again", 11, 14, kCyan)};
  }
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
