// Draws for the tests: a game whose hidden number is chosen and whose shuffle
// keeps the prize table's order, so A and B hold CRUISE, C and D TV, E and F
// MODEM, G and H HOUSE, I and J RING, K and L JEWELS, M and N CAR, O and P
// FAX, Q and R PHONE, S and T VCR, U and V WATCH, W and X SHOES and Y the
// wild card.
#ifndef GAMES_VASHMOR_TEST_DRAWS_H_
#define GAMES_VASHMOR_TEST_DRAWS_H_

#include <vector>

#include "games/vashmor/board.h"
#include "tests/support/screen_checks.h"

namespace games::vashmor {

// One draw for the number, then 25 that exchange each box with itself.
inline std::vector<double> OrderedGameDraws(int number) {
  std::vector<double> draws = {testing_support::DrawFor(number, 99999)};
  draws.insert(draws.end(), kBoxCount, 0.9999);
  return draws;
}

}  // namespace games::vashmor

#endif  // GAMES_VASHMOR_TEST_DRAWS_H_
