#include "shell/hot_spots.h"

namespace shell {

bool HotSpot::Contains(int row, int col) const {
  return row >= top && row <= bottom && col >= left && col <= right;
}

const HotSpot* RegionAt(const HotSpotSet& set, int row, int col) {
  for (const HotSpot& spot : set) {
    if (spot.Contains(row, col)) return &spot;
  }
  return nullptr;
}

HotSpotSet TitleMenuSpots() {
  using O = HotSpot::Outcome;
  return {{7, 9, 3, 22, O::kResult, "ENTER"},
          {10, 12, 3, 22, O::kResult, "SCORES"},
          {13, 15, 3, 22, O::kResult, "HELP"},
          {19, 21, 3, 22, O::kResult, "EXIT"}};
}

HotSpotSet EnterPromptSpots(int prompt_col) {
  return {{24, 24, prompt_col + 7, prompt_col + 11, HotSpot::Outcome::kResult,
           "\r"}};
}

HotSpotSet EnterOrEndSpots(int prompt_col) {
  HotSpotSet set = EnterPromptSpots(prompt_col);
  set.push_back({24, 24, prompt_col + 30, prompt_col + 33,
                 HotSpot::Outcome::kResult, "E"});
  return set;
}

HotSpotSet ExtraBoxSpots() {
  HotSpotSet set;
  const int lefts[] = {9, 26, 43, 59};
  const int rights[] = {21, 38, 55, 71};
  for (int band = 0; band < 2; ++band) {
    const int top = band == 0 ? 6 : 13;
    for (int box = 0; box < 4; ++box) {
      set.push_back({top, top + 5, lefts[box], rights[box],
                     HotSpot::Outcome::kEchoedResult,
                     std::string(1, static_cast<char>('1' + band * 4 + box))});
    }
  }
  set.push_back({21, 21, 49, 52, HotSpot::Outcome::kResult, "S"});
  return set;
}

}  // namespace shell
