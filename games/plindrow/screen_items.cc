#include "games/plindrow/screen_items.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "games/plindrow/rules.h"
#include "shell/score_table.h"
#include "shell/standings.h"

namespace games::plindrow {
namespace {

using shell::Highlight;

constexpr int kYellow = 14;
constexpr int kLightBlue = 9;
constexpr int kLightCyan = 11;
constexpr int kLabel = 12;
constexpr int kWhite = 15;

// The double-line frame of the deck picture, 7 wide and 4 high.
constexpr std::string_view kDeckTop = "\xC9\xCD\xCD\xCD\xCD\xCD\xBB";
constexpr std::string_view kDeckSide = "\xBA     \xBA";
constexpr std::string_view kDeckBottom = "\xC8\xCD\xCD\xCD\xCD\xCD\xBC";

std::string Trimmed(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return std::string(
      text.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

shell::ScreenItem Button(int row, std::string text, int letter_offset,
                         std::string answer) {
  return {.row = row,
          .col = 59,
          .text = std::move(text),
          .fg = kLightBlue,
          .highlight = Highlight{1, 12, kLightCyan},
          .second_highlight = Highlight{letter_offset, 1, kYellow},
          .click = shell::ResultClick(std::move(answer), 0, 13)};
}

}  // namespace

std::vector<shell::ScreenItem> ColumnLabelItems() {
  std::vector<shell::ScreenItem> items;
  for (int row : {2, 23}) {
    for (int column = 1; column <= kColumnCount; ++column) {
      const std::string digit(1, static_cast<char>('0' + column));
      items.push_back({.row = row,
                       .col = 2 + 8 * (column - 1),
                       .text = "[ " + digit + " ]",
                       .fg = kYellow,
                       .highlight = Highlight{0, 1, kLightBlue},
                       .second_highlight = Highlight{4, 1, kLightBlue},
                       .click = shell::Click{
                           .outcome = shell::HotSpot::Outcome::kEchoedResult,
                           .answer = digit,
                           .offset = 1,
                           .width = 3}});
    }
  }
  return items;
}

std::vector<shell::ScreenItem> PanelItems(const shell::Shell& shell,
                                          double score_to_beat) {
  std::vector<shell::ScreenItem> items = {
      {1, 58, " PLINDROW Solitaire ", 1, 7},
      {3, 74, "Score", kLabel, 0},
      {4, 60, "Game         To Beat", kLabel, 0},
  };
  if (shell.competition_flag != 0) {
    items.push_back({5, 60, " of", kLightCyan, 0});
    items.push_back(
        {5, 74,
         shell::FormatNumberField(static_cast<int64_t>(score_to_beat), 5),
         kWhite, 0});
    items.push_back(
        {5, 63, " " + shell::SetScreenTextNumber(shell.state.play_limit, 0),
         kWhite, 0});
  } else {
    items.push_back({5, 58, "Unlimited", kLightCyan, 0});
    items.push_back({5, 75, "N/A", kLightCyan, 0});
  }
  const std::vector<shell::ScreenItem> fixed = {
      {8, 58, "Curr Score    Hi-Score", kLabel, 0},
      {11, 70, std::string(kDeckTop), kLightBlue, 0},
      {12, 70, std::string(kDeckSide), kLightBlue, 0},
      {13, 70, std::string(kDeckSide), kLightBlue, 0},
      {14, 70, std::string(kDeckBottom), kLightBlue, 0},
      {15, 59, "Discard", kLabel, 0},
      {15, 72, "Deck", kLabel, 0},
      {13, 72, "Left", kWhite, 0},
      {.row = 25,
       .col = shell::kCentred,
       .text = "Now Playing: " + Trimmed(shell.current_player),
       .fg = kWhite,
       .highlight = Highlight{0, 11, kLightCyan}},
  };
  items.insert(items.end(), fixed.begin(), fixed.end());
  return items;
}

std::vector<shell::ScreenItem> TurnButtonItems() {
  return {Button(17, "[ Draw Card  ]", 2, "D"),
          Button(18, "[   Scores   ]", 4, "S"),
          Button(19, "[    Quit    ]", 5, "Q"),
          Button(20, "[    Help    ]", 5, "H")};
}

shell::HotSpotSet GameBoardSpots() {
  shell::HotSpotSet set = shell::SpotsOf(TurnButtonItems());
  const shell::HotSpotSet labels = shell::SpotsOf(ColumnLabelItems());
  set.insert(set.end(), labels.begin(), labels.end());
  return set;
}

}  // namespace games::plindrow
