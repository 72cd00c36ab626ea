/*
 * Draws the word game's play screen at fixed positions from a VeltruneState and the shell.
 * DrawVeltruneScreen clears the screen and lays down the frame, the panels and the letter values.
 * RedrawVeltruneScreen then adds the step scores, the status and the words on top; it must do so
 * after the clear, which would wipe them. The prompt routines blank the area from column 57 on
 * rows 16 to 22, draw the prompt and leave the cursor at row 17, column 73. ReadVeltruneEntry
 * reads from that point either typed text or a click on a button.
 */
#include "games/veltrune/play_screen.h"

#include "games/veltrune/screen_items.h"
#include "platform/colours.h"
#include "shell/hot_input.h"
#include "shell/panel_view.h"
#include "shell/records.h"
#include "shell/screen_primitives.h"

namespace games::veltrune {
namespace {

namespace colour = platform::colour;

constexpr int kBoxFg = colour::kLightBlue;
constexpr int kLetterFg = colour::kWhite;
constexpr int kBlack = colour::kBlack;
constexpr int kEntryRow = 17;
constexpr int kEntryCol = 73;

// Step n gets n boxes, each on rows 3n-2 to 3n and columns 5b-4 to 5b, which makes 28 boxes in
// all. For step 7, box 7 this gives rows 19 to 21 and columns 31 to 35.
void DrawLetterBoxes(shell::Shell& shell) {
  for (int step = 1; step <= kStepCount; ++step) {
    for (int box = 1; box <= step; ++box) {
      shell::DrawBox(shell, 3 * step - 2, 5 * box - 4, 3 * step, 5 * box,
                     shell::kBoxSingle, kBoxFg, kBlack);
    }
  }
}

}  // namespace

void DrawVeltruneScreen(shell::Shell& shell, const VeltruneState& state) {
  platform::Screen& screen = shell.screen();
  screen.SetColours(colour::kLightGrey, kBlack);
  screen.Clear();
  DrawLetterBoxes(shell);
  // The panel view is built with ScoreToBeat::kRead, so this is where the score to beat is looked
  // up for the score panel.
  shell::DrawItems(shell, PlayScreenItems(shell::MakePanelView(
                              shell, shell::ScoreToBeat::kRead)));
  // This double box on rows 3 to 18 and columns 39 to 55 frames the letter values panel.
  shell::DrawBox(shell, 3, 39, 18, 55, shell::kBoxDouble, kBoxFg, kBlack);
  // The values are drawn last so they sit inside the frame that was just drawn.
  ShowLetterValues(shell, state);
}

void ShowLetterValues(shell::Shell& shell, const VeltruneState& state) {
  shell::DrawItems(shell, LetterValueItems(shell::MakePanelView(shell), state));
}

void ShowStepScores(shell::Shell& shell, const VeltruneState& state) {
  shell::DrawItems(shell, StepScoreItems(state));
}

void ShowVeltruneStatus(shell::Shell& shell) {
  shell::DrawItems(shell, StatusItems(shell::MakePanelView(shell)));
}

void ShowStepLetters(shell::Shell& shell, int step, std::string_view word,
                     int first) {
  // Positions count from 1, hence substr(j - 1, 1). The loop stops at the shorter of the word and
  // the step, so extra letters are never drawn. For example, step 3 with "SUN" and first 2 writes
  // only U and N.
  for (int j = first; j <= static_cast<int>(word.size()) && j <= step; ++j) {
    shell::PrintTextAt(shell, StepRow(step), LetterColumn(j),
                       word.substr(j - 1, 1), kLetterFg, kBlack);
  }
}

void RedrawStepWords(shell::Shell& shell, const VeltruneState& state) {
  for (int step = 1; step <= kStepCount; ++step) {
    ShowStepLetters(shell, step, state.step_words[step - 1]);
  }
}

void RedrawVeltruneScreen(shell::Shell& shell, const VeltruneState& state) {
  // This must come first because it clears the screen; the three calls below then draw over it.
  DrawVeltruneScreen(shell, state);
  ShowStepScores(shell, state);
  ShowVeltruneStatus(shell);
  RedrawStepWords(shell, state);
}

void ClearStepCells(shell::Shell& shell) {
  for (int step = 1; step <= kStepCount; ++step) {
    // A string of `step` blanks covers exactly that step's boxes.
    ShowStepLetters(shell, step, std::string(step, ' '));
  }
}

void ClearVeltrunePrompt(shell::Shell& shell) {
  for (int row = 16; row <= 22; ++row)
    shell::ClearRowToEnd(shell, row, 57, kBlack);
}

void ShowVeltrunePrompt(shell::Shell& shell) {
  ClearVeltrunePrompt(shell);
  const shell::ScreenItem prompt = PromptItem();
  // The single prompt item is passed as a one-element range.
  shell::DrawItems(shell, {&prompt, 1});
  // The cursor is parked on the entry field so that typed input echoes from there.
  shell.screen().MoveCursor(kEntryRow, kEntryCol);
}

std::string ReadVeltruneEntry(shell::Shell& shell) {
  ShowVeltrunePrompt(shell);
  // Trailing blanks are trimmed so that ClassifyEntry sees "S" and not a padded field. The field's
  // maximum length, kStepCount, matches the longest word a step can take. GameBoardSpots lets a
  // button click stand in for typing.
  return shell::TrimRight(shell::GetHotInput(shell, GameBoardSpots(),
                                             {.row = kEntryRow,
                                              .col = kEntryCol,
                                              .fg = colour::kYellow,
                                              .bg = kBlack,
                                              .max_length = kStepCount}));
}

}  // namespace games::veltrune
