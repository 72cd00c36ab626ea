/*
 * Checks Windows1252ToCp437 against sample pairs. It also checks that bytes the screen cannot
 * show, and control bytes other than tab, newline and carriage return, become '?'. No two high
 * bytes may share a screen code. Text converts byte for byte.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/cp437.h"

namespace platform {
namespace {

TEST(Cp437AnsiTest, MapsWindowsCharactersToTheSameScreenCharacter) {
  const struct {
    uint8_t windows;
    uint8_t cp437;
  } cases[] = {
      {'A', 'A'},
      {'~', '~'},
      {' ', ' '},
      {0xE9, 0x82},  // e acute
      {0xE7, 0x87},
      {0xC7, 0x80},
      {0xFC, 0x81},
      {0xDC, 0x9A},  // c cedilla, u umlaut
      {0xF1, 0xA4},
      {0xD1, 0xA5},
      {0xDF, 0xE1},  // n tilde, sharp s
      {0xA3, 0x9C},
      {0xA2, 0x9B},
      {0xA5, 0x9D},  // pound, cent, yen
      {0xB0, 0xF8},
      {0xB1, 0xF1},
      {0xBD, 0xAB},
      {0xBC, 0xAC},
      {0xAB, 0xAE},
      {0xBB, 0xAF},
      {0xBF, 0xA8},
      {0xA1, 0xAD},
      {0xA0, 0xFF},
      {0xF7, 0xF6},
      {0xB5, 0xE6},
      {0xFF, 0x98},
      {0x83, 0x9F},
      {0xA7, 0x15},
      {0xB6, 0x14},
      {0x95, 0x07},
      // Characters the screen cannot show.
      {0x80, '?'},
      {0x93, '?'},
      {0x97, '?'},
      {0xC0, '?'},
      {0xA9, '?'},
      {0xFE, '?'},
      {0x81, '?'},
      // Control bytes, but for the ones that lay text out.
      {0x00, '?'},
      {0x1B, '?'},
      {0x07, '?'},
      {0x7F, '?'},
      {'\t', '\t'},
      {'\n', '\n'},
      {'\r', '\r'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Windows1252ToCp437(c.windows), c.cp437)
        << "byte " << int{c.windows};
  }
}

TEST(Cp437AnsiTest, NoTwoHighBytesShareAScreenCharacter) {
  std::set<uint8_t> seen;
  // A high byte that maps to an already used code fails the insert. '?' is skipped because many
  // bytes share it.
  for (int byte = 128; byte < 256; ++byte) {
    const uint8_t code = Windows1252ToCp437(static_cast<uint8_t>(byte));
    if (code == '?') continue;
    EXPECT_TRUE(seen.insert(code).second) << "byte " << byte;
  }
  // At least 51 distinct codes are required, so a map that sends most high bytes to '?' fails.
  EXPECT_GT(seen.size(), 50u);
}

TEST(Cp437AnsiTest, ConvertsTextByteForByte) {
  // The length is given because of the embedded NUL. The NUL and 0x93/0x94 each become one '?', so
  // the output stays 10 bytes.
  const std::string text("caf\xE9\0\r\n\x93x\x94", 10);
  EXPECT_EQ(Windows1252TextToCp437(text), std::string("caf\x82?\r\n?x?", 10));
  EXPECT_EQ(Windows1252TextToCp437(""), "");
}

}  // namespace
}  // namespace platform
