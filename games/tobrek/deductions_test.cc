#include "games/tobrek/deductions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace games::tobrek {
namespace {

// Configuration lines 1 to 13 followed by `deduction_lines` from line 14.
std::vector<std::string> ConfigWith(
    const std::vector<std::string>& deduction_lines) {
  // Thirteen placeholder lines put the first deduction line at index 13.
  std::vector<std::string> lines(13, "x");
  lines.insert(lines.end(), deduction_lines.begin(), deduction_lines.end());
  return lines;
}

TEST(TobrekDeductionsTest, BracketsFollowThePlayerTotal) {
  // Each entry equals its bracket number, so the result names the bracket chosen.
  const DeductionTable configured = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  struct Case {
    double total;
    int bracket;  // 0: nothing deducted
  };
  // Most pairs sit on a bracket's two edges; 100.5 and 499.5 check fractional totals inside
  // bracket 1.
  const std::vector<Case> cases = {
      {0, 0},      {100, 0},   {101, 1},   {499, 1},   {500, 2},    {999, 2},
      {1000, 3},   {4999, 3},  {5000, 4},  {9999, 4},  {10000, 5},  {19999, 5},
      {20000, 6},  {30000, 7}, {40000, 8}, {50000, 9}, {60000, 10}, {69999, 10},
      {70000, 11}, {1e9, 11},  {499.5, 1}, {100.5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(DeductionFor(configured, c.total), c.bracket);
    // With the defaults, bracket b costs the entry at index b - 1; for example, 4999 lies in
    // bracket 3 and costs 300.
    EXPECT_EQ(DeductionFor(kDefaultDeductions, c.total),
              c.bracket == 0 ? 0 : kDefaultDeductions[c.bracket - 1]);
  }
  EXPECT_EQ(DeductionFor(kDefaultDeductions, 101), 50);
  EXPECT_EQ(DeductionFor(kDefaultDeductions, 4999), 300);
  EXPECT_EQ(DeductionFor(kDefaultDeductions, 5000), 1000);
  EXPECT_EQ(DeductionFor(kDefaultDeductions, 70000), 15000);
}

TEST(TobrekDeductionsTest, ReadsLinesFourteenToTwentyFour) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    DeductionTable table;
    bool defaults_used;
  };
  // Here 20.5 reads as 20 and 21.5 as 22. With no lines, all entries are 0 and nothing falls. When
  // only three lines are given, the 0 after 300 falls. When 99999 and 40000 are both clamped to
  // 32767, the order no longer falls, so the defaults are not used.
  const std::vector<Case> cases = {
      {"equal neighbours",
       ConfigWith({"50", "100", "100", "200", "300", "400", "500", "600", "700",
                   "800", "900", "line 25 is not read"}),
       {50, 100, 100, 200, 300, 400, 500, 600, 700, 800, 900},
       false},
      {"no deduction lines", ConfigWith({}), {}, false},
      {"numbers with text and fractions",
       ConfigWith({" 10 points", "20.5", "21.5", "30", "30", "30", "30", "30",
                   "30", "30", "30"}),
       {10, 20, 22, 30, 30, 30, 30, 30, 30, 30, 30},
       false},
      {"held at the 16-bit bounds",
       ConfigWith(
           {"-40000", "0", "0", "0", "0", "0", "0", "0", "0", "0", "99999"}),
       {-32768, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32767},
       false},
      {"line 15 below line 14",
       ConfigWith({"100", "50", "300", "1000", "2000", "3000", "5000", "7000",
                   "9000", "10000", "15000"}),
       kDefaultDeductions, true},
      {"missing lines count 0", ConfigWith({"50", "100", "300"}),
       kDefaultDeductions, true},
      {"a bound does not mend the order",
       ConfigWith(
           {"0", "0", "0", "0", "0", "0", "0", "0", "0", "99999", "40000"}),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 32767, 32767},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LoadedDeductions loaded = ReadPointDeductions(c.lines);
    EXPECT_EQ(loaded.table, c.table);
    EXPECT_EQ(loaded.defaults_used, c.defaults_used);
  }
}

}  // namespace
}  // namespace games::tobrek
