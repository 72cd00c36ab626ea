/*
 * Checks that a draw from 0 up to 1 becomes a whole number from 1 to n, and that each
 * RandomInRange call uses exactly one scripted draw.
 */
#include "shell/random_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace shell {
namespace {

TEST(RandomDrawTest, ValueOfADrawStaysFromOneToN) {
  struct Case {
    double draw;
    int n;
    int value;
  };
  const double below_one = std::nextafter(1.0, 0.0);
  // The expected values fit floor(draw * n) + 1: 0.5 of 16 gives 8 + 1 = 9, and the largest double
  // below 1 still gives n, even for n = 99999.
  const Case cases[] = {
      {0.0, 6, 1},
      {0.5, 6, 4},
      {5.5 / 6, 6, 6},
      {0.5, 16, 9},
      {below_one, 6, 6},
      {below_one, 99999, 99999},
      // What a faulty source might give is held inside the range.
      {1.0, 6, 6},
      {1.0, 60, 60},
      {7.5, 1000, 1000},
      {std::numeric_limits<double>::infinity(), 3, 3},
      {-0.25, 6, 1},
      {std::numeric_limits<double>::quiet_NaN(), 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.draw << " of " << c.n);
    EXPECT_EQ(ValueOfDraw(c.draw, c.n), c.value);
  }
}

TEST(RandomDrawTest, RandomInRangeTakesOneDrawEach) {
  platform::ScriptedRandom random({0.0, 0.999, 1.0, 0.25});
  const std::vector<int> values = {
      RandomInRange(random, 52), RandomInRange(random, 52),
      RandomInRange(random, 52), RandomInRange(random, 52)};
  // 0.999 of 52 is 51.9, so 52; 0.25 of 52 is 13, so 14; the scripted 1.0 is held to 52.
  EXPECT_EQ(values, (std::vector<int>{1, 52, 52, 14}));
  EXPECT_EQ(random.remaining(), 0u);
}

}  // namespace
}  // namespace shell
