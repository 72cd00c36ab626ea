#include "games/tobrek/popups.h"

#include <cstdio>

namespace games::tobrek {
namespace {

constexpr int kLineFg = 14;
constexpr int kPartFg = 11;
constexpr int kPopupMs = 4000;

shell::PopupLine Line(std::string text, int row, int col) {
  return {std::move(text), row, col, kLineFg, std::nullopt};
}

// A line whose `detail` part, starting at `part_col`, stands out.
shell::PopupLine LineWithPart(std::string text, int row, int col, int part_col,
                              std::string_view detail) {
  return shell::PopupLineWithPart(std::move(text), row, col, kLineFg, part_col,
                                  detail, kPartFg);
}

}  // namespace

std::vector<shell::PopupLine> TobrekMessageLines(TobrekMessage message,
                                                 std::string_view detail) {
  const std::string d(detail);
  switch (message) {
    case TobrekMessage::kQuitOnlyAtStart:
      return {Line("QUIT is Only Valid At The", 9, 18),
              Line("Beginning Of Each Game", 11, 19)};
    case TobrekMessage::kSumNotDiceTotal:
      return {Line("Number(s) You Entered Are Not", 9, 16),
              Line("Equal To The Die Total!", 11, 19)};
    case TobrekMessage::kInvalidNumber:
      return {Line("Number " + d + " Not A Valid Number!", 10, 16)};
    case TobrekMessage::kBonusInvalidNumber:
      return {
          LineWithPart("Number " + d + " Not A Valid Number", 9, 17, 24, d)};
    case TobrekMessage::kDuplicateNumber:
      return {Line("Duplicate Number Entered!", 10, 18)};
    case TobrekMessage::kMarkersPaid:
      return {LineWithPart("You Have Won " + d + " pts", 9, 20, 33, d),
              Line("For The Unused Insurance Markers!", 11, 14)};
    case TobrekMessage::kNoScore:
      return {Line("Sorry ... no score this round!", 10, 15)};
    case TobrekMessage::kGameWon:
      return {Line("CONGRATULATIONS, You Have Won", 9, 16),
              LineWithPart(d + "  Points!", 11, 24, 24, d)};
  }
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
  std::snprintf(buffer, sizeof buffer, "%.0f", points);
  return buffer;
}

void ShowInvalidDeductionsNotice(shell::Shell& shell) {
  platform::Screen& screen = shell.screen();
  screen.SetColours(7, 0);
  screen.Clear();
  screen.MoveCursor(6, 1);
  screen.Write("Point Deduction Value Invalid.... Using Default Values!!!");
  for (int beep = 0; beep < 3; ++beep) {
    shell.console.terminal().Beep();
    shell.console.Pause(2000);
  }
}

}  // namespace games::tobrek
