#include "platform/screen.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ScreenTest, WriteWrapsAndScrollsLikeAConsole) {
  Screen screen;
  screen.SetColours(14, 1);
  screen.MoveCursor(25, 79);
  screen.Write("ABC");
  // "A" and "B" filled row 25; "C" wrapped, which scrolled the screen up.
  EXPECT_EQ(screen.TextAt(24, 79, 2), "AB");
  EXPECT_EQ(screen.At(25, 1).ch, 'C');
  EXPECT_EQ(screen.At(25, 1).attr, MakeAttr(14, 1));
  EXPECT_EQ(screen.cursor_row(), 25);
  EXPECT_EQ(screen.cursor_col(), 2);
}

TEST(ScreenTest, WritingTheLastCellDoesNotScrollUntilTheNextCharacter) {
  Screen screen;
  screen.MoveCursor(25, 80);
  screen.Write("Z");
  EXPECT_EQ(screen.At(25, 80).ch, 'Z');
  EXPECT_EQ(screen.At(24, 80).ch, ' ');
}

}  // namespace
}  // namespace platform
