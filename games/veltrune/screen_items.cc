/*
 * Builds the word game's play-screen items: the title, the panel labels and numbers, the three
 * option buttons, the letter values, the step scores and the prompt. Each function returns new
 * shell::ScreenItem values in a fixed palette and reads only the PanelView or VeltruneState it is
 * given, so nothing is kept between calls. PlayScreenItems ends with ButtonItems, and
 * GameBoardSpots takes its hot spots from ButtonItems too, so the buttons drawn and the buttons
 * clicked have one definition.
 */
#include "games/veltrune/screen_items.h"

#include <cmath>
#include <string>

#include "platform/colours.h"
#include "shell/records.h"
#include "shell/score_table.h"

namespace games::veltrune {
namespace {

using shell::Highlight;
using shell::ResultClick;

namespace colour = platform::colour;

constexpr int kLabel = colour::kLightRed;
constexpr int kFrame = colour::kLightBlue;
constexpr int kValue = colour::kWhite;
constexpr int kService = colour::kLightCyan;
constexpr int kHot = colour::kYellow;
constexpr int kBlack = colour::kBlack;

// A button of the options panel: the inside of its brackets is recoloured,
// its letter stands out, and a click between the brackets answers the letter.
shell::ScreenItem Button(int row, std::string text, int letter_offset) {
  // The letter is copied before text is moved into the item, because text's contents are not
  // reliable after the move. For example, Button(13, "[    Scores   ]", 5) takes 'S', so its click
  // answers "S".
  const std::string letter(1, text[letter_offset]);
  return {.row = row,
          .col = 61,
          .text = std::move(text),
          .fg = kFrame,
          .highlight = Highlight{1, 10, kService},
          .second_highlight = Highlight{letter_offset, 1, kHot},
          .click = ResultClick(letter, 1, 13)};
}

// A letter's value, "A=77", with its digits standing out.
shell::ScreenItem LetterValueItem(int row, int col, char letter, int value) {
  // Offset 2 skips the letter and '='. For "A=77" the two highlighted characters are exactly "77".
  return {.row = row,
          .col = col,
          .text = std::string(1, letter) + "=" + std::to_string(value),
          .fg = kService,
          .highlight = Highlight{2, 2, kHot}};
}

}  // namespace

std::vector<shell::ScreenItem> PlayScreenItems(const shell::PanelView& panel) {
  std::vector<shell::ScreenItem> items = {
      {1, shell::kCentred, " W O R D    V E L T R U N E ", kValue,
       colour::kRed},
      {4, 60, "Game    Score To Beat", kLabel, kBlack},
  };
  // Only in competition mode does the games panel show a limit and a score to beat. Otherwise it
  // shows fixed text in their place.
  if (panel.competing) {
    items.push_back({5, 60, " of", kService, kBlack});
    // std::trunc drops any fraction of score_to_beat before it is shown.
    items.push_back(shell::NumberItem(5, 74, std::trunc(panel.score_to_beat), 5,
                                      7, kValue, kBlack));
    shell::ScreenItem limit =
        shell::NumberItem(5, 63, panel.play_limit, 0, 10, kValue, kBlack);
    // Of the panel's numbers, only the play limit gets a sign column.
    limit.number->sign_column = true;
    items.push_back(limit);
  } else {
    items.push_back({5, 57, "Unlimited", kValue, kBlack});
    items.push_back({5, 75, "N/A", kValue, kBlack});
  }
  const std::vector<shell::ScreenItem> fixed = {
      {8, 57, "Game Score    High Score", kLabel, kBlack},
      {11, 65, "Options", kLabel, kBlack},
      {12, 61, "---------------", kFrame, kBlack},
  };
  // Order matters here: the fixed labels follow the games panel, and the buttons come last.
  items.insert(items.end(), fixed.begin(), fixed.end());
  const std::vector<shell::ScreenItem> buttons = ButtonItems();
  items.insert(items.end(), buttons.begin(), buttons.end());
  return items;
}

std::vector<shell::ScreenItem> StatusItems(const shell::PanelView& panel) {
  std::vector<shell::ScreenItem> items;
  if (panel.competing) {
    items.push_back(
        shell::NumberItem(5, 57, panel.games_counter, 3, 3, kValue, kBlack));
  }
  // To the screen's edge.
  items.push_back(
      shell::NumberItem(9, 71, panel.player_total, 9, 10, kValue, kBlack));
  return items;
}

std::vector<shell::ScreenItem> ButtonItems() {
  return {Button(13, "[    Scores   ]", 5), Button(14, "[     Help    ]", 6),
          Button(15, "[     Quit    ]", 6)};
}

std::vector<shell::ScreenItem> LetterValueItems(const shell::PanelView& panel,
                                                const VeltruneState& state) {
  std::vector<shell::ScreenItem> items = {
      {3, 41, "LETTER VALUES", kHot, kBlack}};
  // Letters 1 to 13 fill rows 5 to 17 at column 40. From letter 14 on, row i - 9 starts again at 5
  // in column 50, so N stands beside A.
  for (int i = 1; i <= kLetterCount; ++i) {
    const char letter = static_cast<char>('A' + i - 1);
    const int value = state.letter_values[i - 1];
    items.push_back(i <= 13 ? LetterValueItem(4 + i, 40, letter, value)
                            : LetterValueItem(i - 9, 50, letter, value));
  }
  // The highlight covers the 11 characters of "Now Playing".
  items.push_back(
      {.row = 25,
       .col = shell::kCentred,
       .text = "Now Playing: " + shell::TrimRight(panel.player_name),
       .fg = kValue,
       .highlight = Highlight{0, 11, kService}});
  return items;
}

std::vector<shell::ScreenItem> StepScoreItems(const VeltruneState& state) {
  std::vector<shell::ScreenItem> items;
  for (int step = 1; step <= kStepCount; ++step) {
    // Each step's score shares its letters' row. For example, step 2 gives row 5 and column 13.
    items.push_back(
        {.row = StepRow(step),
         .col = 5 * step + 3,
         .text = "(" +
                 shell::SetScreenTextNumber(state.step_scores[step - 1], 3) +
                 ")",
         .fg = kFrame,
         .highlight = Highlight{1, 3, kHot}});
  }
  // To a blank before the total.
  items.push_back(
      shell::NumberItem(9, 59, state.game_score, 4, 11, kValue, kBlack));
  return items;
}

shell::ScreenItem PromptItem() {
  return {.row = 17,
          .col = 57,
          .text = "Option or WORD: ",
          .fg = kService,
          .highlight = Highlight{7, 2, kValue}};
}

// These spots come from the same items that PlayScreenItems draws, so a click matches the button
// shown.
shell::HotSpotSet GameBoardSpots() { return shell::SpotsOf(ButtonItems()); }

}  // namespace games::veltrune
