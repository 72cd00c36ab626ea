// The status numbers of every program's play screen are drawn again over
// themselves as a game goes on. Each must leave nothing of a longer number
// shown before it, and must never write past the cells it owns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "games/dunze/screen_items.h"
#include "games/mulvex/screen_items.h"
#include "games/plindrow/screen_items.h"
#include "games/quelpad/screen_items.h"
#include "games/tobrek/screen_items.h"
#include "games/vashmor/screen_items.h"
#include "games/veltrune/screen_items.h"
#include "shell/screen_primitives.h"
#include "tests/support/shell_fixture.h"

namespace {

using shell::PanelView;
using shell::ScreenItem;

// A panel in competition mode, so that the games counters are drawn too.
PanelView Panel(double player_total = 0, int games_counter = 0) {
  return {.player_total = player_total,
          .games_counter = games_counter,
          .competing = true};
}

struct Field {
  const char* name;
  int row;
  int col;
  int width;  // the field's width in the program's layout
  int room;   // the cells it owns
  bool sign_column = false;
  bool left_aligned = false;
  // The items that draw the field showing `value`.
  std::function<std::vector<ScreenItem>(double value)> items;
  bool whole = false;  // the value it shows is an int
};

// Returns what a field shows of `number` within its room.
std::string Expected(const Field& field, const std::string& number) {
  std::string text = number;
  if (!field.left_aligned && static_cast<int>(text.size()) < field.width) {
    text.insert(0, field.width - text.size(), ' ');
  }
  if (field.sign_column && number[0] != '-') text.insert(0, 1, ' ');
  text.resize(field.room, ' ');
  return text;
}

struct Widest {
  double value;
  std::string text;
};

// The widest number a field's room holds, and its text: a digit in every
// cell but the sign column, the largest whole number a double holds below
// the next power of ten (nines, while a double holds them). An int runs to
// ten digits, and its most negative value fills eleven cells.
Widest WidestFor(const Field& field) {
  const int cells = field.room - (field.sign_column ? 1 : 0);
  if (field.whole && cells > std::numeric_limits<int>::digits10) {
    const int widest = field.room > std::numeric_limits<int>::digits10 + 1
                           ? std::numeric_limits<int>::min()
                           : std::numeric_limits<int>::max();
    return {static_cast<double>(widest), std::to_string(widest)};
  }
  const double widest = std::floor(std::nextafter(std::pow(10.0, cells), 0.0));
  char text[320];  // the widest double has 309 digits
  std::snprintf(text, sizeof text, "%.0f", widest);
  return {widest, text};
}

// The value of a field that shows an int.
int Whole(double value) { return static_cast<int>(value); }

std::vector<Field> Fields() {
  namespace dunze = games::dunze;
  namespace mulvex = games::mulvex;
  namespace plindrow = games::plindrow;
  namespace quelpad = games::quelpad;
  namespace tobrek = games::tobrek;
  namespace vashmor = games::vashmor;
  namespace veltrune = games::veltrune;
  return {
      {"Tobrek points", 3, 26, 7, 26, false, false,
       [](double v) { return tobrek::StatusItems(Panel(), v); }},
      {"Tobrek high score", 4, 26, 7, 23, false, false,
       [](double v) { return tobrek::StatusItems(Panel(v), 0); }},
      {"Tobrek games", 4, 50, 3, 3, false, false,
       [](double v) { return tobrek::StatusItems(Panel(0, Whole(v)), 0); },
       true},
      {"Tobrek markers", 19, 36, 0, 8, true, false,
       [](double v) { return tobrek::RollStatusItems(Whole(v), 7); }, true},
      {"Tobrek bonus total", 8, 42, 0, 5, true, false,
       [](double v) {
         return tobrek::BonusRollItems(v, "1 2 3 4 5 6 7 8 9", 7);
       }},
      {"Vashmor score", 8, 58, 8, 13, false, false,
       [](double v) { return vashmor::StatusItems(Panel(), v); }},
      {"Vashmor high score", 8, 72, 8, 9, false, false,
       [](double v) { return vashmor::StatusItems(Panel(v), 0); }},
      {"Vashmor games", 5, 58, 3, 3, false, false,
       [](double v) { return vashmor::StatusItems(Panel(0, Whole(v)), 0); },
       true},
      {"Quelpad extra rolls", 13, 73, 2, 8, false, false,
       [](double v) {
         return quelpad::StatusItems(Panel(), {.extra_rolls = Whole(v)});
       },
       true},
      {"Quelpad column bonus", 12, 73, 2, 8, false, false,
       [](double v) {
         return quelpad::StatusItems(Panel(), {.column_bonus_tally = Whole(v)});
       },
       true},
      {"Quelpad score", 9, 61, 5, 11, false, false,
       [](double v) {
         return quelpad::StatusItems(Panel(), {.game_score = v});
       }},
      {"Quelpad high score", 9, 73, 6, 8, false, false,
       [](double v) { return quelpad::StatusItems(Panel(v), {}); }},
      {"Quelpad games", 6, 58, 3, 3, false, false,
       [](double v) { return quelpad::StatusItems(Panel(0, Whole(v)), {}); },
       true},
      {"Plindrow score", 9, 60, 4, 11, false, false,
       [](double v) { return plindrow::GameScoreItems(v); }},
      {"Plindrow high score", 9, 72, 6, 9, false, false,
       [](double v) { return plindrow::StatusItems(Panel(v)); }},
      {"Plindrow games", 5, 57, 3, 3, false, false,
       [](double v) { return plindrow::StatusItems(Panel(0, Whole(v))); },
       true},
      {"Plindrow cards left", 12, 73, 2, 3, false, false,
       [](double v) { return plindrow::DeckLeftItems(Whole(v)); }, true},
      {"Mulvex high score", 13, 69, 7, 11, false, true,
       [](double v) { return mulvex::TotalItems(Panel(v)); }},
      {"Mulvex games", 5, 64, 3, 3, false, false,
       [](double v) { return mulvex::GameCounterItems(Panel(0, Whole(v))); },
       true},
      {"Mulvex cards left", 6, 39, 2, 2, false, false,
       [](double v) { return mulvex::DeckCountItems(Whole(v)); }, true},
      {"Mulvex computer's cards", 6, 29, 2, 2, false, false,
       [](double v) { return mulvex::ComputerCountItems(Whole(v)); }, true},
      {"Dunze player's points", 12, 63, 3, 11, false, false,
       [](double v) {
         return dunze::ScoreItems(Panel(), {.player_hand_points = Whole(v)});
       },
       true},
      {"Dunze computer's points", 12, 75, 3, 6, false, false,
       [](double v) {
         return dunze::ScoreItems(Panel(), {.computer_hand_points = Whole(v)});
       },
       true},
      {"Dunze high score", 8, 69, 5, 12, false, false,
       [](double v) { return dunze::ScoreItems(Panel(v), {}); }},
      {"Dunze games", 5, 62, 3, 3, false, false,
       [](double v) { return dunze::GameCounterItems(Panel(0, Whole(v))); },
       true},
      {"Veltrune score", 9, 59, 4, 11, false, false,
       [](double v) {
         veltrune::VeltruneState state;
         state.game_score = Whole(v);
         return veltrune::StepScoreItems(state);
       },
       true},
      {"Veltrune high score", 9, 71, 9, 10, false, false,
       [](double v) { return veltrune::StatusItems(Panel(v)); }},
      {"Veltrune games", 5, 57, 3, 3, false, false,
       [](double v) { return veltrune::StatusItems(Panel(0, Whole(v))); },
       true},
  };
}

// Draws each field with the widest number its room holds, then with 7: the
// room shows 7 as the layout places it and blanks, and the cell behind the
// room was never written.
TEST(NumberFieldsTest, AShorterNumberLeavesNoDigitOfALongerOne) {
  testing_support::ShellHarness harness;
  shell::Shell& shell = harness.NewShell();
  platform::Screen& screen = shell.screen();
  for (const Field& field : Fields()) {
    SCOPED_TRACE(field.name);
    screen.Clear();
    const int marker_col = field.col + field.room;
    if (marker_col <= platform::Screen::kCols) {
      shell::PrintTextAt(shell, field.row, marker_col, "#", 7, 0);
    }
    const Widest wide = WidestFor(field);
    shell::DrawItems(shell, field.items(wide.value));
    EXPECT_EQ(screen.TextAt(field.row, field.col, field.room),
              Expected(field, wide.text));
    shell::DrawItems(shell, field.items(7));
    EXPECT_EQ(screen.TextAt(field.row, field.col, field.room),
              Expected(field, "7"));
    if (marker_col <= platform::Screen::kCols) {
      EXPECT_EQ(screen.TextAt(field.row, marker_col, 1), "#");
    }
  }
}

}  // namespace
