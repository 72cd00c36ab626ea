/*
 * Keeps each message's text lines with their rows, columns and colours, and shows a message
 * through the shell's pop-up routine inside a light-red frame for 4000 ms.
 */
#include "games/vashmor/popups.h"

#include "platform/colours.h"

namespace games::vashmor {
namespace {

namespace colour = platform::colour;

constexpr int kPopupMs = 4000;
constexpr int kLineFg = colour::kYellow;
constexpr int kSecondLineFg = colour::kLightCyan;

}  // namespace

std::vector<shell::PopupLine> VashmorMessageLines(VashmorMessage message) {
  switch (message) {
    case VashmorMessage::kInvalidChoice:
      return {{20, 32, "INVALID CHOICE!", kLineFg, std::nullopt}};
    case VashmorMessage::kCorrectGuess:
      return {{19, 32, "CONGRATULATIONS!", kLineFg, std::nullopt},
              {21, 26, "You have solved the puzzle!!", kSecondLineFg,
               std::nullopt}};
    case VashmorMessage::kWrongGuess:
      return {{20, 28, "Sorry, INCORRECT answer!", kLineFg, std::nullopt}};
  }
  // Reached only for a value outside the three enumerators, and then gives no lines.
  return {};
}

void VashmorPopup(shell::Shell& shell, VashmorMessage message) {
  // The frame spans rows 17 to 23 and columns 23 to 55, which holds every message line: the
  // widest, 28 characters from column 26, ends at 53.
  shell::ShowPopupBox(shell, shell::PopupBand{17, 23, 23, 32},
                      shell::PopupFrame{17, 23, 23, 55, colour::kLightRed},
                      VashmorMessageLines(message), kPopupMs);
}

}  // namespace games::vashmor
