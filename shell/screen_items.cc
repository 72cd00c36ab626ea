#include "shell/screen_items.h"

#include <algorithm>

#include "shell/screen_primitives.h"

namespace shell {
namespace {

// The column an item starts at; a centred item's depends on its text.
int ItemColumn(const ScreenItem& item) {
  return item.col == kCentred ? std::max(CenterColumn(item.text), 1) : item.col;
}

}  // namespace

Click KeyClick(char key, int offset, int width) {
  return {HotSpot::Outcome::kKey, std::string(1, key), offset, width};
}

Click ResultClick(std::string answer, int offset, int width) {
  return {HotSpot::Outcome::kResult, std::move(answer), offset, width};
}

void DrawItems(Shell& shell, std::span<const ScreenItem> items) {
  for (const ScreenItem& item : items) {
    const int col = ItemColumn(item);
    PrintTextAt(shell, item.row, col, item.text, item.fg, item.bg);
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
    const int width = click.width > 0
                          ? click.width
                          : static_cast<int>(item.text.size()) - click.offset;
    const int left = ItemColumn(item) + click.offset;
    const int top = item.row + click.row_offset;
    set.push_back({top, top + click.height - 1, left, left + width - 1,
                   click.outcome, click.answer});
  }
  return set;
}

}  // namespace shell
