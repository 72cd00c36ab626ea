#include "shell/hot_spots.h"

namespace shell {

bool HotSpot::Contains(int row, int col, int prompt_centre) const {
  const int offset = from_prompt_centre ? prompt_centre : 0;
  return row >= top && row <= bottom && col >= left + offset &&
         col <= right + offset;
}

const HotSpotSet* HotSpotSets::Find(int number) const {
  auto it = sets_.find(number);
  return it == sets_.end() ? nullptr : &it->second;
}

HotSpotSet TitleMenuSpots() {
  using O = HotSpot::Outcome;
  return {{7, 9, 3, 22, O::kResult, "ENTER"},
          {10, 12, 3, 22, O::kResult, "SCORES"},
          {13, 15, 3, 22, O::kResult, "HELP"},
          {19, 21, 3, 22, O::kResult, "EXIT"}};
}

HotSpotSet EnterPromptSpots() {
  return {{24, 24, 7, 11, HotSpot::Outcome::kResult, "\r", true}};
}

HotSpotSet EnterOrEndSpots() {
  return {{24, 24, 7, 11, HotSpot::Outcome::kResult, "\r", true},
          {24, 24, 30, 33, HotSpot::Outcome::kResult, "E", true}};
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

void RegisterSharedHotSpotSets(HotSpotSets& sets, bool with_extra_boxes) {
  sets.Register(kTitleMenuSet, TitleMenuSpots());
  sets.Register(kEnterPromptSet, EnterPromptSpots());
  sets.Register(kEnterOrEndSet, EnterOrEndSpots());
  if (with_extra_boxes) sets.Register(kExtraBoxSet, ExtraBoxSpots());
}

}  // namespace shell
