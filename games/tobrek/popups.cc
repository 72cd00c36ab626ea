/*
 * Turns each game message into lines placed at fixed rows and columns, some with a highlighted
 * detail part. TobrekPopup passes those lines to the shell's popup box with the game's band and
 * frame geometry and a 4000 ms display time. AmountText formats the points that go in as details.
 * The deductions notice clears the whole screen and beeps instead of using the box.
 */
#include "games/tobrek/popups.h"

#include <cstdio>

namespace games::tobrek {
namespace {

constexpr int kLineFg = 14;
constexpr int kPartFg = 11;
constexpr int kPopupMs = 4000;

shell::PopupLine Line(int row, int col, std::string text) {
  return {row, col, std::move(text), kLineFg, std::nullopt};
}

// A line whose `detail` part, starting at `part_col`, stands out.
shell::PopupLine LineWithPart(int row, int col, std::string text, int part_col,
                              std::string_view detail) {
  return shell::PopupLineWithPart(row, col, std::move(text), kLineFg, part_col,
                                  detail, kPartFg);
}

}  // namespace

// The detail is copied once into a std::string so it can be joined to the message text.
std::vector<shell::PopupLine> TobrekMessageLines(TobrekMessage message,
                                                 std::string_view detail) {
  const std::string d(detail);
  switch (message) {
    case TobrekMessage::kQuitOnlyAtStart:
      return {Line(9, 18, "QUIT is Only Valid At The"),
              Line(11, 19, "Beginning Of Each Game")};
    case TobrekMessage::kSumNotDiceTotal:
      return {Line(9, 16, "Number(s) You Entered Are Not"),
              Line(11, 19, "Equal To The Die Total!")};
    case TobrekMessage::kInvalidNumber:
      return {Line(10, 16, "Number " + d + " Not A Valid Number!")};
    case TobrekMessage::kBonusInvalidNumber:
      return {
          LineWithPart(9, 17, "Number " + d + " Not A Valid Number", 24, d)};
    case TobrekMessage::kDuplicateNumber:
      return {Line(10, 18, "Duplicate Number Entered!")};
    case TobrekMessage::kMarkersPaid:
      // Column 33 is 20 plus the 13 characters of "You Have Won ", which is where the amount
      // begins.
      return {LineWithPart(9, 20, "You Have Won " + d + " pts", 33, d),
              Line(11, 14, "For The Unused Insurance Markers!")};
    case TobrekMessage::kNoScore:
      return {Line(10, 15, "Sorry ... no score this round!")};
    case TobrekMessage::kGameWon:
      return {Line(9, 16, "CONGRATULATIONS, You Have Won"),
              LineWithPart(11, 24, d + "  Points!", 24, d)};
  }
  // Reached only for a value outside the listed enumerators, which then gets no lines.
  return {};
}

void TobrekPopup(shell::Shell& shell, TobrekMessage message,
                 std::string_view detail) {
  shell::ShowPopupBox(shell, shell::PopupBand{6, 14, 12, 36},
                      shell::PopupFrame{7, 12, 13, 47, 12},
                      TobrekMessageLines(message, detail), kPopupMs);
}

std::string AmountText(double points) {
  char buffer[32];
  // "%.0f" prints no decimals and rounds to the nearest whole number, so 650 gives "650".
  std::snprintf(buffer, sizeof buffer, "%.0f", points);
  return buffer;
}

void ShowInvalidDeductionsNotice(shell::Shell& shell) {
  platform::Screen& screen = shell.screen();
  screen.SetColours(7, 0);
  screen.Clear();
  screen.MoveCursor(6, 1);
  screen.Write("Point Deduction Value Invalid.... Using Default Values!!!");
  // Each beep is followed by a 2000 ms pause, so the notice holds for 6000 ms in all.
  for (int beep = 0; beep < 3; ++beep) {
    shell.console.terminal().Beep();
    shell.console.Pause(2000);
  }
}

}  // namespace games::tobrek
