/*
 * Checks WrapText, the layout routine for dialog text, by wrapping a table of texts at 20 columns
 * and comparing the lines it returns. Lines copies every line of the WrappedText result into a
 * vector of strings, so each case needs only one comparison. When a comparison fails, the case's
 * description is printed with it.
 */
#include "platform/dialog_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::dialog {
namespace {

// Copies line(0) through line(size() - 1) in order. An empty WrappedText gives an empty vector, so
// a case that expects no lines would still compare equal.
std::vector<std::string> Lines(const WrappedText& text) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < text.size(); ++i) {
    lines.emplace_back(text.line(i));
  }
  return lines;
}

// Each case lays out a text at a width of 20 columns.
TEST(WrapTextTest, RefillsTooWideParagraphsAndKeepsTheRest) {
  // what names the rule a case checks and is streamed into the failure message. text is the input,
  // written with both CR LF and bare LF line ends. lines is the exact expected output, with an
  // empty string for each blank line.
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  };
  // Worked example from the second case: its first input line is 23 columns, wider than 20, so it
  // is refilled. "one two three four" is 18 columns, and adding " five" would make 23, so five
  // moves down and joins the next line. That gives "five six seven eight", exactly 20, and "end."
  // joins "nine ten".
  const Case cases[] = {
      {"lines that fit, blank lines and a heading stay as they are",
       "TITLE\r\n\r\nshort lines\r\nstay apart\r\n\r\n",
       {"TITLE", "", "short lines", "stay apart", ""}},
      {"a paragraph written wider is refilled, no word alone",
       "one two three four five\nsix seven eight nine ten\nend.",
       {"one two three four", "five six seven eight", "nine ten end."}},
      {"the refill stops at a blank line and at the first line that fits",
       "one two three four five\nsix seven\nkept as written\n\nnext",
       {"one two three four", "five six seven", "kept as written", "", "next"}},
      {"a line indented deeper is not joined, though its first word fits",
       "one two three four five six\n    seven eight",
       {"one two three four", "five six", "    seven eight"}},
      {"a line, or a piece of one, exactly the width is not broken",
       "abcd efgh ijkl mnopq\n\nabcd efgh ijkl mnopq rs tu\n\n"
       "one two three four five six seven eight",
       {"abcd efgh ijkl mnopq", "", "abcd efgh ijkl mnopq", "rs tu", "",
        "one two three four", "five six seven eight"}},
      {"words held are taken where they and the first word fill the width",
       "one two three four five six seven\neight nine ten eleven\n\n"
       "one two three four five\nsix seven eight",
       {"one two three four", "five six seven eight", "nine ten eleven", "",
        "one two three four", "five six seven eight"}},
      {"a word exactly the width, or the room under an item, is not cut",
       "see abcdefghijklmnopqrst now\n- aa abcdefghijklmnopqr",
       {"see", "abcdefghijklmnopqrst", "now", "- aa", "  abcdefghijklmnopqr"}},
      {"a one-word end takes a word from the line above, up to the width",
       "one two three four five\n\naa bb cc dddddddddd eeeeeeeee",
       {"one two three", "four five", "", "aa bb cc", "dddddddddd eeeeeeeee"}},
      {"so does a one-word line that cannot follow the words held",
       "one two three four five six seventy\neighty.",
       {"one two three four", "five six", "seventy eighty."}},
      {"a one-word end held takes its word from above, not the next line",
       "aaaa bbbb cccc dddd eeee\nffffffffffffffffff",
       {"aaaa bbbb cccc", "dddd eeee", "ffffffffffffffffff"}},
      {"a one-word end stays alone rather than leave one word above",
       "aaaaaaaaa bbbbbbbbb c",
       {"aaaaaaaaa bbbbbbbbb", "c"}},
      {"a heading of capitals after a sentence is not joined",
       "one two three four fine.\nPOINTS\nabc",
       {"one two three", "four fine.", "POINTS", "abc"}},
      {"list items keep apart and their lines hang under the words",
       "- one two three four five six\n- seven\nQ  Quit seven eight nine ten",
       {"- one two three four", "  five six", "- seven", "Q  Quit seven eight",
        "   nine ten"}},
      {"a list of keys after a paragraph is not joined to it",
       "Keys to use on this screen:\nQ  Quit\nH  Help",
       {"Keys to use on", "this screen:", "Q  Quit", "H  Help"}},
      {"an item's next line takes the words that did not fit",
       "  - aa bb cc dd ee ff gg\n    hh ii\n  - jj",
       {"  - aa bb cc dd ee", "    ff gg hh ii", "  - jj"}},
      {"an item's held words keep its indent above a one-word line",
       "- aaaa bbbb cccc dddd eeee ffff\n  gggg",
       {"- aaaa bbbb cccc", "  dddd eeee", "  ffff gggg"}},
      {"a word longer than a line is cut after the words before it",
       "see abcdefghijklmnopqrstuvwxyz now",
       {"see abcdefghijklmnop", "qrstuvwxyz now"}},
      {"the end of a cut word is not carried into the next line",
       "abcdefghijklmnopqrstuvwxyz\nnext line",
       {"abcdefghijklmnopqrst", "uvwxyz", "next line"}},
      {"no words are carried into a line whose first word cannot follow them",
       "one two three four five\nabcdefghijklmnopqrstu",
       {"one two three", "four five", "abcdefghijklmnopqrst", "u"}},
      {"tabs are expanded and trailing blanks dropped",
       "a\tb   \r\n\tc",
       {"a       b", "        c"}},
  };
  // Each case is wrapped on its own at width 20. EXPECT_EQ lets the loop go on after a mismatch,
  // so a single run reports every failing case, each followed by its description.
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(WrapText(c.text, 20)), c.lines) << c.what;
  }
}

}  // namespace
}  // namespace platform::dialog
