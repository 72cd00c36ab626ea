#include "games/tobrek/play_screen.h"

#include <string>

#include "games/tobrek/hot_spots.h"
#include "shell/hot_input.h"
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
  shell.screen_text = std::string(text);
  shell::PrintTextAt(shell, fg, bg, row, col);
}

// A number right-aligned in `width` cells.
void PrintNumber(shell::Shell& shell, double value, int row, int col,
                 int width) {
  shell::SetScreenTextNumber(shell, value, width);
  shell::PrintTextAt(shell, 15, 0, row, col);
}

// A number with a blank where a minus sign would stand.
std::string SignBlankText(shell::Shell& shell, double value) {
  const std::string digits = shell::SetScreenTextNumber(shell, value, 0);
  return value < 0 ? digits : " " + digits;
}

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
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

void DrawLabels(shell::Shell& shell) {
  PrintAt(shell, "Current Pts:                            Games", 3, 13, 12, 0);
  PrintAt(shell, "High Score :                             of", 4, 13, 12, 0);
  if (shell.competition_flag != 0) {
    PrintAt(shell, "of", 4, 54, 12, 0);
    PrintAt(shell, Trimmed(shell.play_allowance_text), 4, 57, 15, 0);
  } else {
    PrintAt(shell, "UNLIMITED", 4, 51, 15, 0);
  }

  PrintAt(shell, " ....   50 Pts ", 8, 25, 0, 7);
  PrintAt(shell, " ....  100 Pts ", 10, 25, 0, 7);
  PrintAt(shell, " ....  250 Pts ", 12, 25, 0, 7);

  PrintAt(shell, "[Backspace]", 8, 51, 1, 0);
  PrintAt(shell, "[  ENTER   ]", 10, 51, 1, 0);
  PrintAt(shell, "[  None   ]", 12, 51, 1, 0);
  for (int row : {8, 10, 12}) shell::RecolourCells(shell, row, 52, 9, 14, 0);

  PrintAt(shell, "[  Quit  ]       [ Scores ]       [  Help  ]", 16, 16, 11, 0);
  for (int col : {19, 35, 53}) shell::RecolourCells(shell, 16, col, 1, 14, 0);

  PrintAt(shell, "Insurance Markers:         Die Total:", 19, 18, 13, 0);
  PrintAt(shell, "Option or Number(s) to Remove [0=NONE]:", 20, 16, 11, 0);
  shell::RecolourCells(shell, 20, 47, 1, 14, 0);
  shell::RecolourCells(shell, 20, 49, 4, 14, 0);

  shell.screen_text = "Now Playing: " + Trimmed(shell.current_player);
  shell::PrintTextAt(shell, 15, 0, 25, 0, true);
  shell::RecolourCells(shell, 25, shell::CenterColumn(shell), 11, 11, 0);
}

}  // namespace

void DrawTobrekScreen(shell::Shell& shell, bool labels_only) {
  if (!labels_only) DrawFrame(shell);
  DrawLabels(shell);
}

void ShowTobrekStatus(shell::Shell& shell, double game_score) {
  PrintNumber(shell, game_score, 3, 26, 7);
  if (shell.competition_flag != 0) {
    PrintNumber(shell, shell.state.games_counter, 4, 50, 3);
  }
  PrintNumber(shell, shell.state.player_total, 4, 26, 7);
}

void DrawNumberRows(shell::Shell& shell, std::string_view number_board) {
  std::string board(number_board.substr(0, 17));
  board.resize(17, ' ');
  for (int row = 0; row < 3; ++row) {
    PrintAt(shell, " " + board.substr(6 * row, 5), 8 + 2 * row, 19, 0, 7);
  }
  RegisterGameBoardSpots(shell, board);
}

void ShowRollStatus(shell::Shell& shell, int insurance_markers,
                    int dice_total) {
  // One blank behind the count wipes the last digit of a longer count shown
  // before it.
  PrintAt(shell, SignBlankText(shell, insurance_markers) + " ", 19, 36, 15, 0);
  PrintAt(shell, "      ", 20, 55, 15, 0);
  PrintNumber(shell, dice_total, 19, 56, 2);
}

std::string ReadTobrekEntry(shell::Shell& shell) {
  shell.screen().MoveCursor(20, 56);
  shell.hot_spot_mode = shell::kGameBoardSet;
  shell::GetHotInput(shell, kEntryLength, 15, 0, 20, 56, false, "HSQ0");
  return shell.key_result;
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
  PrintAt(shell, SignBlankText(shell, total_points), 8, 42, 15, 0);
  PrintAt(shell, "Bonus... ", 10, 20, 13, 0);
  PrintAt(shell, bonus_board, 10, 29, 11, 0);
  PrintAt(shell, std::string(52, ' '), 16, 12, 7, 0);
  PrintAt(shell, "You have rolled a total of:", 16, 26, 10, 0);
  shell::SetScreenTextNumber(shell, dice_total, 2);
  shell::PrintTextAt(shell, 14, 0, 16, 54);
}

void ShowBonusPrompt(shell::Shell& shell) {
  PrintAt(shell, "  ", 20, 54, 7, 0);
  PrintAt(shell, "  Enter number(s) to remove [0=NONE]:       ", 20, 16, 15, 0);
  shell::RecolourCells(shell, 20, 45, 1, 14, 0);
  shell::RecolourCells(shell, 20, 47, 4, 14, 0);
}

std::string ReadBonusEntry(shell::Shell& shell) {
  ShowBonusPrompt(shell);
  shell.hot_spots.Register(shell::kBonusRoundSet, BonusRoundSpots());
  shell.hot_spot_mode = shell::kBonusRoundSet;
  shell::GetHotInput(shell, kEntryLength, 15, 0, 20, 54, false, "0");
  return shell.key_result;
}

}  // namespace games::tobrek
