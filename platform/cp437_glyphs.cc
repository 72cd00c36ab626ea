// How each code-page-437 screen code looks on a terminal: its Unicode glyph,
// or a printable ASCII stand-in where the terminal cannot show Unicode.
// Codes below 32 and 127 are pictures on the console, never controls.
#include "platform/cp437.h"

namespace platform {
namespace {

// Glyphs of codes 0-31 (0 is a blank cell).
constexpr char16_t kLowGlyphs[] = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

// Glyphs of codes 128-255, 16 a line: letters, box drawing, blocks, Greek
// and maths. The last is a no-break space.
constexpr char16_t kHighGlyphs[] =
    u"ÇüéâäàåçêëèïîìÄÅ"        // 0x80
    u"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"        // 0x90
    u"áíóúñÑªº¿⌐¬½¼¡«»"        // 0xA0
    u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"        // 0xB0
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"        // 0xC0
    u"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"        // 0xD0
    u"αßΓπΣσµτΦΘΩδ∞φε∩"        // 0xE0
    u"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";  // 0xF0

// ASCII stand-ins of codes 0-31, one character per code. Question marks
// are escaped so that no pair of them reads as a trigraph.
constexpr char kLowAscii[] = " \?\?hdcs**oo\?\?\?\?\?><|!\?\?_|^v><\?-^v";

// ASCII stand-ins of codes 128-255, 16 codes a line: accented letters keep
// their base letter, box lines become - | +, blocks #.
constexpr char kHighAscii[] =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao\?--\?\?!<>"
    "###|++++++|+++++"
    "++++-++++++++-++"
    "+++++++++++#####"
    "as\?\?\?\?u\?\?\?\?\?\?\?\?\?"
    "=\?><\?\?/~o..\?n2# ";

static_assert(sizeof(kLowGlyphs) == (32 + 1) * sizeof(char16_t));
static_assert(sizeof(kHighGlyphs) == (128 + 1) * sizeof(char16_t));
static_assert(sizeof(kLowAscii) == 32 + 1);
static_assert(sizeof(kHighAscii) == 128 + 1);

}  // namespace

char32_t Cp437ToUnicode(uint8_t code) {
  if (code < 32) return kLowGlyphs[code];
  if (code == 127) return U'\u2302';
  if (code > 127) return kHighGlyphs[code - 128];
  return code;
}

char Cp437ToAscii(uint8_t code) {
  if (code < 32) return kLowAscii[code];
  if (code == 127) return '?';
  if (code > 127) return kHighAscii[code - 128];
  return static_cast<char>(code);
}

}  // namespace platform
