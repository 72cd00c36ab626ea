/*
 * Builds and shows the end-of-hand pop-up and asks the quit question. HandResultLines turns a
 * Settlement into title and number lines, and HandResultPauseMs picks how long they stay.
 * ShowHandResult passes both to shell::ShowPopupBox with a fixed band and frame. The quit question
 * goes through the platform message box, with No as its default button.
 */
#include "games/dunze/popups.h"

#include "platform/dialogs.h"
#include "shell/score_table.h"

namespace games::dunze {
namespace {

// Every line of the pop-up starts at this column.
constexpr int kTextCol = 49;
constexpr int kTitleFg = 14;
constexpr int kLineFg = 11;
constexpr int kNumberFg = 14;

// A line of the pop-up with a number in three columns behind its text; the
// number stands out.
shell::PopupLine NumberLine(int row, std::string text, double number) {
  // The number follows the text at once. For example, "Hand and Bonus Points: " is 23 characters
  // long, so its number starts at column 72 and fills 72 to 74.
  const int number_col = kTextCol + static_cast<int>(text.size());
  // The whole line takes the line colour, and the Part recolours the number's three columns.
  return {row, kTextCol, text + shell::SetScreenTextNumber(number, 3), kLineFg,
          shell::PopupLine::Part{number_col, 3, kNumberFg}};
}

shell::PopupLine TitleLine(int row, std::string text) {
  return {row, kTextCol, std::move(text), kTitleFg, std::nullopt};
}

}  // namespace

std::vector<shell::PopupLine> HandResultLines(const Settlement& settlement) {
  // Every Winner value has a case, so the return after the switch is reached only by kDraw.
  switch (settlement.winner) {
    case Winner::kPlayer:
      return {
          TitleLine(17, "CONGRATULATIONS! You have WON:"),
          NumberLine(18, "Hand and Bonus Points: ", settlement.player_points),
          NumberLine(19, "Bonus Sequence Points: ", settlement.sequence_bonus)};
    case Winner::kComputer:
      // A loss shows only the player's kept hand points, on row 19, with no line on row 18.
      return {TitleLine(17, "SORRY! You Have LOST The Hand"),
              NumberLine(
                  19, "You Keep Your Hand Points: ", settlement.player_points)};
    case Winner::kDraw:
      break;
  }
  return {TitleLine(18, "You Played The Game To A DRAW")};
}

int HandResultPauseMs(const Settlement& settlement) {
  switch (settlement.winner) {
    case Winner::kPlayer:
      return 9000;
    case Winner::kComputer:
      return 5000;
    case Winner::kDraw:
      break;
  }
  return 3000;
}

void ShowHandResult(shell::Shell& shell, const Settlement& settlement) {
  // ShowPopupBox keeps the lines up for the pause and then restores the screen beneath, as the
  // pop-up test checks.
  shell::ShowPopupBox(shell, shell::PopupBand{15, 21, 48, 32},
                      shell::PopupFrame{15, 48, 21, 79, 12},
                      HandResultLines(settlement),
                      HandResultPauseMs(settlement));
}

std::string QuitQuestionText(int loss) {
  return "You have chosen to quit the game prior to game "
         "completion.\\n\\n\\t   You will lose  [ " +
         std::to_string(loss) +
         " ]  points.\\n\\n\\tAre you sure you want to quit?";
}

bool AskQuitHand(shell::Shell& shell, int loss) {
  // Only an explicit Yes counts; any other answer the box returns keeps the hand going.
  return platform::ConsoleMessageBox(shell.console, QuitQuestionText(loss),
                                     platform::kYesNoDefaultNoBox,
                                     "Quit The Game?") ==
         platform::MessageAnswer::kYes;
}

}  // namespace games::dunze
