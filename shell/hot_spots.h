// Sets of click regions that the input routine tests in order. A screen
// builds its sets from its item tables (shell/screen_items.h).
#ifndef SHELL_HOT_SPOTS_H_
#define SHELL_HOT_SPOTS_H_

#include <string>
#include <vector>

namespace shell {

struct HotSpot {
  enum class Outcome {
    kResult,        // the text is the answer, returned at once
    kEchoedResult,  // the text is the answer, echoed first
    kKey,           // text[0] is handled as if typed
  };
  int top;
  int bottom;
  int left;
  int right;
  Outcome outcome;
  std::string text;

  // Returns whether the region holds the cell.
  bool Contains(int row, int col) const;
};

using HotSpotSet = std::vector<HotSpot>;

// Returns the first region of the set under the cell, or nullptr.
const HotSpot* RegionAt(const HotSpotSet& set, int row, int col);

// The two "Press [ENTER]" prompts' sets; their words stand at fixed offsets
// from the column the centred prompt starts at.
HotSpotSet EnterPromptSpots(int prompt_col);
HotSpotSet EnterOrEndSpots(int prompt_col);

}  // namespace shell

#endif  // SHELL_HOT_SPOTS_H_
