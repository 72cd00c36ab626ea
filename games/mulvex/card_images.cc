/*
 * Builds the text pictures of cards: Framed wraps three inside strings in a double frame, CardFace
 * picks a suit's look from the table and places rank and sign inside, and CardBack fills the frame
 * with shade.
 */
#include "games/mulvex/card_images.h"

#include "games/mulvex/cards.h"
#include "platform/colours.h"
#include "shell/screen_primitives.h"

namespace games::mulvex {
namespace {

namespace colour = platform::colour;

constexpr char kShade = '\xB2';

// A double-framed picture `width` cells wide whose three middle rows hold
// `inside`.
CardImage Framed(int width, const std::array<std::string, 3>& inside) {
  // The two side cells count in `width`, so a width of 5 leaves 3 inside cells.
  const shell::BoxRows frame = shell::BoxRowsFor(shell::kBoxDouble, width - 2);
  const char side = frame.middle.front();
  CardImage image;
  image.rows[0] = frame.top;
  for (int row = 0; row < 3; ++row) {
    image.rows[row + 1] = side + inside[row] + side;
  }
  image.rows[4] = frame.bottom;
  return image;
}

struct SuitLook {
  char letter;
  char sign;  // the code-page-437 suit character
  int fg;
};

constexpr SuitLook kSuitLooks[] = {{'C', '\x05', colour::kBlack},
                                   {'D', '\x04', colour::kRed},
                                   {'Z', '\x03', colour::kRed},
                                   {'S', '\x06', colour::kBlack}};

}  // namespace

CardImage CardFace(std::string_view card) {
  for (const SuitLook& look : kSuitLooks) {
    if (SuitOf(card) != look.letter) continue;
    // A one-character rank stands alone at each corner; the ten fills both
    // cells.
    const std::string_view rank = RankOf(card);
    // A one-character rank comes with a leading blank: " 7" gives "7 " at the top left and " 7" at
    // the bottom right, while "10" is used as it is in both corners.
    const std::string top =
        rank[0] == ' ' ? std::string{rank[1], ' '} : std::string(rank);
    const std::string bottom =
        rank[0] == ' ' ? std::string{' ', rank[1]} : std::string(rank);
    CardImage image =
        Framed(5, {top + " ", std::string{' ', look.sign, ' '}, " " + bottom});
    image.fg = look.fg;
    image.bg = colour::kLightGrey;
    return image;
  }
  // A suit letter matching no entry gives five blank rows in the default colours.
  CardImage blank;
  blank.rows.fill(std::string(5, ' '));
  return blank;
}

CardImage CardBack() {
  // Four cells fill the inside of a frame six cells wide.
  const std::string shade(4, kShade);
  CardImage image = Framed(6, {shade, shade, shade});
  image.fg = colour::kWhite;
  image.bg = colour::kBlack;
  return image;
}

}  // namespace games::mulvex
