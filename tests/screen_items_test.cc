#include "shell/screen_items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using testing_support::Bg;
using testing_support::Fg;
using testing_support::ShellHarness;

class ScreenItemsTest : public ::testing::Test {
 protected:
  ShellHarness harness_;
  Shell& shell_ = harness_.NewShell();
  platform::Screen& screen_ = shell_.screen();
};

// A number item is drawn over whatever stood there: only the cells of its
// room change (or, without a room, its own cells), so a field whose room
// holds every number it shows leaves no digit of an older one behind, and a
// number too long for the room is shortened to fit it.
TEST_F(ScreenItemsTest, NumberItemsDrawOverAnOlderNumberWithinTheirRoom) {
  using Align = NumberField::Align;
  struct Case {
    NumberField number;
    const char* shown;  // the cells from the item's column
  };
  const Case cases[] = {
      {{.value = 7, .width = 3}, "  7XXXXX"},
      {{.value = -12, .width = 5}, "  -12XXX"},
      {{.value = 12345, .width = 3}, "12345XXX"},
      {{.value = 2.5, .width = 6}, "   2.5XX"},
      {{.value = 0, .width = 0}, "0XXXXXXX"},
      {{.value = 5, .sign_column = true}, " 5XXXXXX"},
      {{.value = -5, .sign_column = true}, "-5XXXXXX"},
      {{.value = NAN, .sign_column = true}, " NANXXXX"},
      {{.value = 15, .width = 7, .align = Align::kLeft}, "15     X"},
      {{.value = 123456789, .width = 7, .align = Align::kLeft}, "123456789"},
      // Within a room: blanks to its end, a longer number shortened.
      {{.value = 42, .width = 2, .room = 4}, "42  XXXX"},
      {{.value = 9995000, .width = 7, .room = 8}, "9995000 "},
      {{.value = 10010000, .width = 7, .room = 8}, "10010000"},
      {{.value = 123456789, .width = 7, .room = 8}, "1.2E+08 "},
      {{.value = -123456789, .width = 3, .room = 6}, "-1E+08XX"},
      {{.value = 123456, .width = 2, .room = 3}, "***XXXXX"},
      {{.value = 2, .width = 5, .room = 3}, "    2XXX"},
      {{.value = 3, .room = 3, .sign_column = true}, " 3 XXXXX"},
      {{.value = -3, .room = 3, .sign_column = true}, "-3 XXXXX"},
      {{.value = 15, .width = 3, .room = 5, .align = Align::kLeft}, "15   XXX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    PrintTextAt(shell_, 4, 10, "XXXXXXXXX", 7, 0);
    ScreenItem item = NumberItem(4, 10, 0, 0, 0, 14, 1);
    item.number = c.number;
    DrawItems(shell_, std::vector{item});
    EXPECT_EQ(screen_.TextAt(4, 10, static_cast<int>(std::strlen(c.shown))),
              c.shown);
    EXPECT_EQ(Fg(screen_, 4, 10), 14);
    EXPECT_EQ(Bg(screen_, 4, 10), 1);
    EXPECT_EQ(Fg(screen_, 4, 17), c.shown[7] == 'X' ? 7 : 14);
  }
}

TEST_F(ScreenItemsTest, AnItemsNumberStandsInForItsTextWhenCentredOrClicked) {
  ScreenItem centred = NumberItem(2, kCentred, 1234, 6, 0, 15, 0);
  centred.text = "ignored";
  centred.click = ResultClick("N");
  DrawItems(shell_, std::vector{centred});
  // Six cells centre at column 38, as the text "  1234" would.
  EXPECT_EQ(screen_.TextAt(2, 38, 6), "  1234");
  const HotSpotSet spots = SpotsOf(std::vector{centred});
  ASSERT_EQ(spots.size(), 1u);
  EXPECT_EQ(spots[0].left, 38);
  EXPECT_EQ(spots[0].right, 43);
}

}  // namespace
}  // namespace shell
