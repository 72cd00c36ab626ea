#include <gtest/gtest.h>
#include <locale.h>

#include <cwchar>
#include <set>

#include "platform/cp437.h"

namespace platform {
namespace {

TEST(Cp437GlyphsTest, KnownCodesShowTheirGlyphAndStandIn) {
  struct Case {
    uint8_t code;
    char32_t glyph;
    char ascii;
  };
  // Code 0 and 0xFF both show as blanks, space and no-break space. A glyph with no ASCII
  // look-alike falls back to '?'.
  const Case cases[] = {
      {0x00, U' ', ' '},      {'A', U'A', 'A'},  {0x03, U'♥', 'h'},
      {0x04, U'♦', 'd'},      {0x05, U'♣', 'c'}, {0x06, U'♠', 's'},
      {0x1E, U'▲', '^'},      {0x7F, U'⌂', '?'}, {0x82, U'é', 'e'},
      {0x8E, U'Ä', 'A'},      {0xB0, U'░', '#'}, {0xB3, U'│', '|'},
      {0xBA, U'║', '|'},      {0xBB, U'╗', '+'}, {0xC4, U'─', '-'},
      {0xC9, U'╔', '+'},      {0xCD, U'═', '-'}, {0xDA, U'┌', '+'},
      {0xD9, U'┘', '+'},      {0xDB, U'█', '#'}, {0xDF, U'▀', '#'},
      {0xE1, U'ß', 's'},      {0xE3, U'π', '?'}, {0xFE, U'■', '#'},
      {0xFF, U'\u00A0', ' '},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    EXPECT_EQ(Cp437ToUnicode(c.code), c.glyph);
    EXPECT_EQ(Cp437ToAscii(c.code), c.ascii);
  }
}

// Nothing on the screen may reach the terminal as a control character, and
// no two codes may look alike in Unicode.
TEST(Cp437GlyphsTest, EveryCodeIsPrintableAndDistinct) {
  std::set<char32_t> glyphs;
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    const char32_t glyph = Cp437ToUnicode(static_cast<uint8_t>(code));
    EXPECT_GE(glyph, U' ');
    // This rejects DEL and the C1 control range 0x7F–0x9F.
    EXPECT_FALSE(glyph >= 0x7F && glyph < 0xA0);
    // Code 0 is left out because it shows as U' ', the same glyph as code 0x20.
    if (code != 0) {
      EXPECT_TRUE(glyphs.insert(glyph).second);
    }
    const char ascii = Cp437ToAscii(static_cast<uint8_t>(code));
    EXPECT_TRUE(ascii >= ' ' && ascii <= '~');
  }
}

// curses lays a row out one column per cell; a wide glyph would shift it.
TEST(Cp437GlyphsTest, EveryGlyphIsOneColumnWide) {
  // uselocale switches only this thread, so wcwidth judges glyphs by UTF-8 rules. The previous
  // locale is restored and the new one freed afterwards.
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  if (utf8 == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  const locale_t previous = uselocale(utf8);
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(
                  Cp437ToUnicode(static_cast<uint8_t>(code)))),
              1)
        << code;
  }
  uselocale(previous);
  freelocale(utf8);
}

}  // namespace
}  // namespace platform
