/*
 * Turns a table of screen items into drawn text and clickable regions. ItemText gives each item's
 * shown text, a formatted number or its plain text. DrawItems and SpotsOf both place that text
 * through ItemColumn, so each click region covers the cells drawn for it.
 */
#include "shell/screen_items.h"

#include <algorithm>

#include "shell/score_table.h"
#include "shell/screen_primitives.h"

namespace shell {
namespace {

// The column an item starts at; a centred item's depends on its text.
int ItemColumn(const ScreenItem& item, std::string_view text) {
  // A centred item never starts left of column 1.
  return item.col == kCentred ? std::max(CenterColumn(text), 1) : item.col;
}

}  // namespace

ScreenItem NumberItem(int row, int col, double value, int width, int room,
                      int fg, int bg) {
  return {.row = row,
          .col = col,
          .fg = fg,
          .bg = bg,
          .number = NumberField{.value = value, .width = width, .room = room}};
}

std::string ItemText(const ScreenItem& item) {
  if (!item.number) return item.text;
  const NumberField& number = *item.number;
  // NaN is not below 0, so it also gets the leading blank.
  const int sign = number.sign_column && !(number.value < 0) ? 1 : 0;
  // A room narrower than the width plus sign is widened: room 5, width 6 and a sign blank give 7
  // cells, 6 for the number.
  const int room =
      number.room > 0 ? std::max(number.room, number.width + sign) : 0;
  // With no room the number keeps its full text, however long.
  std::string text = room > 0 ? NumberTextWithin(number.value, room - sign)
                              : SetScreenTextNumber(number.value, 0);
  const int length = static_cast<int>(text.size());
  if (number.align == NumberField::Align::kRight && length < number.width) {
    text.insert(0, number.width - length, ' ');
  }
  if (sign == 1) text.insert(0, 1, ' ');
  // Right-aligned text already holds its width, so only the room is padded; left-aligned text is
  // padded to the larger of room and width.
  const int fill = number.align == NumberField::Align::kLeft
                       ? std::max(room, number.width)
                       : room;
  if (static_cast<int>(text.size()) < fill) text.resize(fill, ' ');
  return text;
}

Click KeyClick(char key, int offset, int width) {
  return {HotSpot::Outcome::kKey, std::string(1, key), offset, width};
}

Click ResultClick(std::string answer, int offset, int width) {
  return {HotSpot::Outcome::kResult, std::move(answer), offset, width};
}

void DrawItems(Shell& shell, std::span<const ScreenItem> items) {
  for (const ScreenItem& item : items) {
    const std::string text = ItemText(item);
    const int col = ItemColumn(item, text);
    PrintTextAt(shell, item.row, col, text, item.fg, item.bg);
    for (const auto& part : {item.highlight, item.second_highlight}) {
      if (part) {
        RecolourCells(shell, item.row, col + part->offset, part->length,
                      part->fg, part->bg);
      }
    }
  }
}

HotSpotSet SpotsOf(std::span<const ScreenItem> items) {
  HotSpotSet set;
  for (const ScreenItem& item : items) {
    if (!item.click) continue;
    const Click& click = *item.click;
    const std::string text = ItemText(item);
    // A width of 0 spans from the offset to the text's end: text "[ OK ]" with offset 1 gives
    // width 5.
    const int width = click.width > 0
                          ? click.width
                          : static_cast<int>(text.size()) - click.offset;
    const int left = ItemColumn(item, text) + click.offset;
    const int top = item.row + click.row_offset;
    // Bounds are inclusive, hence the minus ones.
    set.push_back({top, top + click.height - 1, left, left + width - 1,
                   click.outcome, click.answer});
  }
  return set;
}

}  // namespace shell
