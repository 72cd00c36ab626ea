// Windows ANSI (code page 1252) to code-page-437 screen codes, for the text
// files the programs show.
#include <array>

#include "platform/cp437.h"

namespace platform {
namespace {

constexpr uint8_t kNone = '?';

// The CP437 code for each Windows-1252 byte from 128 to 255. Letters and
// signs CP437 lacks (most capitals with accents, typographic quotes and
// dashes, the euro) show as '?'.
// clang-format off
constexpr std::array<uint8_t, 128> kHighHalf = {
    // 0x80: euro, -, low quote, f hook, low double quote, ellipsis, daggers,
    // circumflex, per mille, S caron, angle quote, OE, -, Z caron, -
    kNone, kNone, kNone, 159,   kNone, kNone, kNone, kNone,
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    // 0x90: -, quotes, bullet, dashes, small tilde, trade mark, s caron,
    // angle quote, oe, -, z caron, Y diaeresis
    kNone, kNone, kNone, kNone, kNone, 7,     kNone, kNone,
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    // 0xA0: no-break space, inverted !, cent, pound, currency, yen, broken
    // bar, section, diaeresis, copyright, feminine ordinal, left guillemet,
    // not, soft hyphen, registered, macron
    255,   173,   155,   156,   kNone, 157,   kNone, 21,
    kNone, kNone, 166,   174,   170,   '-',   kNone, kNone,
    // 0xB0: degree, plus-minus, superscript 2 and 3, acute, micro, pilcrow,
    // middle dot, cedilla, superscript 1, masculine ordinal, right
    // guillemet, quarter, half, three quarters, inverted ?
    248,   241,   253,   kNone, kNone, 230,   20,    250,
    kNone, kNone, 167,   175,   172,   171,   kNone, 168,
    // 0xC0: capitals A grave .. I diaeresis
    kNone, kNone, kNone, kNone, 142,   143,   146,   128,
    kNone, 144,   kNone, kNone, kNone, kNone, kNone, kNone,
    // 0xD0: capitals Eth .. sharp s
    kNone, 165,   kNone, kNone, kNone, kNone, 153,   kNone,
    kNone, kNone, kNone, kNone, 154,   kNone, kNone, 225,
    // 0xE0: small a grave .. i diaeresis
    133,   160,   131,   kNone, 132,   134,   145,   135,
    138,   130,   136,   137,   141,   161,   140,   139,
    // 0xF0: small eth .. y diaeresis
    kNone, 164,   149,   162,   147,   kNone, 148,   246,
    kNone, 151,   163,   150,   129,   kNone, kNone, 152,
};
// clang-format on

}  // namespace

uint8_t Windows1252ToCp437(uint8_t byte) {
  if (byte >= 128) return kHighHalf[byte - 128];
  // Tabs and line breaks lay text out; every other control byte would show
  // as a stray CP437 symbol, so it becomes a visible '?' instead.
  if (byte == '\t' || byte == '\n' || byte == '\r') return byte;
  if (byte < 32 || byte == 127) return kNone;
  return byte;
}

std::string Windows1252TextToCp437(std::string_view text) {
  std::string out(text.size(), '\0');
  for (size_t i = 0; i < text.size(); ++i) {
    out[i] =
        static_cast<char>(Windows1252ToCp437(static_cast<uint8_t>(text[i])));
  }
  return out;
}

}  // namespace platform
