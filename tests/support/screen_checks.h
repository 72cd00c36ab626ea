// Checks of what a screen shows: a run of text in its colours, a whole screen
// against its golden picture, and what a click on every cell of a hot-spot
// set gives. Also the draws that make the random source give a chosen value.
#ifndef TESTS_SUPPORT_SCREEN_CHECKS_H_
#define TESTS_SUPPORT_SCREEN_CHECKS_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen.h"
#include "shell/hot_spots.h"

namespace testing_support {

// The draw r that makes 1 + floor(n * r) come out as `value`.
double DrawFor(int value, int n);
// The draw that rolls a die showing `face`.
inline double Die(int face) { return DrawFor(face, 6); }

// Whether `text` stands at (row, col), every cell in (fg, bg).
::testing::AssertionResult TextIs(const platform::Screen& screen, int row,
                                  int col, const std::string& text, int fg,
                                  int bg);

// A run of text expected at a place in one colour pair.
struct Shown {
  int row;
  int col;
  std::string text;
  int fg;
  int bg;
};

void ExpectShown(const platform::Screen& screen, const Shown& shown);
void ExpectAllShown(const platform::Screen& screen,
                    const std::vector<Shown>& expected);

// Returns a picture of what a click on each cell gives: '.' where no region
// lies, else the key a region types or the first character of its answer
// (a blank as '_', Backspace as '<', a carriage return as '~', any other
// control character as '^').
std::string ClickMap(const shell::HotSpotSet& spots);

// Compares a whole screen (its text, both colours of every cell, the cursor)
// and, where a set is given, its click map with the golden picture kept in
// `golden`, a path from the source tree's root. Run the tests with
// GOLDEN_UPDATE=1 to write the pictures anew (on purpose only, then review
// the change).
::testing::AssertionResult MatchesGolden(
    const platform::Screen& screen, const std::string& golden,
    const shell::HotSpotSet* clicks = nullptr);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_SCREEN_CHECKS_H_
