// Shuffles of Dunze's deck for the tests: the draws that deal a chosen hand.
#ifndef GAMES_DUNZE_TEST_SHUFFLES_H_
#define GAMES_DUNZE_TEST_SHUFFLES_H_

#include <map>
#include <vector>

namespace games::dunze {

// The 182 draws of a shuffle whose first pass swaps the positions given
// (position 1-14 with another) and whose every other swap leaves the deck
// as it is. With no swaps the computer is dealt 1-10, the player 11-20 and
// 21 is turned up; the deck is drawn from 22 on.
inline std::vector<double> ShuffleDraws(const std::map<int, int>& first_pass) {
  std::vector<double> draws;
  for (int pass = 0; pass < 13; ++pass) {
    for (int i = 1; i <= 14; ++i) {
      int position = i;
      if (pass == 0 && first_pass.contains(i)) position = first_pass.at(i);
      draws.push_back((position - 0.5) / 60);
    }
  }
  return draws;
}

}  // namespace games::dunze

#endif  // GAMES_DUNZE_TEST_SHUFFLES_H_
