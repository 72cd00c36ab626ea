#include "games/tobrek/play_screen.h"

#include <string>

#include "games/tobrek/screen_items.h"
#include "shell/hot_input.h"
#include "shell/panel_view.h"
#include "shell/score_table.h"
#include "shell/screen_primitives.h"

namespace games::tobrek {
namespace {

constexpr char kLowerHalfBlock = '\xDC';
constexpr char kFullBlock = '\xDB';
constexpr int kFrameLeft = 11;
constexpr int kFrameRight = 64;
constexpr int kFrameWidth = kFrameRight - kFrameLeft + 1;

constexpr int kEntryLength = 4;

void PrintAt(shell::Shell& shell, std::string_view text, int row, int col,
             int fg, int bg) {
  shell::PrintTextAt(shell, row, col, text, fg, bg);
}

// A number right-aligned in `width` cells.
void PrintNumber(shell::Shell& shell, double value, int row, int col,
                 int width) {
  PrintAt(shell, shell::SetScreenTextNumber(value, width), row, col, 15, 0);
}

// A number with a blank where a minus sign would stand.
std::string SignBlankText(double value) {
  const std::string digits = shell::SetScreenTextNumber(value, 0);
  return value < 0 ? digits : " " + digits;
}

void DrawFrame(shell::Shell& shell) {
  platform::Screen& screen = shell.screen();
  screen.SetColours(7, 0);
  screen.Clear();
  screen.SetColours(1, 0);
  const std::string bar(kFrameWidth, kLowerHalfBlock);
  for (int row : {1, 6, 14, 22}) shell::WriteAt(shell, row, kFrameLeft, bar);
  const std::string block(1, kFullBlock);
  for (int row = 2; row <= 22; ++row) {
    shell::WriteAt(shell, row, kFrameLeft, block);
    shell::WriteAt(shell, row, kFrameRight, block);
    if (row >= 7 && row <= 14) shell::WriteAt(shell, row, 48, block);
  }
  PrintAt(shell, " T O B R E K   D I C E ", 1, 27, 4, 7);
}

}  // namespace

void DrawTobrekScreen(shell::Shell& shell, bool labels_only) {
  if (!labels_only) DrawFrame(shell);
  shell::DrawItems(shell, PanelItems(shell::MakePanelView(shell)));
  shell::DrawItems(shell, ControlItems());
}

void ShowTobrekStatus(shell::Shell& shell, double game_score) {
  const shell::PanelView panel = shell::MakePanelView(shell);
  PrintNumber(shell, game_score, 3, 26, 7);
  if (panel.competing) PrintNumber(shell, panel.games_counter, 4, 50, 3);
  PrintNumber(shell, panel.player_total, 4, 26, 7);
}

void DrawNumberRows(shell::Shell& shell, std::string_view number_board) {
  shell::DrawItems(shell, BoardItems(number_board));
}

void ShowRollStatus(shell::Shell& shell, int insurance_markers,
                    int dice_total) {
  // One blank behind the count wipes the last digit of a longer count shown
  // before it.
  PrintAt(shell, SignBlankText(insurance_markers) + " ", 19, 36, 15, 0);
  PrintAt(shell, "      ", 20, 55, 15, 0);
  PrintNumber(shell, dice_total, 19, 56, 2);
}

std::string ReadTobrekEntry(shell::Shell& shell,
                            std::string_view number_board) {
  shell.screen().MoveCursor(20, 56);
  return shell::GetHotInput(shell, GameBoardSpots(number_board),
                            {.row = 20,
                             .col = 56,
                             .max_length = kEntryLength,
                             .instant_keys = "HSQ0"});
}

void ClearPlayAreas(shell::Shell& shell) {
  for (int row = 3; row <= 5; ++row)
    PrintAt(shell, std::string(51, ' '), row, 13, 7, 0);
  for (int row = 8; row <= 12; ++row)
    PrintAt(shell, std::string(29, ' '), row, 18, 7, 0);
  for (int row = 16; row <= 19; ++row)
    PrintAt(shell, std::string(52, ' '), row, 12, 7, 0);
  DrawBottomBar(shell);
}

void DrawBottomBar(shell::Shell& shell) {
  PrintAt(shell, std::string(kFrameWidth, kFullBlock), 22, kFrameLeft, 1, 0);
}

void ShowBonusHeading(shell::Shell& shell) {
  PrintAt(shell, "CONGRATULATIONS....", 3, 31, 13, 0);
  PrintAt(shell, "You Have Reached The BONUS Round !!!", 4, 21, 10, 0);
  shell.console.Pause(1000);
  PrintAt(shell, "CONGRATULATIONS....", 3, 31, 13, 0);
}

void ShowBonusRoll(shell::Shell& shell, double total_points,
                   std::string_view bonus_board, int dice_total) {
  PrintAt(shell, "Total Points", 8, 20, 4, 0);
  PrintAt(shell, SignBlankText(total_points), 8, 42, 15, 0);
  PrintAt(shell, "Bonus... ", 10, 20, 13, 0);
  shell::DrawItems(shell, BonusBoardItems(bonus_board));
  PrintAt(shell, std::string(52, ' '), 16, 12, 7, 0);
  PrintAt(shell, "You have rolled a total of:", 16, 26, 10, 0);
  PrintAt(shell, shell::SetScreenTextNumber(dice_total, 2), 16, 54, 14, 0);
}

void ShowBonusPrompt(shell::Shell& shell) {
  PrintAt(shell, "  ", 20, 54, 7, 0);
  shell::DrawItems(shell, BonusPromptItems());
}

std::string ReadBonusEntry(shell::Shell& shell, std::string_view bonus_board) {
  ShowBonusPrompt(shell);
  return shell::GetHotInput(
      shell, BonusRoundSpots(bonus_board),
      {.row = 20, .col = 54, .max_length = kEntryLength, .instant_keys = "0"});
}

}  // namespace games::tobrek
