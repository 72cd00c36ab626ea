/*
 * Turns configuration lines into the eleven-entry deduction table, and maps a player's total to
 * one of its entries.
 */
#include "games/tobrek/deductions.h"

#include <iterator>

#include "shell/startup.h"

namespace games::tobrek {

LoadedDeductions ReadPointDeductions(
    const std::vector<std::string>& config_lines) {
  LoadedDeductions loaded;
  for (size_t k = 0; k < loaded.table.size(); ++k) {
    const size_t index = kFirstDeductionLine - 1 + k;
    loaded.table[k] = index < config_lines.size()
                          ? shell::NumericValue(config_lines[index])
                          : 0;
  }
  // Equal neighbours pass; only a strict fall swaps in the defaults.
  for (size_t k = 1; k < loaded.table.size(); ++k) {
    if (loaded.table[k] < loaded.table[k - 1]) {
      return {kDefaultDeductions, true};
    }
  }
  return loaded;
}

int DeductionFor(const DeductionTable& table, double player_total) {
  const double p = player_total;
  if (p <= 100) return 0;
  // Each bracket's bounds, both excluded, tested in order; the first that
  // holds applies.
  struct Bracket {
    double above;
    double below;
  };
  static constexpr Bracket kBrackets[] = {
      {100, 500},     {499, 1000},    {999, 5000},    {4999, 10000},
      {9999, 20000},  {19999, 30000}, {29999, 40000}, {39999, 50000},
      {49999, 60000}, {59999, 70000}};
  for (size_t k = 0; k < std::size(kBrackets); ++k) {
    // The bounds overlap, so 499.5 lands in the first bracket, which is tested first.
    if (p > kBrackets[k].above && p < kBrackets[k].below) return table[k];
  }
  // Totals of 70000 and above.
  return table[10];
}

}  // namespace games::tobrek
