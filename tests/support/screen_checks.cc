/*
 * Test checks that read a platform::Screen. Picture turns a whole screen into plain text: its
 * glyphs as UTF-8, one hex digit per cell for each colour layer, the cursor and, when a hot-spot
 * set is given, its ClickMap. MatchesGolden compares that picture with a file under the source
 * root, or rewrites the file. TextIs and the Shown helpers check one run of text and its colours,
 * and DrawFor picks the draw that yields a chosen value.
 */
#include "tests/support/screen_checks.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "tests/support/shell_fixture.h"

namespace testing_support {
namespace {

using platform::Screen;

// Encodes one code point as UTF-8 in one, two or three bytes, so it covers values below 0x10000;
// for example, 0xE9 becomes 0xC3 (0xC0 | 3) then 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Only the low four bits count, so 0x1E gives 'E' and no index leaves the table.
char HexDigit(int value) { return "0123456789ABCDEF"[value & 15]; }

// The picture of a screen: its text as it looks, then the foreground and
// background colour of every cell as one hex digit, then the cursor.
std::string Picture(const Screen& screen, const shell::HotSpotSet* clicks) {
  std::string out = "text:\n";
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= Screen::kCols; ++col) {
      AppendUtf8(out, platform::Cp437ToUnicode(screen.At(row, col).ch));
    }
    // The bar closes each text row so that trailing blanks stay visible in the golden file and in
    // a diff.
    out += "|\n";
  }
  for (const char* layer : {"fg", "bg"}) {
    out += std::string(layer) + ":\n";
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (int col = 1; col <= Screen::kCols; ++col) {
        out.push_back(HexDigit(layer[0] == 'f' ? Fg(screen, row, col)
                                               : Bg(screen, row, col)));
      }
      out += "\n";
    }
  }
  out += "cursor: " + std::to_string(screen.cursor_row()) + "," +
         std::to_string(screen.cursor_col()) +
         (screen.cursor_visible() ? " shown\n" : " hidden\n");
  if (clicks != nullptr) out += "clicks:\n" + ClickMap(*clicks);
  return out;
}

std::string SourcePath(const std::string& path) {
  // GAMES_SOURCE_DIR is fixed at build time, so a golden path does not depend on the directory the
  // tests run in.
  return std::string(GAMES_SOURCE_DIR) + "/" + path;
}

}  // namespace

// The draw sits in the middle of the value's slot, so no rounding at a slot edge can tip it: value
// 3 with n 6 gives r = 2.5 / 6, n * r = 2.5, floor 2, plus 1 is 3.
double DrawFor(int value, int n) { return (value - 0.5) / n; }

::testing::AssertionResult TextIs(const Screen& screen, int row, int col,
                                  const std::string& text, int fg, int bg) {
  const int length = static_cast<int>(text.size());
  if (screen.TextAt(row, col, length) != text) {
    return ::testing::AssertionFailure()
           << "(" << row << ", " << col << ") holds \""
           << screen.TextAt(row, col, length) << "\", not \"" << text << "\"";
  }
  // The text matched, so each cell's colour pair is checked in turn and the first cell that
  // differs is the one reported.
  for (int c = col; c < col + length; ++c) {
    if (Fg(screen, row, c) != fg || Bg(screen, row, c) != bg) {
      return ::testing::AssertionFailure()
             << "(" << row << ", " << c << ") is " << Fg(screen, row, c)
             << " on " << Bg(screen, row, c);
    }
  }
  return ::testing::AssertionSuccess();
}

void ExpectShown(const Screen& screen, const Shown& shown) {
  EXPECT_TRUE(
      TextIs(screen, shown.row, shown.col, shown.text, shown.fg, shown.bg));
}

void ExpectAllShown(const Screen& screen, const std::vector<Shown>& expected) {
  for (const Shown& shown : expected) ExpectShown(screen, shown);
}

std::string ClickMap(const shell::HotSpotSet& spots) {
  std::string out;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= Screen::kCols; ++col) {
      const shell::HotSpot* spot = shell::RegionAt(spots, row, col);
      char shown = '.';
      if (spot != nullptr) {
        // A region with no text shows '?'. The printable substitutions come before the
        // control-character check because Backspace and carriage return are control characters and
        // would otherwise show as '^'.
        shown = spot->text.empty() ? '?' : spot->text[0];
        if (shown == ' ') shown = '_';
        if (shown == '\b') shown = '<';
        if (shown == '\r') shown = '~';
        // Any other control character (Esc, say) shows as '^', so the
        // picture stays plain text.
        const auto code = static_cast<unsigned char>(shown);
        if (code < 32 || code == 127) shown = '^';
      }
      out.push_back(shown);
    }
    out += "\n";
  }
  return out;
}

::testing::AssertionResult MatchesGolden(const Screen& screen,
                                         const std::string& golden,
                                         const shell::HotSpotSet* clicks) {
  const std::string actual = Picture(screen, clicks);
  const std::string path = SourcePath(golden);
  const char* update = std::getenv("GOLDEN_UPDATE");
  // Only the exact value "1" rewrites. The file takes whatever the screen shows and the check
  // passes, so an unintended change is saved too.
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return ::testing::AssertionSuccess() << "wrote " << golden;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return ::testing::AssertionFailure()
           << golden << " is missing; run with GOLDEN_UPDATE=1 to make it:\n"
           << actual;
  }
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() == actual) return ::testing::AssertionSuccess();

  // Name the first lines that differ, each as expected and as shown.
  std::istringstream want(expected.str());
  std::istringstream got(actual);
  std::string want_line;
  std::string got_line;
  std::string section;
  int line = 0;
  int reported = 0;
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << golden << " differs:\n";
  // At most six differing lines are reported. When one text runs out, its missing lines count as
  // empty, so a shorter file shows its lost lines as blank.
  while (reported < 6) {
    const bool have_want = static_cast<bool>(std::getline(want, want_line));
    const bool have_got = static_cast<bool>(std::getline(got, got_line));
    if (!have_want && !have_got) break;
    if (!have_want) want_line.clear();
    if (!have_got) got_line.clear();
    ++line;
    // section follows the golden file's last line ending in ':', such as "fg:", so each report
    // names the part of the picture it falls in.
    if (!want_line.empty() && want_line.back() == ':') section = want_line;
    if (want_line != got_line) {
      failure << "line " << line << " (" << section
              << ")\n  golden: " << want_line << "\n  shown:  " << got_line
              << "\n";
      ++reported;
    }
  }
  return failure;
}

}  // namespace testing_support
