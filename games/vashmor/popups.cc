#include "games/vashmor/popups.h"

namespace games::vashmor {
namespace {

constexpr int kPopupMs = 4000;

}  // namespace

std::vector<shell::PopupLine> VashmorMessageLines(VashmorMessage message) {
  switch (message) {
    case VashmorMessage::kInvalidChoice:
      return {{"INVALID CHOICE!", 20, 32, 14, std::nullopt}};
    case VashmorMessage::kCorrectGuess:
      return {{"CONGRATULATIONS!", 19, 32, 14, std::nullopt},
              {"You have solved the puzzle!!", 21, 26, 11, std::nullopt}};
    case VashmorMessage::kWrongGuess:
      return {{"Sorry, INCORRECT answer!", 20, 28, 14, std::nullopt}};
  }
  return {};
}

void VashmorPopup(shell::Shell& shell, VashmorMessage message) {
  shell::ShowPopupBox(shell, shell::PopupBand{17, 23, 23, 32},
                      shell::PopupFrame{17, 23, 23, 55, 12},
                      VashmorMessageLines(message), kPopupMs);
}

}  // namespace games::vashmor
