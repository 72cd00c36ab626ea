// How console colours are shown on a terminal. A console attribute is
// foreground + 16 x background in console colour order (blue is bit 0, red
// bit 2); terminals number colours in ANSI order (red bit 0, blue bit 2), so
// the two bits swap. Terminals with 16 colours show every attribute as it
// is; 8-colour ones show bright foregrounds in bold and lose bright
// backgrounds; terminals without colour use bold and reverse video.
#ifndef PLATFORM_CURSES_COLOURS_H_
#define PLATFORM_CURSES_COLOURS_H_

#include <cstdint>

namespace platform {

enum class ColourDepth { kNone, kEight, kSixteen };

// Picks the depth a terminal supports with the colour pairs it has.
ColourDepth ChooseColourDepth(bool has_colours, int colours, int pairs);

// Returns the ANSI number of a console colour (0-15).
int ConsoleToAnsi(int colour);

// How one cell is drawn: a colour pair (0 where the terminal has no colour),
// bold, reverse video, and whether the character is replaced by a blank
// because it would be invisible anyway (foreground equal to background).
struct CellStyle {
  int pair = 0;
  bool bold = false;
  bool reverse = false;
  bool blank = false;
};
CellStyle StyleForAttr(uint8_t attr, ColourDepth depth);

// Pairs are numbered 1..PairCount(depth); only distinct foreground and
// background colours need one, which keeps 8-colour terminals within 64.
int PairCount(ColourDepth depth);
struct PairColours {
  int fg;  // ANSI colour numbers
  int bg;
};
PairColours ColoursOfPair(int pair, ColourDepth depth);

}  // namespace platform

#endif  // PLATFORM_CURSES_COLOURS_H_
