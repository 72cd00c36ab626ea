#include "games/quelpad/popups.h"

#include <string>

namespace games::quelpad {
namespace {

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
      return {Line("No Moves Remain", 9, 15, 14),
              Line("Using an EXTRA ROLL", 11, 13, 11)};
    case QuelpadMessage::kGameOver:
      return {Line("Sorry,", 8, 18, 14), Line("No Moves Remain", 10, 13, 11),
              Line("GAME IS OVER", 12, 15, 14)};
    case QuelpadMessage::kWin: {
      shell::PopupLine bonus = Line("5000 Point Bonus Added", 11, 11, 11);
      bonus.part = shell::PopupLine::Part{11, 4, 14};
      return {Line("CONGRATULATIONS,", 9, 14, 14), bonus};
    }
    case QuelpadMessage::kInvalidEntry:
      return {Line("INVALID  ENTRY", 9, 15, 14),
              Line("Please Try Again", 11, 14, 11)};
  }
  return {};
}

void QuelpadPopup(shell::Shell& shell, QuelpadMessage message) {
  shell::ShowPopupBox(shell, shell::PopupBand{6, 15, 8, 27},
                      shell::PopupFrame{6, 8, 15, 34, 12},
                      QuelpadMessageLines(message), PauseMs(message));
}

void ShowInvalidSquare(shell::Shell& shell) {
  QuelpadPopup(shell, QuelpadMessage::kInvalidEntry);
}

}  // namespace games::quelpad
