/*
 * Finds the click region that holds a screen cell, and builds the click sets for the two row-24
 * Press [ENTER] prompts at fixed offsets from the prompt's start column.
 */
#include "shell/hot_spots.h"

namespace shell {

bool HotSpot::Contains(int row, int col) const {
  // Both edges count, so columns 7 to 11 cover five cells.
  return row >= top && row <= bottom && col >= left && col <= right;
}

const HotSpot* RegionAt(const HotSpotSet& set, int row, int col) {
  for (const HotSpot& spot : set) {
    if (spot.Contains(row, col)) return &spot;
  }
  return nullptr;
}

HotSpotSet EnterPromptSpots(int prompt_col) {
  return {{24, 24, prompt_col + 7, prompt_col + 11, HotSpot::Outcome::kResult,
           "\r"}};
}

HotSpotSet EnterOrEndSpots(int prompt_col) {
  HotSpotSet set = EnterPromptSpots(prompt_col);
  // The END word answers "E", so a click reads as the letter E.
  set.push_back({24, 24, prompt_col + 30, prompt_col + 33,
                 HotSpot::Outcome::kResult, "E"});
  return set;
}

}  // namespace shell
