/*
 * Builds every item of the Mulvex play screen (labels, counts, card pictures, prompts and buttons)
 * as plain data, each with its row, column, colours, highlights and optional click. The drawing
 * code and the input code both take these same lists, so the hot spots in GameBoardSpots and
 * SuitChoiceSpots always sit on the cells that were drawn. Layout constants come from the header's
 * panel and prompt rows.
 */
#include "games/mulvex/screen_items.h"

#include <cmath>

#include "games/mulvex/card_images.h"
#include "games/mulvex/rules.h"
#include "platform/colours.h"
#include "platform/event.h"

namespace games::mulvex {
namespace {

using shell::Highlight;
using shell::ResultClick;
namespace colour = platform::colour;

constexpr int kLabel = colour::kLightRed;
constexpr int kValue = colour::kWhite;
constexpr int kBoardLabel = colour::kLightGreen;
constexpr int kPromptFg = colour::kLightCyan;
constexpr int kHot = colour::kYellow;
constexpr int kBracket = colour::kLightBlue;
constexpr int kCardWidth = 5;
constexpr int kPlaceStep = 7;
constexpr int kPlacesPerRow = 8;
// The cells the player's total clears, and those it owns up to the panel's
// border: a shorter total leaves none of a longer one behind.
constexpr int kTotalWidth = 7;
// With kPanelRight at 80 this is 11 cells from column 69.
constexpr int kTotalRoom = kPanelRight - 69;

// A service button inside the panel: its inside in light cyan with the hot
// letter in yellow; a click on its inside answers the letter.
shell::ScreenItem OptionButton(int row, std::string text, int letter_offset,
                               char letter) {
  // Each button text is 16 cells wide from column 61, so the 14-cell highlight and click cover
  // just what lies between the brackets. In "[     Help     ]" the H is at offset 6, and in "[
  // Scores    ]" the S is at offset 5.
  return {.row = row,
          .col = 61,
          .text = std::move(text),
          .fg = kLabel,
          .highlight = Highlight{1, 14, kPromptFg},
          .second_highlight = Highlight{letter_offset, 1, kHot},
          .click = ResultClick(std::string(1, letter), 1, 14)};
}

// One answer of the suit question, its brackets in blue and `hot` cells of
// its word in yellow; a click on the word answers `answer`.
shell::ScreenItem SuitButton(int col, const std::string& word, int hot,
                             std::string answer) {
  const int width = static_cast<int>(word.size());
  // The buttons are drawn over the plain question text from SuitPromptItems at the same cells, so
  // they only add colour and a click. The first highlight skips the opening bracket, and `hot`
  // counts cells from the word's first letter.
  return {.row = kPromptRow,
          .col = col,
          .text = "[" + word + "]",
          .fg = kBracket,
          .highlight = Highlight{1, width, kPromptFg},
          .second_highlight = Highlight{1, hot, kHot},
          .click = ResultClick(std::move(answer), 1, width)};
}

}  // namespace

CardPlace HandPlace(int slot) {
  // Slots are 1-based. For example, slot 8 gives index 7, row 10 and column 50, so the five-cell
  // picture ends at column 54, inside the 55-wide hand area. Slot 9 gives index 8, row 16 and
  // column 1.
  const int index = slot - 1;
  return {index < kPlacesPerRow ? 10 : 16,
          (index % kPlacesPerRow) * kPlaceStep + 1};
}

std::vector<shell::ScreenItem> CardItems(CardPlace place, std::string_view card,
                                         std::string_view click) {
  const CardImage face = CardFace(card);
  std::vector<shell::ScreenItem> items;
  for (int row = 0; row < kCardImageRows; ++row) {
    items.push_back(
        {place.row + row, place.col, face.rows[row], face.fg, face.bg});
  }
  // An empty `click` leaves the picture without a hot spot. Otherwise one click on the first row's
  // item spans kCardWidth columns and kCardImageRows rows, so it covers the whole picture.
  if (!click.empty()) {
    items.front().click =
        shell::Click{shell::HotSpot::Outcome::kEchoedResult, std::string(click),
                     0, kCardWidth, kCardImageRows};
  }
  return items;
}

std::vector<shell::ScreenItem> BoardLabelItems(
    const shell::ProgramParams& params, const shell::PanelView& panel) {
  // A blank is added on each side so the blue background extends one cell past the title.
  const std::string title = " " + std::string(params.spaced_title) + " ";
  // The computer's count, drawn later at column 29, falls between the '>' at column 27 and the '<'
  // at column 32.
  return {
      {1, shell::kCentred, title, colour::kWhite, colour::kBlue},
      {6, 1, "DISCARD PILE \xAF\xAF\xAF", colour::kLightCyan, 0},
      {6, 43, "\xAE\xAE\xAE CARD DECK", colour::kLightCyan, 0},
      {4, 23, "Computer  Has", kBoardLabel, 0},
      {6, 27, ">    <", kBoardLabel, 0},
      {8, 23, "Cards In Hand", kBoardLabel, 0},
      // The rule's last character meets the panel's left border.
      {9, 1, std::string(56, '\xCD') + '\xB9', colour::kLightBlue, 0},
      {.row = 25,
       .col = shell::kCentred,
       .text = "Player: " + panel.player_name,
       .fg = colour::kWhite,
       .highlight = Highlight{0, 7, colour::kLightCyan}},
  };
}

std::vector<shell::ScreenItem> PanelLabelItems(const shell::PanelView& panel) {
  std::vector<shell::ScreenItem> items = {{4, 67, "Game", kLabel, 0}};
  if (panel.competing) {
    items.push_back({5, 68, "of", kLabel, 0});
    items.push_back({5, 71, panel.play_allowance_text, kValue, 0});
  } else {
    // Outside competition mode, "Unlimited" takes the cells where GameCounterItems would otherwise
    // draw the counter.
    items.push_back({5, 64, "Unlimited", kValue, 0});
  }
  items.push_back({8, 62, "Score To Beat", kLabel, 0});
  // The standings' highest score in competition mode, else "N/A".
  items.push_back(
      panel.competing
          ? shell::NumberItem(9, 67, std::trunc(panel.score_to_beat), 5,
                              kPanelRight - 67, kValue, colour::kBlack)
          : shell::ScreenItem{9, 67, "N/A", kValue, 0});
  items.push_back({12, 64, "High Score", kLabel, 0});
  return items;
}

std::vector<shell::ScreenItem> DeckCountItems(int cards_left) {
  return {shell::NumberItem(6, 39, cards_left, 2, 2, colour::kYellow,
                            colour::kBlack)};
}

std::vector<shell::ScreenItem> ComputerCountItems(int count) {
  return {shell::NumberItem(6, 29, count, 2, 2, kValue, colour::kBlack)};
}

std::vector<shell::ScreenItem> GameCounterItems(const shell::PanelView& panel) {
  if (!panel.competing) return {};
  return {shell::NumberItem(5, 64, panel.games_counter, 3, 3, kValue,
                            colour::kBlack)};
}

std::vector<shell::ScreenItem> TotalItems(const shell::PanelView& panel) {
  shell::ScreenItem total =
      shell::NumberItem(13, 69, panel.player_total, kTotalWidth, kTotalRoom,
                        kValue, colour::kBlack);
  // Left alignment keeps the total starting at column 69 whatever its length.
  total.number->align = shell::NumberField::Align::kLeft;
  return {total};
}

std::vector<shell::ScreenItem> OptionItems() {
  return {
      {.row = 16,
       .col = 61,
       .text = "\xDA----OPTIONS---\xBF",
       .fg = kLabel,
       .highlight = Highlight{5, 7, kHot}},
      OptionButton(18, "[     Help     ]", 6, 'H'),
      OptionButton(20, "[    Scores    ]", 5, 'S'),
      OptionButton(22, "[     Quit     ]", 6, 'Q'),
  };
}

std::vector<shell::ScreenItem> PlayPromptItems(int drew_this_turn) {
  // Only the value 1 counts as having drawn.
  const bool drew = drew_this_turn == 1;
  const std::string button = drew ? "[Pass to Computer]" : "[   Draw a Card  ]";
  return {{.row = kPromptRow,
           .col = 1,
           .text = "Play Card (#) OR " + button,
           .fg = kPromptFg,
           .highlight = Highlight{11, 1, kHot},
           .second_highlight = Highlight{drew ? 18 : 21, 1, kHot},
           .click = ResultClick(drew ? "P" : "D", 18, 16)}};
}

std::vector<shell::ScreenItem> SuitPromptItems() {
  // The offsets match this text: "Which SUIT? " is 12 cells, so [Clubs] starts at column 13,
  // [Diamonds] at 21, [Hearts] at 32, [Spades] at 41 and [ESC] at 50, each with one blank before
  // the next.
  return {
      {kPromptRow, 1, "Which SUIT? [Clubs] [Diamonds] [Hearts] [Spades] [ESC]",
       kPromptFg, 0},
      SuitButton(13, "Clubs", 1, "C"),
      SuitButton(21, "Diamonds", 1, "D"),
      SuitButton(32, "Hearts", 1, "Z"),
      SuitButton(41, "Spades", 1, "S"),
      SuitButton(50, "ESC", 3, std::string(1, platform::kKeyEscape)),
  };
}

shell::HotSpotSet GameBoardSpots(int drew_this_turn) {
  // Spots are added in this order: the prompt's button, then the options, then the hand slots in
  // order.
  shell::HotSpotSet set = shell::SpotsOf(PlayPromptItems(drew_this_turn));
  const shell::HotSpotSet options = shell::SpotsOf(OptionItems());
  set.insert(set.end(), options.begin(), options.end());
  for (int slot = 1; slot <= kNamedSlots; ++slot) {
    const shell::HotSpotSet place = shell::SpotsOf(
        CardItems(HandPlace(slot), kNoCard, std::string(1, KeyForSlot(slot))));
    set.insert(set.end(), place.begin(), place.end());
  }
  return set;
}

shell::HotSpotSet SuitChoiceSpots() {
  return shell::SpotsOf(SuitPromptItems());
}

}  // namespace games::mulvex
