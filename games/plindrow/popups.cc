/*
 * Gives each game message its two lines and its pause, and shows them in the shell's pop-up box at
 * one fixed place over the tableau. The first line is always yellow on row 14. The second line, on
 * row 15, is light cyan or yellow depending on the message. The start columns centre each line
 * near column 32.
 */
#include "games/plindrow/popups.h"

#include <string>

#include "platform/colours.h"

namespace games::plindrow {
namespace {

namespace colour = platform::colour;

// The two lines of a message on rows 14 and 15.
std::vector<shell::PopupLine> Lines(int first_col, std::string first,
                                    int second_col, std::string second,
                                    int second_fg) {
  // No background colour is given for either line.
  return {{14, first_col, std::move(first), colour::kYellow, std::nullopt},
          {15, second_col, std::move(second), second_fg, std::nullopt}};
}

}  // namespace

std::vector<shell::PopupLine> PlindrowMessageLines(PlindrowMessage message) {
  switch (message) {
    case PlindrowMessage::kStockUsedUp:
      // "Please Continue" has 15 characters, so starting at column 25 it spans columns 25 to 39,
      // centred on 32.
      return Lines(22, "You Still Have A Move", 25, "Please Continue",
                   colour::kLightCyan);
    case PlindrowMessage::kNoMovesLeft:
      return Lines(21, "SORRY, No Moves Remain!", 24, "The Game Is Over!",
                   colour::kLightCyan);
    case PlindrowMessage::kEmptyColumn:
      return Lines(19, "There Are No Playable Cards", 22,
                   "In The Selected Column", colour::kYellow);
    case PlindrowMessage::kKingOnDiscard:
      return Lines(22, "You MUST Draw A Card", 25, "Please Continue",
                   colour::kLightCyan);
    case PlindrowMessage::kNotNeighbour:
      return Lines(21, "Invalid Card Selection!", 25, "Please Continue",
                   colour::kLightCyan);
    case PlindrowMessage::kAllCleared:
      return Lines(20, "CONGRATULATIONS! You Have", 22,
                   "Won A 5000 Point Bonus", colour::kYellow);
  }
  // Reached only for a value outside the listed enumerators. It then yields no lines.
  return {};
}

int PlindrowMessagePause(PlindrowMessage message) {
  switch (message) {
    // These three messages stay up for 4000 ms; every other message stays up for 3000 ms.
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
