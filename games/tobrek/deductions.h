// The point deduction that a game without points costs the player: the
// table of deductions by the player's total, read from the configuration.
#ifndef GAMES_TOBREK_DEDUCTIONS_H_
#define GAMES_TOBREK_DEDUCTIONS_H_

#include <array>
#include <string>
#include <vector>

namespace games::tobrek {

// The deduction of each bracket of the player's total, bracket 1 first.
using DeductionTable = std::array<int, 11>;

inline constexpr DeductionTable kDefaultDeductions = {
    50, 100, 300, 1000, 2000, 3000, 5000, 7000, 9000, 10000, 15000};

// Configuration line that holds bracket 1; brackets 2 to 11 follow.
inline constexpr int kFirstDeductionLine = 14;

struct LoadedDeductions {
  DeductionTable table{};
  bool defaults_used = false;  // the configured values were invalid
};

// Reads the deductions from configuration lines 14 to 24 (`config_lines`
// holds every line read, line 1 first; a missing line counts 0). Each is the
// line's numeric value, held within the 16-bit range. The values must not
// fall from one bracket to the next; when they do, the defaults are used.
LoadedDeductions ReadPointDeductions(
    const std::vector<std::string>& config_lines);

// The deduction for a game without points with this player total: 0 up to
// 100, then one bracket each for 101-499, 500-999, 1000-4999, 5000-9999,
// steps of 10000 up to 69999, and 70000 and above.
int DeductionFor(const DeductionTable& table, double player_total);

}  // namespace games::tobrek

#endif  // GAMES_TOBREK_DEDUCTIONS_H_
