#include "games/mulvex/popups.h"

#include "platform/colours.h"
#include "platform/dialogs.h"

namespace games::mulvex {
namespace {

constexpr int kLineFg = platform::colour::kYellow;
constexpr int kPartFg = platform::colour::kLightCyan;

shell::PopupLine Line(std::string text, int row, int col, int fg = kLineFg) {
  return {std::move(text), row, col, fg, std::nullopt};
}

}  // namespace

std::vector<shell::PopupLine> MulvexMessageLines(MulvexMessage message,
                                                 std::string_view detail) {
  const std::string d(detail);
  switch (message) {
    case MulvexMessage::kDrawRefused:
      return {Line("You can NOT Draw A Card", 17, 20),
              Line("You Have A Move", 19, 24, kPartFg)};
    case MulvexMessage::kPassRefused:
      return {Line("You can NOT Pass To Computer", 17, 18),
              Line("You Have A Move", 19, 24, kPartFg)};
    case MulvexMessage::kComputersTurn:
      return {Line("Computer's Turn", 18, 24)};
    case MulvexMessage::kPlayerWins:
      return {Line("CONGRATULATIONS!", 17, 24),
              shell::PopupLineWithPart("You WIN  " + d + "  points!", 19, 21,
                                       kPartFg, 30, d, kLineFg)};
    case MulvexMessage::kPlayerLoses:
      return {Line("SORRY!... You LOSE", 17, 23),
              shell::PopupLineWithPart(d + "  points!", 19, 26, kLineFg, 26, d,
                                       kPartFg)};
  }
  return {};
}

int MulvexMessagePause(MulvexMessage message) {
  switch (message) {
    case MulvexMessage::kPassRefused:
      return 4000;
    case MulvexMessage::kComputersTurn:
      return 1500;
    default:
      return 3000;
  }
}

void MulvexPopup(shell::Shell& shell, MulvexMessage message,
                 std::string_view detail) {
  shell::ShowPopupBox(shell, std::nullopt, shell::PopupFrame{15, 15, 21, 47},
                      MulvexMessageLines(message, detail),
                      MulvexMessagePause(message));
}

std::string QuitQuestionText(std::string_view points) {
  return "You have chosen to quit the game prior to game completion.\\n\\n\\t"
         "   You will lose  [ " +
         std::string(points) +
         " ]  points.\\n\\n\\tAre you sure you want to quit?";
}

bool AskQuitGame(shell::Shell& shell, std::string_view points) {
  return platform::ConsoleMessageBox(shell.console, QuitQuestionText(points),
                                     platform::kYesNoDefaultNoBox,
                                     "Quit The Game?") ==
         platform::MessageAnswer::kYes;
}

}  // namespace games::mulvex
