// Whole numbers drawn from the programs' one random source: every game and
// the extra-points games take their values from 1 to n through here.
#ifndef SHELL_RANDOM_DRAW_H_
#define SHELL_RANDOM_DRAW_H_

#include "platform/random.h"

namespace shell {

// Returns the value from 1 to n that a draw from [0, 1) stands for: 1 plus
// the integer part of n times the draw. A draw the source should never give
// is held inside the range: 1.0 or more (which would give n + 1) counts as
// n, one below 0 or not a number as 1. `n` is at least 1.
int ValueOfDraw(double draw, int n);

// Takes the next draw from `random` and returns its value from 1 to n.
int RandomInRange(platform::Random& random, int n);

}  // namespace shell

#endif  // SHELL_RANDOM_DRAW_H_
