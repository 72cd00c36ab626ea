#include "shell/extra_points.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "shell/hot_input.h"
#include "shell/random_draw.h"
#include "shell/screen_primitives.h"
#include "shell/startup.h"

namespace shell {
namespace {

constexpr char kGameTitle[] = " E X T R A   P O I N T S   G A M E ";
constexpr unsigned char kDieBar = 178;  // shaded block
constexpr int kDieBarWidth = 5;

// What a player keeps from a dice roll without a match or a LOSE ALL box.
constexpr int kConsolationPoints = 25;

// The box game's eight boxes, numbered 1-8 on screen. A box's value is its
// points, kLoseAll, or 0 once it is open.
constexpr int kBoxCount = 8;
constexpr int kLoseAll = 999;
// Where each box's content is written.
constexpr std::array<int, kBoxCount> kBoxRow = {9, 9, 9, 9, 16, 16, 16, 16};
constexpr std::array<int, kBoxCount> kBoxColumn = {10, 27, 44, 60,
                                                   10, 27, 44, 60};
// The columns of the blocks and their number labels, the same in both rows.
constexpr std::array<int, 4> kBlockLeft = {9, 26, 43, 59};
constexpr std::array<int, 4> kBlockRight = {21, 38, 55, 71};
constexpr std::array<int, 4> kLabelColumn = {15, 32, 49, 65};

// The cell the box game's invisible entry is read at.
constexpr int kEntryRow = 21;
constexpr int kEntryColumn = 75;

// Starts a game on an empty screen under the shared title.
void ClearForGame(Shell& shell) {
  platform::Screen& screen = shell.screen();
  screen.SetCursorVisible(false);
  screen.SetColours(7, 0);
  screen.Clear();
  PrintTextAt(shell, 1, kCentred, kGameTitle, 15, 1);
}

// Opens a pop-up over whole rows first_row..last_row, saving the screen
// beneath; the caller ends it and restores the screen after its own steps.
void OpenPopup(Shell& shell, int first_row, int last_row, int left, int right,
               const std::vector<PopupLine>& lines) {
  shell.console.ScreenSave(kPopupScreenName);
  shell.screen().SetCursorVisible(false);
  for (int row = first_row; row <= last_row; ++row) {
    ClearRowToEnd(shell, row, 1, 0);
  }
  DrawBox(shell, first_row, left, last_row, right, kBoxSingle, 12, 0);
  for (const PopupLine& line : lines) {
    PrintTextAt(shell, line.row, line.col, line.text, line.fg, 0);
    if (line.part) {
      RecolourCells(shell, line.row, line.part->col, line.part->length,
                    line.part->fg, 0);
    }
  }
}

// Draws a die's bars on `rows` and lets the player see the face.
void DrawDieBars(Shell& shell, int die_column,
                 std::initializer_list<int> rows) {
  const std::string bar(kDieBarWidth, static_cast<char>(kDieBar));
  for (int row : rows) PrintTextAt(shell, row, die_column, bar, 15, 0);
  shell.console.Pause(1000);
}

// Draws the face of a symbol (1-3).
void DrawDieFace(Shell& shell, int symbol, int die_column) {
  switch (symbol) {
    case 1:
      DrawDieFaceOne(shell, die_column);
      break;
    case 2:
      DrawDieFaceTwo(shell, die_column);
      break;
    default:
      DrawDieFaceThree(shell, die_column);
      break;
  }
}

// Shows what the roll won, the game's last screen; no matching line means
// no two symbols were alike.
void ShowDiceResult(Shell& shell, int points, const char* matching_line) {
  std::vector<PopupLine> lines;
  if (matching_line == nullptr) {
    lines = {{5, 25, "No Matches This Time, But You", 14, std::nullopt},
             {7, 25, "Still Get 25 Extra Points!", 14, {{35, 2, 11}}}};
  } else {
    lines = {{5, 28, "CONGRATULATIONS, You Win", 14, std::nullopt},
             {6,
              28,
              "An Additional " + std::to_string(points) + " Points",
              14,
              {{42, 3, 11}}},
             {7, 28, matching_line, 14, std::nullopt}};
  }
  OpenPopup(shell, 3, 9, 21, 57, lines);
  shell.console.Pause(2000);
  shell.screen().SetCursorVisible(true);
}

// A number with a blank in place of the sign for 0 and up.
std::string SignedNumberText(int n) {
  return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

// Deals the boxes' values; every deal holds at least one LOSE ALL box.
std::array<int, kBoxCount> DealBoxes(Shell& shell) {
  std::array<int, kBoxCount> values{};
  int lose_all_count = 0;
  for (int& value : values) {
    value = RandomInRange(shell.random(), 200);
    if (value <= 15) {
      value = kLoseAll;
      ++lose_all_count;
    }
  }
  if (lose_all_count == 0) {
    values[RandomInRange(shell.random(), kBoxCount) - 1] = kLoseAll;
  }
  return values;
}

// Draws the instructions, the eight shut boxes and their labels.
void DrawBoxScreen(Shell& shell) {
  PrintTextAt(shell, 3, 1,
              "Select as many boxes as you wish and accumulate points. If you "
              "encounter a",
              15, 0);
  PrintTextAt(shell, 4, 1,
              "'LOSE ALL' you lose ALL accumulated points. You can STOP at any "
              "time and",
              15, 0);
  RecolourCells(shell, 4, 2, 8, 14, 0);
  RecolourCells(shell, 4, 53, 4, 14, 0);
  PrintTextAt(
      shell, 5, 1,
      "keep the accumulated points!     GOOD LUCK   and don't get greedy!", 15,
      0);
  RecolourCells(shell, 5, 34, 9, 14, 0);
  for (int top : {7, 14}) {
    for (int i = 0; i < 4; ++i) {
      // A border style without characters leaves a plain filled block.
      DrawBox(shell, top, kBlockLeft[i], top + 4, kBlockRight[i], 0, 1, 1);
    }
  }
  DrawItems(shell, BoxLabelItems());
  PrintTextAt(shell, 23, 55, "Total Extra Points:", 7, 0);
}

// Writes a box's points or LOSE ALL into it in (fg, blue).
void ShowBoxContent(Shell& shell, int box, int value, int fg) {
  if (value == kLoseAll) {
    PrintTextAt(shell, kBoxRow[box], kBoxColumn[box] + 1, "LOSE  ALL", fg, 1);
  } else {
    PrintTextAt(shell, kBoxRow[box], kBoxColumn[box],
                "    " + std::to_string(value), fg, 1);
  }
}

// Reads one pick: a typed key or a click on a box (its number) or on STOP.
std::string ReadPick(Shell& shell, int points) {
  PrintTextAt(shell, 23, 74, SignedNumberText(points), 11, 0);
  PrintTextAt(shell, 21, 28, "Pick a BOX (1-8) or [    ]", 11, 0);
  RecolourCells(shell, 21, 40, 1, 14, 0);
  RecolourCells(shell, 21, 42, 1, 14, 0);
  const ScreenItem stop[] = {StopItem()};
  DrawItems(shell, stop);
  shell.screen().MoveCursor(kEntryRow, kEntryColumn);
  // Black on black: the pick is not echoed visibly.
  return GetHotInput(shell, ExtraBoxSpots(),
                     {.row = kEntryRow, .col = kEntryColumn, .fg = 0, .bg = 0});
}

// Shows every box not yet opened, the game's last screen; opened boxes keep
// what they showed.
void RevealBoxes(Shell& shell, const std::array<int, kBoxCount>& values) {
  shell.screen().SetCursorVisible(true);
  for (int row : {12, 19, 21}) ClearRowToEnd(shell, row, 1, 0);
  for (int box = 0; box < kBoxCount; ++box) {
    if (values[box] != 0) ShowBoxContent(shell, box, values[box], 12);
  }
}

}  // namespace

std::vector<ScreenItem> BoxLabelItems() {
  // A click anywhere on a box's block, or the row above it, picks the box;
  // its number is echoed (invisibly) as a typed pick would be.
  std::vector<ScreenItem> items;
  for (int band = 0; band < 2; ++band) {
    for (int i = 0; i < 4; ++i) {
      items.push_back(
          {.row = band == 0 ? 12 : 19,
           .col = kLabelColumn[i],
           .text = std::to_string(band * 4 + i + 1),
           .fg = 15,
           .click = Click{.outcome = HotSpot::Outcome::kEchoedResult,
                          .answer = std::to_string(band * 4 + i + 1),
                          .offset = kBlockLeft[i] - kLabelColumn[i],
                          .width = kBlockRight[i] - kBlockLeft[i] + 1,
                          .height = 6,
                          .row_offset = -6}});
    }
  }
  return items;
}

ScreenItem StopItem() {
  return {.row = 21,
          .col = 49,
          .text = "STOP",
          .fg = 14,
          .click = ResultClick("S")};
}

HotSpotSet ExtraBoxSpots() {
  std::vector<ScreenItem> items = BoxLabelItems();
  items.push_back(StopItem());
  return SpotsOf(items);
}

namespace {

// Rolls the three dice; returns the points won, with the last screen
// showing them.
int RollExtraPointsDice(Shell& shell) {
  ClearForGame(shell);
  PrintTextAt(shell, 3, 1,
              "You have received a FREE roll of the EXTRA POINTS DICE ....", 14,
              0);
  shell.console.Pause(1500);
  constexpr std::array<int, 3> kDieColumn = {23, 37, 51};
  for (int column : kDieColumn) {
    DrawBox(shell, 10, column - 2, 18, column + 6, kBoxSingle, 15, 1);
  }
  PrintTextAt(shell, 5, 1, "Rolling DICE  NOW... One Moment Please!", 15, 0);
  shell.console.Pause(3000);

  std::array<int, 3> dice{};
  for (int& symbol : dice) symbol = RandomInRange(shell.random(), 3);
  for (size_t i = 0; i < dice.size(); ++i) {
    DrawDieFace(shell, dice[i], kDieColumn[i]);
  }

  int points = kConsolationPoints;
  const char* matching_line = nullptr;
  if (dice[0] == dice[1] && dice[1] == dice[2]) {
    points = 500;
    matching_line = "For 3 Matching Symbols!";
  } else if (dice[0] == dice[1] || dice[1] == dice[2] || dice[0] == dice[2]) {
    points = 250;
    matching_line = "For 2 Matching Symbols!";
  }
  ShowDiceResult(shell, points, matching_line);
  return points;
}

}  // namespace

int PlayExtraPointsDice(Shell& shell) {
  const int points = RollExtraPointsDice(shell);
  CloseExtraPointsGame(shell);
  return points;
}

void DrawDieFaceOne(Shell& shell, int die_column) {
  DrawDieBars(shell, die_column, {14});
}

void DrawDieFaceTwo(Shell& shell, int die_column) {
  DrawDieBars(shell, die_column, {13, 15});
}

void DrawDieFaceThree(Shell& shell, int die_column) {
  DrawDieBars(shell, die_column, {12, 14, 16});
}

namespace {

// Opens boxes until STOP or a LOSE ALL; returns the points won, with the
// last screen showing them.
int PickExtraPointsBoxes(Shell& shell) {
  ClearForGame(shell);
  std::array<int, kBoxCount> values = DealBoxes(shell);
  DrawBoxScreen(shell);

  int points = 0;
  for (;;) {
    const std::string pick = ReadPick(shell, points);
    if (pick == "S") {
      const std::string won = std::to_string(points);
      OpenPopup(shell, 2, 6, 22, 58,
                {{3, 28, "CONGRATULATIONS, You Have", 14, std::nullopt},
                 {5,
                  28,
                  "Won " + won + " Extra Points!",
                  14,
                  {{32, static_cast<int>(won.size()), 11}}}});
      shell.console.Pause(2000);
      break;
    }
    // Keys other than 1-8, Enter alone and opened boxes change nothing.
    const int number = NumericValue(pick);
    if (number < 1 || number > kBoxCount || values[number - 1] == 0) continue;
    const int box = number - 1;
    if (values[box] != kLoseAll) {
      points += values[box];
      ShowBoxContent(shell, box, values[box], 14);
      values[box] = 0;
      continue;
    }
    ShowBoxContent(shell, box, kLoseAll, 11);
    points = kConsolationPoints;
    ClearRowToEnd(shell, 23, 74, 0);
    PrintTextAt(shell, 23, 74, SignedNumberText(points), 11, 0);
    values[box] = 0;
    shell.console.Pause(1000);
    OpenPopup(shell, 2, 6, 22, 58,
              {{3, 23, "SORRY, ALL Accumulated Points Lost!", 14, std::nullopt},
               {5, 26, "You Still Get 25 Extra Points!", 11, {{40, 2, 14}}}});
    shell.console.Pause(2000);
    break;
  }
  RevealBoxes(shell, values);
  return points;
}

}  // namespace

int PlayExtraPointsBoxes(Shell& shell) {
  const int points = PickExtraPointsBoxes(shell);
  CloseExtraPointsGame(shell);
  return points;
}

ExtraPointsResult OfferExtraPointsGame(Shell& shell) {
  if (shell.params.extra_points_offer == ExtraPointsOffer::kNone) return {};
  const int draw = RandomInRange(shell.random(), 1000);
  if (draw > 700) return {RollExtraPointsDice(shell), true};
  if (draw < 150) return {PickExtraPointsBoxes(shell), true};
  return {};
}

void CloseExtraPointsGame(Shell& shell) {
  WaitForEnter(shell);
  shell.console.ScreenLoad(kPopupScreenName);
}

}  // namespace shell
