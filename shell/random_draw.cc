/*
 * Turns each draw into 1 to n: with n = 6, 0.5 gives 1 + 3 = 4.
 */
#include "shell/random_draw.h"

#include <cmath>

namespace shell {

int ValueOfDraw(double draw, int n) {
  if (!(draw > 0)) return 1;
  const double value = 1 + std::floor(n * draw);
  return value < n ? static_cast<int>(value) : n;
}

int RandomInRange(platform::Random& random, int n) {
  return ValueOfDraw(random.Next(), n);
}

}  // namespace shell
