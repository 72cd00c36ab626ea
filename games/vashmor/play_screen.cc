/*
 * Draws the memory game's play screen by building screen items from the board or the panel view
 * and passing them to the shell's item drawer, so each routine only picks which items to draw. The
 * two prompt routines clear their rows, print a label and read one entry through a shared helper.
 * That helper shows the cursor at the echo column and passes the board's hot-spot set to the
 * shell's hot input. The guess box uses the platform's console input box and turns a missing
 * answer into a cancelled Guess. No routine here keeps state, so callers decide the order and must
 * draw the screen before reading prompts.
 */
#include "games/vashmor/play_screen.h"

#include <optional>

#include "games/vashmor/screen_items.h"
#include "platform/colours.h"
#include "platform/dialogs.h"
#include "shell/hot_input.h"
#include "shell/panel_view.h"
#include "shell/screen_primitives.h"

namespace games::vashmor {
namespace {

namespace colour = platform::colour;

// Colour of both prompt labels.
constexpr int kPromptFg = colour::kLightMagenta;
constexpr int kBlack = colour::kBlack;
// The test shows the first label at column 58, and 58 plus its 16 characters is 74. The second
// label starts at 65 and its 9 characters also end at 74, so both prompts echo in the same column.
constexpr int kEchoCol = 74;

// Reads one key or click, echoed at (row, 74), with the cursor showing.
std::string ReadBoxKey(shell::Shell& shell, const VashmorBoard& board,
                       int row) {
  platform::Screen& screen = shell.screen();
  // The cursor is placed and shown only for the read and hidden again before returning, so later
  // drawing runs without it.
  screen.MoveCursor(row, kEchoCol);
  screen.SetCursorVisible(true);
  // The hot spots come from the board as it stands, and the echo position is handed over so the
  // answer appears right after the label.
  std::string entry = shell::GetHotInput(shell, GameBoardSpots(board),
                                         {.row = row, .col = kEchoCol});
  screen.SetCursorVisible(false);
  return entry;
}

}  // namespace

void DrawVashmorScreen(shell::Shell& shell) {
  platform::Screen& screen = shell.screen();
  screen.SetColours(colour::kLightGrey, kBlack);
  screen.Clear();
  // This view reads the score to beat (kRead), so each full redraw picks up standings that
  // appeared since the last one. The status routine below builds its view without it.
  shell::DrawItems(shell, PanelItems(shell::MakePanelView(
                              shell, shell::ScoreToBeat::kRead)));
}

void ShowVashmorStatus(shell::Shell& shell, double game_score) {
  // Draws only the status numbers. The competition test shows a full panel redraw leaves them
  // blank, so call this after every DrawVashmorScreen.
  shell::DrawItems(shell, StatusItems(shell::MakePanelView(shell), game_score));
}

void DrawBoard(shell::Shell& shell, const VashmorBoard& board) {
  shell::DrawItems(shell, BoardItems(board));
}

void RedrawVashmorScreen(shell::Shell& shell, const VashmorBoard& board) {
  // The panel routine clears the screen, so the board must be drawn after it.
  DrawVashmorScreen(shell);
  DrawBoard(shell, board);
}

void ShowBoxPrize(shell::Shell& shell, const VashmorBoard& board, int box) {
  const shell::ScreenItem prize = PrizeItem(board, box);
  // A span of one over the local item lets the same drawer take a single item.
  shell::DrawItems(shell, {&prize, 1});
}

void HideBoxPrizes(shell::Shell& shell, int first_box, int second_box) {
  // Both boxes are blanked in one draw call.
  const shell::ScreenItem blanks[] = {HiddenPrizeItem(first_box),
                                      HiddenPrizeItem(second_box)};
  shell::DrawItems(shell, blanks);
}

void UncoverBox(shell::Shell& shell, const VashmorBoard& board, int box) {
  shell::DrawItems(shell, BoxItems(board, box, BoxLook::kUncovered));
}

void RevealAllBoxes(shell::Shell& shell, const VashmorBoard& board) {
  for (int box = 1; box <= kBoxCount; ++box) {
    // Removed boxes already show uncovered after DrawBoard, so only boxes still on the board are
    // drawn again.
    if (!IsRemoved(board, box)) UncoverBox(shell, board, box);
  }
}

void ShowDigitSamples(shell::Shell& shell) {
  platform::Screen& screen = shell.screen();
  screen.SetColours(colour::kLightGrey, kBlack);
  screen.Clear();
  for (int digit = 0; digit <= 9; ++digit) {
    const DigitImage& image = DigitImageOf(digit);
    // Even digits use light cyan and odd digits yellow. The test checks this with 0 at column 1
    // and 9 at column 73.
    const int fg = digit % 2 == 0 ? colour::kLightCyan : colour::kYellow;
    for (int line = 0; line < kDigitLines; ++line) {
      // Each digit gets an 8-column slot, so digit d starts at column 1 + 8d (9 starts at 73), and
      // its lines start at row 1.
      shell::PrintTextAt(shell, line + 1, 1 + 8 * digit, image[line], fg,
                         kBlack);
    }
  }
  shell::WaitForEnter(shell);
}

std::string ReadFirstBox(shell::Shell& shell, const VashmorBoard& board) {
  // Both prompt rows are cleared, so a second prompt left from the previous turn disappears along
  // with the old first prompt.
  shell::ClearRowToEnd(shell, 20, kPanelCol, kBlack);
  shell::ClearRowToEnd(shell, 21, kPanelCol, kBlack);
  shell::PrintTextAt(shell, 20, kPanelCol, "Choose 1st Box: ", kPromptFg,
                     kBlack);
  return ReadBoxKey(shell, board, 20);
}

std::string ReadSecondBox(shell::Shell& shell, const VashmorBoard& board) {
  // Clears only from column 65, so the first prompt on row 20 stays in place.
  shell::ClearRowToEnd(shell, 21, 65, kBlack);
  shell::PrintTextAt(shell, 21, 65, "2nd Box: ", kPromptFg, kBlack);
  return ReadBoxKey(shell, board, 21);
}

void ClearPromptRows(shell::Shell& shell) {
  shell::ClearRowToEnd(shell, 19, kPanelCol, kBlack);
  shell::ClearRowToEnd(shell, 20, kPanelCol, kBlack);
  // Row 21 is cleared from column 50, a wider stretch than the other two rows.
  shell::ClearRowToEnd(shell, 21, 50, kBlack);
}

Guess AskForGuess(shell::Shell& shell) {
  // The compact entry box opens at row 19, column 54 with empty starting text. An empty optional
  // means the box was cancelled.
  const std::optional<std::string> typed = platform::ConsoleInputBox(
      shell.console, platform::InputBoxStyle::kCompactEntry,
      platform::AtCell(19, 54), "Enter Your GUESS", "Solve The Puzzle", "");
  // A cancel gives cancelled true and empty text, so no typed text survives it.
  return {.cancelled = !typed, .text = typed.value_or("")};
}

}  // namespace games::vashmor
