// Numbered sets of click regions that the input routine tests in order.
#ifndef SHELL_HOT_SPOTS_H_
#define SHELL_HOT_SPOTS_H_

#include <map>
#include <string>
#include <vector>

namespace shell {

// Hot-spot set numbers.
inline constexpr int kTitleMenuSet = 1;
inline constexpr int kGameBoardSet = 2;
inline constexpr int kEnterPromptSet = 3;
inline constexpr int kEnterOrEndSet = 4;
inline constexpr int kSuitChoiceSet = 9;
inline constexpr int kExtraBoxSet = 10;
inline constexpr int kBonusRoundSet = 14;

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
  // The columns count from the column that centres the prompt text last
  // printed (the two "Press [ENTER]" prompts).
  bool from_prompt_centre = false;

  // Returns whether the region holds the cell; prompt_centre is the column
  // the prompt starts at.
  bool Contains(int row, int col, int prompt_centre) const;
};

using HotSpotSet = std::vector<HotSpot>;

// The sets a program knows, by number; a number without a set makes every
// click a miss.
class HotSpotSets {
 public:
  void Register(int number, HotSpotSet set) { sets_[number] = std::move(set); }
  const HotSpotSet* Find(int number) const;

 private:
  std::map<int, HotSpotSet> sets_;
};

HotSpotSet TitleMenuSpots();
HotSpotSet EnterPromptSpots();
HotSpotSet EnterOrEndSpots();
HotSpotSet ExtraBoxSpots();

// Registers the sets every program shares: 1, 3, 4 and, where the program has
// the box game, 10.
void RegisterSharedHotSpotSets(HotSpotSets& sets, bool with_extra_boxes);

}  // namespace shell

#endif  // SHELL_HOT_SPOTS_H_
