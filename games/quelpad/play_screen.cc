/*
 * Draws Quelpad's play screen at fixed cells from a QuelpadState and reads the player's square
 * entry. DrawQuelpadScreen lays down the board and the panel, and covered squares keep their
 * frames until EraseSquare blanks them. RedrawQuelpadScreen does that for every square whose
 * number is 0. The dice are two shaded blocks with a face drawn inside each, so DrawDicePair
 * repaints the blocks first to wipe the last roll. ReadSquareEntry shows the prompt and reads at
 * most 2 characters, with clicks mapped by GameBoardSpots.
 */
#include "games/quelpad/play_screen.h"

#include <string_view>

#include "games/quelpad/screen_items.h"
#include "platform/colours.h"
#include "shell/hot_input.h"
#include "shell/panel_view.h"
#include "shell/screen_items.h"
#include "shell/screen_primitives.h"

namespace games::quelpad {
namespace {

namespace colour = platform::colour;

constexpr char kPip = '\xFE';
constexpr char kLightShade = '\xB0';

// The die faces row by row: o a pip, . a blank.
constexpr std::string_view kFaces[6][3] = {
    {".....", "..o..", "....."}, {"o....", ".....", "....o"},
    {"o....", "..o..", "....o"}, {"o...o", ".....", "o...o"},
    {"o...o", "..o..", "o...o"}, {"o...o", "o...o", "o...o"}};

// Each die block spans rows top to top+4 and its face rows top+1 to top+3, so die 1 shows on rows
// 6 to 8 and die 2 on rows 14 to 16.
constexpr int kDie1Top = 5;
constexpr int kDie2Top = 13;
constexpr int kEntryRow = 20;
constexpr int kEntryCol = 70;
constexpr int kEntryLength = 2;

}  // namespace

// value must be 1 to 6, since it selects kFaces[value-1]; each 'o' becomes the pip and anything
// else a blank.
std::array<std::string, 3> PipRows(int value) {
  std::array<std::string, 3> rows;
  for (int r = 0; r < 3; ++r) {
    for (char c : kFaces[value - 1][r])
      rows[r].push_back(c == 'o' ? kPip : ' ');
  }
  return rows;
}

void DrawQuelpadScreen(shell::Shell& shell, const QuelpadState& state) {
  // The colours are set before Clear so the cleared screen is light grey on black.
  shell.screen().SetColours(colour::kLightGrey, colour::kBlack);
  shell.screen().Clear();
  DrawSquareGrid(shell, state);
  shell::DrawItems(shell, PanelItems(shell::MakePanelView(
                              shell, shell::ScoreToBeat::kRead)));
}

void DrawSquareGrid(shell::Shell& shell, const QuelpadState& state) {
  shell::DrawItems(shell, BoardItems(state));
}

void EraseSquare(shell::Shell& shell, int square) {
  for (int row = 0; row < 5; ++row) {
    shell::PrintTextAt(shell, SquareRow(square) + row, SquareColumn(square),
                       "      ", colour::kLightGrey, colour::kBlack);
  }
}

// Nine shade cells from column 46 over five rows per die; a face drawn at column 48 leaves two
// shaded columns on each side.
void DrawDiceBlocks(shell::Shell& shell) {
  const std::string shade(9, kLightShade);
  for (int top : {kDie1Top, kDie2Top}) {
    for (int row = top; row < top + 5; ++row)
      shell::PrintTextAt(shell, row, 46, shade, colour::kBrown, colour::kBlack);
  }
}

void DrawPipFace(shell::Shell& shell, int value, int top_row) {
  const std::array<std::string, 3> rows = PipRows(value);
  for (int r = 0; r < 3; ++r)
    shell::PrintTextAt(shell, top_row + r, 48, rows[r], colour::kBlack,
                       colour::kLightGrey);
}

void DrawDicePair(shell::Shell& shell, int die1, int die2) {
  DrawDiceBlocks(shell);
  DrawPipFace(shell, die1, kDie1Top + 1);
  DrawPipFace(shell, die2, kDie2Top + 1);
}

void ShowQuelpadStatus(shell::Shell& shell, const QuelpadState& state) {
  shell::DrawItems(shell, StatusItems(shell::MakePanelView(shell), state));
}

void DrawSquaresButtons(shell::Shell& shell) {
  shell::DrawItems(shell, ButtonItems());
}

// 22 blanks from column 59 reach column 80 on rows 15 to 22, covering the buttons, the prompt on
// row 20 and the echoed entry at column 70.
void ClearButtonArea(shell::Shell& shell) {
  const std::string blanks(22, ' ');
  for (int row = 15; row <= 22; ++row)
    shell::PrintTextAt(shell, row, 59, blanks, colour::kLightGrey,
                       colour::kBlack);
}

void RedrawQuelpadScreen(shell::Shell& shell, const QuelpadState& state) {
  DrawQuelpadScreen(shell, state);
  for (int k = 1; k <= kSquareCount; ++k) {
    if (SquareNumber(state, k) == 0) EraseSquare(shell, k);
  }
  DrawDicePair(shell, state.die1, state.die2);
  ShowQuelpadStatus(shell, state);
}

void ShowSquarePrompt(shell::Shell& shell) {
  const shell::ScreenItem prompt = SquarePromptItem();
  shell::DrawItems(shell, {&prompt, 1});
}

std::string ReadSquareEntry(shell::Shell& shell) {
  ShowSquarePrompt(shell);
  shell.screen().MoveCursor(kEntryRow, kEntryCol);
  return shell::GetHotInput(shell, GameBoardSpots(),
                            {.row = kEntryRow,
                             .col = kEntryCol,
                             .fg = colour::kLightGrey,
                             .bg = 0,
                             .max_length = kEntryLength,
                             .instant_keys = "HQS"});
}

}  // namespace games::quelpad
