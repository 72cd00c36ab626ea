#include "games/plindrow/popups.h"

#include <string>

#include "platform/colours.h"

namespace games::plindrow {
namespace {

namespace colour = platform::colour;

// The two lines of a message on rows 14 and 15.
std::vector<shell::PopupLine> Lines(std::string first, int first_col,
                                    std::string second, int second_col,
                                    int second_fg) {
  return {{std::move(first), 14, first_col, colour::kYellow, std::nullopt},
          {std::move(second), 15, second_col, second_fg, std::nullopt}};
}

}  // namespace

std::vector<shell::PopupLine> PlindrowMessageLines(PlindrowMessage message) {
  switch (message) {
    case PlindrowMessage::kStockUsedUp:
      return Lines("You Still Have A Move", 22, "Please Continue", 25,
                   colour::kLightCyan);
    case PlindrowMessage::kNoMovesLeft:
      return Lines("SORRY, No Moves Remain!", 21, "The Game Is Over!", 24,
                   colour::kLightCyan);
    case PlindrowMessage::kEmptyColumn:
      return Lines("There Are No Playable Cards", 19, "In The Selected Column",
                   22, colour::kYellow);
    case PlindrowMessage::kKingOnDiscard:
      return Lines("You MUST Draw A Card", 22, "Please Continue", 25,
                   colour::kLightCyan);
    case PlindrowMessage::kNotNeighbour:
      return Lines("Invalid Card Selection!", 21, "Please Continue", 25,
                   colour::kLightCyan);
    case PlindrowMessage::kAllCleared:
      return Lines("CONGRATULATIONS! You Have", 20, "Won A 5000 Point Bonus",
                   22, colour::kYellow);
  }
  return {};
}

int PlindrowMessagePause(PlindrowMessage message) {
  switch (message) {
    case PlindrowMessage::kEmptyColumn:
    case PlindrowMessage::kKingOnDiscard:
    case PlindrowMessage::kAllCleared:
      return 4000;
    default:
      return 3000;
  }
}

void PlindrowPopup(shell::Shell& shell, PlindrowMessage message) {
  shell::ShowPopupBox(shell, shell::PopupBand{11, 18, 16, 32},
                      shell::PopupFrame{11, 16, 18, 48, colour::kLightRed},
                      PlindrowMessageLines(message),
                      PlindrowMessagePause(message));
}

}  // namespace games::plindrow
