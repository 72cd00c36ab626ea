/*
 * Draws each part of the solitaire's play screen at fixed cells from a PlindrowState, and reads
 * one entry at the prompt. CardRow and CardColumn map a tableau depth and column to the screen
 * cells that every card routine uses. RedrawPlindrowScreen makes the same drawing calls, in the
 * same order, that a new game's screen needs, and then shades each moved card's place. The turn
 * panel routines (DrawTurnPanel, ClearEcho, ReadPlindrowEntry) share the prompt row and the echo
 * column.
 */
#include "games/plindrow/play_screen.h"

#include <string>

#include "games/plindrow/card_drawing.h"
#include "games/plindrow/screen_items.h"
#include "platform/colours.h"
#include "shell/hot_input.h"
#include "shell/panel_view.h"
#include "shell/screen_items.h"
#include "shell/screen_primitives.h"

namespace games::plindrow {
namespace {

namespace colour = platform::colour;

// The top-left cell of the discard frame, to the right of the seventh column, whose cards start at
// column 49.
constexpr int kDiscardRow = 11;
constexpr int kDiscardColumn = 59;
// The prompt "Column #" fills columns 62 to 69, and the entry is echoed at column 71.
constexpr int kPromptRow = 22;
constexpr int kEchoColumn = 71;

}  // namespace

// Each card takes four rows. Depth 1 gives row 3 and depth 5 gives row 19.
int CardRow(int depth) { return 4 * depth - 1; }

// Each card takes eight columns. Column 1 starts at screen column 1 and column 7 at 49.
int CardColumn(int column) { return 1 + 8 * (column - 1); }

void DrawPlindrowScreen(shell::Shell& shell) {
  shell.screen().SetColours(colour::kLightGrey, colour::kBlack);
  shell.screen().Clear();
  shell::DrawItems(shell, ColumnLabelItems());
  shell::DrawItems(shell, PanelItems(shell::MakePanelView(
                              shell, shell::ScoreToBeat::kRead)));
}

void ShowPlindrowStatus(shell::Shell& shell) {
  shell::DrawItems(shell, StatusItems(shell::MakePanelView(shell)));
}

void DrawAllCardBacks(shell::Shell& shell) {
  // Draws the 35 frames row by row, and then draws the discard frame.
  for (int depth = 1; depth <= kColumnDepth; ++depth) {
    for (int column = 1; column <= kColumnCount; ++column) {
      DrawCardOutline(shell, CardRow(depth), CardColumn(column),
                      colour::kLightGrey, kLightShade);
    }
  }
  DrawCardOutline(shell, kDiscardRow, kDiscardColumn, colour::kLightGrey,
                  kLightShade);
}

void DrawTableau(shell::Shell& shell, const PlindrowState& state) {
  for (int depth = 1; depth <= kColumnDepth; ++depth) {
    for (int column = 1; column <= kColumnCount; ++column) {
      // Draws faces even where the card has been moved; the redraw shades those afterwards. For
      // example, column 3 at depth 2 reads deck position (2-1)*7+3 = 10.
      DrawCard(shell, CardRow(depth), CardColumn(column),
               state.deck[DeckPosition(column, depth)]);
    }
  }
}

void ShowDeckLeft(shell::Shell& shell, const PlindrowState& state) {
  shell::DrawItems(shell, DeckLeftItems(CardsLeftInStock(state)));
}

void DrawDiscard(shell::Shell& shell, const PlindrowState& state) {
  // card_index is the deck position of the current discard, so this draws either a turned stock
  // card or the last tableau card moved.
  DrawCard(shell, kDiscardRow, kDiscardColumn, state.deck[state.card_index]);
}

void ShadePlayedCard(shell::Shell& shell, int column, int depth) {
  // Leaves the frame's two side cells alone. For column 7, the fill starts at screen column 50.
  const std::string shade(kCardWidth - 2, kLightShade);
  // Shades the two face rows under the frame's top line. For depth 5 these are rows 20 and 21.
  for (int row : {CardRow(depth) + 1, CardRow(depth) + 2}) {
    shell::PrintTextAt(shell, row, CardColumn(column) + 1, shade,
                       colour::kWhite, colour::kBlue);
  }
}

void RedrawPlindrowScreen(shell::Shell& shell, const PlindrowState& state) {
  DrawPlindrowScreen(shell);
  ShowPlindrowStatus(shell);
  DrawAllCardBacks(shell);
  DrawTableau(shell, state);
  ShowDeckLeft(shell, state);
  DrawDiscard(shell, state);
  for (int column = 1; column <= kColumnCount; ++column) {
    // tableau[column][0] is the number of cards left, so every depth below it down to 5 has been
    // moved. With 3 left, depths 5 and 4 are shaded. This must run after DrawTableau so that the
    // shading covers the faces.
    for (int depth = kColumnDepth; depth > state.tableau[column][0]; --depth) {
      ShadePlayedCard(shell, column, depth);
    }
  }
}

void ShowGameScore(shell::Shell& shell, double game_score) {
  shell::DrawItems(shell, GameScoreItems(game_score));
}

void DrawTurnPanel(shell::Shell& shell, double game_score) {
  ShowGameScore(shell, game_score);
  shell::DrawItems(shell, TurnButtonItems());
  // Blanks the prompt row from column 59 before the prompt is written again.
  shell::ClearRowToEnd(shell, kPromptRow, 59, 0);
  shell::PrintTextAt(shell, kPromptRow, 62, "Column #", colour::kLightGreen,
                     colour::kBlack);
  ClearEcho(shell);
}

void ClearEcho(shell::Shell& shell) {
  // The first write blanks columns 70 and 71. The second rewrites only column 70, so the output
  // ends at column 71, where the entry is read.
  shell::PrintTextAt(shell, kPromptRow, 70, "  ", colour::kLightGrey,
                     colour::kBlack);
  shell::PrintTextAt(shell, kPromptRow, 70, " ", colour::kLightGrey,
                     colour::kBlack);
}

void ClearLowerPanel(shell::Shell& shell) {
  // Writes 24 blanks on each row, covering columns 57 to 80.
  for (int row = 19; row <= 24; ++row) {
    shell::PrintTextAt(shell, row, 57, std::string(24, ' '), colour::kLightGrey,
                       colour::kBlack);
  }
}

std::string ReadPlindrowEntry(shell::Shell& shell) {
  // A typed key is echoed at kEchoColumn. A click counts only on a spot from GameBoardSpots.
  return shell::GetHotInput(shell, GameBoardSpots(),
                            {.row = kPromptRow, .col = kEchoColumn});
}

}  // namespace games::plindrow
