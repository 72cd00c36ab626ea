#include "platform/curses_colours.h"

namespace platform {
namespace {

int ColourCount(ColourDepth depth) {
  return depth == ColourDepth::kSixteen ? 16 : 8;
}

int PairOf(int fg, int bg, ColourDepth depth) {
  return 1 + bg * (ColourCount(depth) - 1) + (fg < bg ? fg : fg - 1);
}

// A foreground that differs from `bg` and reads well on it.
int Contrasting(int bg) { return bg == 0 ? 7 : 0; }

}  // namespace

ColourDepth ChooseColourDepth(bool has_colours, int colours, int pairs) {
  if (!has_colours) return ColourDepth::kNone;
  if (colours >= 16 && pairs > PairCount(ColourDepth::kSixteen)) {
    return ColourDepth::kSixteen;
  }
  if (colours >= 8 && pairs > PairCount(ColourDepth::kEight)) {
    return ColourDepth::kEight;
  }
  return ColourDepth::kNone;
}

int ConsoleToAnsi(int colour) {
  return (colour & 0b1010) | ((colour & 1) << 2) | ((colour >> 2) & 1);
}

CellStyle StyleForAttr(uint8_t attr, ColourDepth depth) {
  CellStyle style;
  style.blank = (attr & 15) == (attr >> 4);
  int fg = ConsoleToAnsi(attr & 15);
  int bg = ConsoleToAnsi(attr >> 4);
  switch (depth) {
    case ColourDepth::kNone:
      style.bold = fg >= 8;
      style.reverse = bg != 0;
      return style;
    case ColourDepth::kEight:
      style.bold = fg >= 8;
      fg &= 7;
      bg &= 7;
      // A dark foreground on the bright version of its own colour would
      // vanish once the background loses its brightness.
      if (fg == bg) {
        fg = Contrasting(bg);
        style.bold = false;
      }
      break;
    case ColourDepth::kSixteen:
      if (fg == bg) fg = Contrasting(bg);  // the cell is blank anyway
      break;
  }
  style.pair = PairOf(fg, bg, depth);
  return style;
}

int PairCount(ColourDepth depth) {
  if (depth == ColourDepth::kNone) return 0;
  const int n = ColourCount(depth);
  return n * (n - 1);
}

PairColours ColoursOfPair(int pair, ColourDepth depth) {
  const int n = ColourCount(depth);
  const int bg = (pair - 1) / (n - 1);
  const int rest = (pair - 1) % (n - 1);
  return {rest < bg ? rest : rest + 1, bg};
}

}  // namespace platform
