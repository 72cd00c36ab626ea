/*
 * Draws the play screen's parts from the item tables and reads entries through the shell's hot
 * input. DrawFrame lays the bars and walls under everything. The other routines draw their items
 * over it at fixed places. The two readers pass a click set built for the board as it stands, so a
 * click types what is shown.
 */
#include "games/tobrek/play_screen.h"

#include <span>
#include <string>
#include <vector>

#include "games/tobrek/screen_items.h"
#include "shell/hot_input.h"
#include "shell/panel_view.h"
#include "shell/screen_primitives.h"

namespace games::tobrek {
namespace {

constexpr char kLowerHalfBlock = '\xDC';

// Both entry fields accept up to four characters.
constexpr int kEntryLength = 4;

void DrawFrame(shell::Shell& shell) {
  platform::Screen& screen = shell.screen();
  // The screen is cleared with colours 7 on 0 before the frame colour is set, so the blank screen
  // takes those colours.
  screen.SetColours(7, 0);
  screen.Clear();
  screen.SetColours(1, 0);
  const std::string bar(kFrameWidth, kLowerHalfBlock);
  // Bars on rows 1, 6, 14 and 22 split the frame into its areas. The side walls fill rows 2 to 22,
  // and the divider at column 48 spans rows 7 to 14.
  for (int row : {1, 6, 14, 22}) shell::WriteAt(shell, row, kFrameLeft, bar);
  const std::string block(1, kFullBlock);
  for (int row = 2; row <= 22; ++row) {
    shell::WriteAt(shell, row, kFrameLeft, block);
    shell::WriteAt(shell, row, kFrameRight, block);
    if (row >= 7 && row <= 14) shell::WriteAt(shell, row, 48, block);
  }
  shell::DrawItems(shell, TitleItems());
}

}  // namespace

void DrawTobrekScreen(shell::Shell& shell, bool labels_only) {
  if (!labels_only) DrawFrame(shell);
  shell::DrawItems(shell, PanelItems(shell::MakePanelView(shell)));
  shell::DrawItems(shell, ControlItems());
}

void ShowTobrekStatus(shell::Shell& shell, double game_score) {
  shell::DrawItems(shell, StatusItems(shell::MakePanelView(shell), game_score));
}

void DrawNumberRows(shell::Shell& shell, std::string_view number_board) {
  shell::DrawItems(shell, BoardItems(number_board));
}

void ShowRollStatus(shell::Shell& shell, int insurance_markers,
                    int dice_total) {
  shell::DrawItems(shell, RollStatusItems(insurance_markers, dice_total));
}

std::string ReadTobrekEntry(shell::Shell& shell,
                            std::string_view number_board) {
  // The cursor moves to the entry field before reading, so it shows where typed digits go.
  shell.screen().MoveCursor(20, 56);
  return shell::GetHotInput(shell, GameBoardSpots(number_board),
                            {.row = 20,
                             .col = 56,
                             .max_length = kEntryLength,
                             .instant_keys = "HSQ0"});
}

void ClearPlayAreas(shell::Shell& shell) {
  shell::DrawItems(shell, PlayAreaBlanks());
  DrawBottomBar(shell);
}

void DrawBottomBar(shell::Shell& shell) {
  shell::DrawItems(shell, BottomBarItems());
}

void ShowBonusHeading(shell::Shell& shell) {
  const std::vector<shell::ScreenItem> heading = BonusHeadingItems();
  shell::DrawItems(shell, heading);
  shell.console.Pause(1000);
  shell::DrawItems(shell, std::span(heading).first(1));
}

void ShowBonusRoll(shell::Shell& shell, double total_points,
                   std::string_view bonus_board, int dice_total) {
  shell::DrawItems(shell,
                   BonusRollItems(total_points, bonus_board, dice_total));
}

void ShowBonusPrompt(shell::Shell& shell) {
  // The prompt's blanks clear the entry field.
  shell::DrawItems(shell, BonusPromptItems());
}

std::string ReadBonusEntry(shell::Shell& shell, std::string_view bonus_board) {
  // The prompt is drawn first, so its blanks clear the old entry before input starts.
  ShowBonusPrompt(shell);
  return shell::GetHotInput(
      shell, BonusRoundSpots(bonus_board),
      {.row = 20, .col = 54, .max_length = kEntryLength, .instant_keys = "0"});
}

}  // namespace games::tobrek
