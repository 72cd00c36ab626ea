/*
 * Checks the card images: a face puts the rank in its top-left and bottom-right corners with one
 * byte per suit in the middle of five rows, and a blank place and the deck back each have fixed
 * rows and colours.
 */
#include "games/mulvex/card_images.h"

#include <gtest/gtest.h>

namespace games::mulvex {
namespace {

TEST(MulvexCardImageTest, FacesShowTheRankAtTwoCornersAndTheSuitInTheMiddle) {
  // Each case gives a card code, the five rows its face must have, and its foreground colour.
  struct Case {
    const char* card;
    std::array<std::string, 5> rows;
    int fg;
  };
  // "10D" shows a two-character rank filling both corner places, and " 8Z" shows that an eight
  // gets its suit's face like any other card; clubs and spades share foreground 0, while diamonds
  // and hearts share 4.
  const Case cases[] = {
      {" AC",
       {"\xC9\xCD\xCD\xCD\xBB",
        "\xBA"
        "A  \xBA",
        "\xBA \x05 \xBA", "\xBA  A\xBA", "\xC8\xCD\xCD\xCD\xBC"},
       0},
      {"10D",
       {"\xC9\xCD\xCD\xCD\xBB",
        "\xBA"
        "10 \xBA",
        "\xBA \x04 \xBA", "\xBA 10\xBA", "\xC8\xCD\xCD\xCD\xBC"},
       4},
      {" 8Z",
       {"\xC9\xCD\xCD\xCD\xBB",
        "\xBA"
        "8  \xBA",
        "\xBA \x03 \xBA", "\xBA  8\xBA", "\xC8\xCD\xCD\xCD\xBC"},
       4},
      {" KS",
       {"\xC9\xCD\xCD\xCD\xBB",
        "\xBA"
        "K  \xBA",
        "\xBA \x06 \xBA", "\xBA  K\xBA", "\xC8\xCD\xCD\xCD\xBC"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    const CardImage image = CardFace(c.card);
    EXPECT_EQ(image.rows, c.rows);
    EXPECT_EQ(image.fg, c.fg);
    EXPECT_EQ(image.bg, 7);
  }
}

TEST(MulvexCardImageTest, NoCardIsABlankPlaceAndTheBackIsShaded) {
  // Three blanks give five rows of five spaces with fg 7 on bg 0, the reverse of a face's
  // background.
  const CardImage blank = CardFace("   ");
  for (const std::string& row : blank.rows) EXPECT_EQ(row, "     ");
  EXPECT_EQ(blank.fg, 7);
  EXPECT_EQ(blank.bg, 0);

  const CardImage back = CardBack();
  // The back's rows are six bytes long, one wider than a face's.
  EXPECT_EQ(back.rows[0], "\xC9\xCD\xCD\xCD\xCD\xBB");
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(back.rows[row], "\xBA\xB2\xB2\xB2\xB2\xBA");
  }
  EXPECT_EQ(back.rows[4], "\xC8\xCD\xCD\xCD\xCD\xBC");
  EXPECT_EQ(back.fg, 15);
  EXPECT_EQ(back.bg, 0);
}

}  // namespace
}  // namespace games::mulvex
