/*
 * Builds each card game message as lines with a row, a column and colours, chooses how long it
 * stays up, and hands both to the shell's pop-up box over one fixed frame. MulvexPopup joins
 * MulvexMessageLines and MulvexMessagePause; the quit question is built as text and asked through
 * a console message box whose default answer is No.
 */
#include "games/mulvex/popups.h"

#include "platform/colours.h"
#include "platform/dialogs.h"

namespace games::mulvex {
namespace {

constexpr int kLineFg = platform::colour::kYellow;
constexpr int kPartFg = platform::colour::kLightCyan;

// A line in one colour with its last field left empty; yellow unless a colour is given.
shell::PopupLine Line(int row, int col, std::string text, int fg = kLineFg) {
  return {row, col, std::move(text), fg, std::nullopt};
}

}  // namespace

std::vector<shell::PopupLine> MulvexMessageLines(MulvexMessage message,
                                                 std::string_view detail) {
  // Copied into a std::string so it can be joined to the other text with +.
  const std::string d(detail);
  switch (message) {
    case MulvexMessage::kDrawRefused:
      return {Line(17, 20, "You can NOT Draw A Card"),
              Line(19, 24, "You Have A Move", kPartFg)};
    case MulvexMessage::kPassRefused:
      return {Line(17, 18, "You can NOT Pass To Computer"),
              Line(19, 24, "You Have A Move", kPartFg)};
    case MulvexMessage::kComputersTurn:
      return {Line(18, 24, "Computer's Turn")};
    case MulvexMessage::kPlayerWins:
      return {Line(17, 24, "CONGRATULATIONS!"),
              shell::PopupLineWithPart(19, 21, "You WIN  " + d + "  points!",
                                       kPartFg, 30, d, kLineFg)};
    case MulvexMessage::kPlayerLoses:
      return {Line(17, 23, "SORRY!... You LOSE"),
              shell::PopupLineWithPart(19, 26, d + "  points!", kLineFg, 26, d,
                                       kPartFg)};
  }
  // Reached only for a value that matches no case: no lines are shown.
  return {};
}

int MulvexMessagePause(MulvexMessage message) {
  switch (message) {
    case MulvexMessage::kPassRefused:
      return 4000;
    case MulvexMessage::kComputersTurn:
      return 1500;
    // Covers kDrawRefused, kPlayerWins and kPlayerLoses.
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
  // Only Yes returns true; No or any other answer keeps the game going.
  return platform::ConsoleMessageBox(shell.console, QuitQuestionText(points),
                                     platform::kYesNoDefaultNoBox,
                                     "Quit The Game?") ==
         platform::MessageAnswer::kYes;
}

}  // namespace games::mulvex
