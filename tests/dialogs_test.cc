/*
 * Drives the console dialogs (message box, list box, input box and text viewer) through a
 * ScriptedTerminal that replays queued key, extended-key and click events and records the screen
 * each time a dialog reads input. Each test queues its events first, then opens a dialog and
 * checks the answer it returns. When the script runs out the terminal throws ScriptExhausted,
 * which FirstScreen uses to capture a dialog's opening screen without answering it. DialogTest
 * paints a patterned screen first, so ExpectClosedCleanly can require that the screen is restored
 * exactly, that the whole script was consumed and that input was discarded once.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dialog_frame.h"
#include "platform/scripted_terminal.h"

namespace platform {
namespace {

// Key and Ext wrap the InputEvent factories so that scripts read as plain lists. kEnter and kEsc
// are ordinary key events built from the kKeyEnter and kKeyEscape codes.
InputEvent Key(uint8_t ch) { return InputEvent::Key(ch); }
InputEvent Ext(ExtendedKey key) { return InputEvent::Extended(key); }
const InputEvent kEnter = Key(kKeyEnter);
const InputEvent kEsc = Key(kKeyEscape);

// A 1-based screen position, matching the row and column numbering used by Screen::At, RowText and
// ScriptedTerminal::Click.
struct Pos {
  int row = 0;
  int col = 0;
};

// Where `text` first appears on the screen, reading row by row.
std::optional<Pos> Find(const Screen& screen, std::string_view text) {
  for (int row = 1; row <= Screen::kRows; ++row) {
    const size_t at = screen.RowText(row).find(text);
    if (at != std::string::npos) {
      // RowText's index is 0-based, so one is added to give the 1-based column that At and Click
      // take. Only the first match in the topmost matching row is returned.
      return Pos{row, static_cast<int>(at) + 1};
    }
  }
  return std::nullopt;
}

// Queues the events on the terminal, choosing by event kind. A click keeps its row and column, an
// extended key its code, and anything else is sent as a plain key byte. Nothing is consumed here;
// a dialog reads the events later.
void Play(ScriptedTerminal& terminal, const std::vector<InputEvent>& events) {
  for (const InputEvent& e : events) {
    if (e.is_click()) {
      terminal.Click(e.row, e.col);
    } else if (e.is_extended()) {
      terminal.Extended(e.ext);
    } else {
      terminal.Key(e.ch);
    }
  }
}

// Where `text` is on the screen; a test that relies on it fails without it.
Pos Locate(const Screen& screen, std::string_view text) {
  if (std::optional<Pos> pos = Find(screen, text)) return *pos;
  // Throwing makes a missing label stop the test at once, with the whole screen text in the
  // message, instead of carrying on with a meaningless position.
  throw std::runtime_error("not on the screen: \"" + std::string(text) +
                           "\"\n" + screen.ToText());
}

// Drops only trailing spaces, so screen rows padded to full width can be compared with plain
// strings. Other whitespace is kept.
std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A console whose screen holds a busy pattern in many colours, so that any
// cell a dialog fails to put back shows.
class DialogTest : public ::testing::Test {
 protected:
  // before_ is copied after painting, so it holds exactly the screen a dialog must put back.
  DialogTest() {
    Paint(console_.screen());
    before_ = console_.screen();
  }

  static void Paint(Screen& screen) {
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (int col = 1; col <= Screen::kCols; ++col) {
        // Characters cycle through 90 values starting at 33, and attributes are row * 11 + col
        // truncated to a byte, so neighbouring cells differ in both. For example, row 1, column 1
        // gets character 33 + 20 = 53 and attribute 12.
        screen.At(row, col) =
            Cell{static_cast<uint8_t>(33 + (row * 7 + col * 13) % 90),
                 static_cast<uint8_t>(row * 11 + col)};
      }
    }
    // Non-default colours and a visible cursor at row 5, column 9 are set as well, so the copy in
    // before_ carries them.
    screen.SetColours(14, 4);
    screen.MoveCursor(5, 9);
    screen.SetCursorVisible(true);
  }

  // Script and Click queue events on the fixture's own terminal_, to be read by the next dialog
  // opened on console_.
  void Script(const std::vector<InputEvent>& events) {
    Play(terminal_, events);
  }
  void Click(const Pos& at) { terminal_.Click(at.row, at.col); }

  // The screen a dialog shows when it first waits for input.
  template <typename Open>
  Screen FirstScreen(Open open) {
    // Uses a fresh clock, terminal and console with an empty script. The dialog draws itself,
    // tries to read and the terminal throws, and the screen captured at that first read is
    // returned. The fixture's terminal_ and console_ are left untouched, so callers can find
    // labels here and queue clicks for a real run on console_. This relies on the dialog drawing
    // the same layout on both runs.
    VirtualClock clock;
    ScriptedTerminal terminal(&clock);
    Console console(terminal, clock);
    console.screen() = before_;
    EXPECT_THROW(open(console), ScriptExhausted);
    return terminal.screens_at_reads().at(0);
  }

  // The dialog read the whole script, no more, put the screen back exactly
  // and dropped typed-ahead input once.
  void ExpectClosedCleanly() {
    EXPECT_EQ(terminal_.steps_left(), 0u);
    // Screens are compared whole with ==, and on a mismatch the current screen is printed as text
    // for inspection.
    EXPECT_TRUE(console_.screen() == before_) << "screen not restored:\n"
                                              << console_.screen().ToText();
    EXPECT_EQ(terminal_.discards(), 1);
  }

  // Members are initialised in declaration order: terminal_ needs clock_, and console_ needs both.
  // Reordering these fields would hand over members that are not yet constructed.
  VirtualClock clock_;
  ScriptedTerminal terminal_{&clock_};
  Console console_{terminal_, clock_};
  Screen before_;
};

// ---------------------------------------------------------------- IString

TEST(MessageBoxIStringTest, ExpandsOnlyTheLineBreakAndTabEscapes) {
  // Only the two-character sequences backslash-n and backslash-t become a line break and a tab.
  // Any other backslash, including a trailing one or backslash-x, passes through unchanged, and
  // real breaks already in the text stay as they are.
  EXPECT_EQ(IString(R"(one\ntwo\tthree)"), "one\ntwo\tthree");
  EXPECT_EQ(IString(R"(\n\n\t)"), "\n\n\t");
  EXPECT_EQ(IString(R"(C:\games\x\)"), R"(C:\games\x\)");
  EXPECT_EQ(IString("real\nbreak"), "real\nbreak");
}

// ------------------------------------------------------------ Message box

using MessageBoxTest = DialogTest;

// style picks the buttons, icon and default button. script is the input queued before the box
// opens. answer is what ConsoleMessageBox must return.
struct AnswerCase {
  MessageBoxStyle style;
  std::vector<InputEvent> script;
  MessageAnswer answer;
};

TEST_F(MessageBoxTest, AnswersEachStyleFromTheKeyboard) {
  const ExtendedKey kLeft = ExtendedKey::kLeft;
  const ExtendedKey kRight = ExtendedKey::kRight;
  // Enter takes the default button, arrows and Tab move between buttons, and a letter picks the
  // button it starts. In an OK box, Esc answers OK and 'y' is ignored. Where no Cancel exists, as
  // in the Yes/No styles, Esc is ignored. In the last case the style's third value is 2 and Enter
  // answers Cancel, the third of Yes, No and Cancel.
  const std::vector<AnswerCase> cases = {
      {kOkBox, {kEnter}, MessageAnswer::kOk},
      {kOkBox, {kEsc}, MessageAnswer::kOk},
      {kOkBox, {Key('y'), Key('o')}, MessageAnswer::kOk},  // no Yes button here
      {kStopBox, {kEnter}, MessageAnswer::kOk},
      {kYesNoBox, {kEnter}, MessageAnswer::kYes},
      {kYesNoBox, {Ext(kRight), kEnter}, MessageAnswer::kNo},
      {kYesNoBox, {Key(kKeyTab), kEnter}, MessageAnswer::kNo},
      {kYesNoBox,
       {kEsc, Key('c'), Key('n')},
       MessageAnswer::kNo},  // Esc means nothing here
      {kYesNoBox, {Key('Y')}, MessageAnswer::kYes},
      {kOkCancelWarningBox, {kEnter}, MessageAnswer::kOk},
      {kOkCancelWarningBox, {kEsc}, MessageAnswer::kCancel},
      {kOkCancelWarningBox, {Key('c')}, MessageAnswer::kCancel},
      {kOkCancelWarningBox, {Ext(kLeft), kEnter}, MessageAnswer::kCancel},
      {kYesNoDefaultNoBox, {kEnter}, MessageAnswer::kNo},
      {kYesNoDefaultNoBox, {Ext(kLeft), kEnter}, MessageAnswer::kYes},
      {kYesNoDefaultNoBox,
       {Ext(kRight), Ext(kRight), kEnter},
       MessageAnswer::kNo},
      {kYesNoDefaultNoBox, {Key('y')}, MessageAnswer::kYes},
      {kQuestionDefaultNoBox, {kEsc, kEnter}, MessageAnswer::kNo},
      {kQuestionDefaultNoBox, {Key('N')}, MessageAnswer::kNo},
      {{MessageButtons::kYesNoCancel}, {kEsc}, MessageAnswer::kCancel},
      {{MessageButtons::kYesNoCancel, MessageIcon::kNone, 2},
       {kEnter},
       MessageAnswer::kCancel},
  };
  // Each case gets its own clock, terminal and console starting from before_, so one case's
  // leftover events or screen cannot leak into the next. SCOPED_TRACE adds the case index to any
  // failure.
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
    VirtualClock clock;
    ScriptedTerminal terminal(&clock);
    Console console(terminal, clock);
    console.screen() = before_;
    Play(terminal, c.script);
    EXPECT_EQ(ConsoleMessageBox(console, "Are you sure?", c.style, "Quit"),
              c.answer);
    // Besides the answer, every style must consume exactly its script, restore the screen and
    // discard typed-ahead input once.
    EXPECT_EQ(terminal.steps_left(), 0u);
    EXPECT_TRUE(console.screen() == before_);
    EXPECT_EQ(terminal.discards(), 1);
  }
}

// FirstScreen returns the box before any input, so the highlight seen is the style's default,
// which is No for kYesNoDefaultNoBox.
TEST_F(MessageBoxTest, ShowsTextTitleAndButtonsWithTheDefaultHighlighted) {
  const Screen shown = FirstScreen([](Console& c) {
    ConsoleMessageBox(c, "Are you sure you want to QUIT?", kYesNoDefaultNoBox,
                      "Quit Validation", MessageIcon::kExclamation);
  });
  const Pos title = Locate(shown, " Quit Validation ");
  const Pos text = Locate(shown, "Are you sure you want to QUIT?");
  const Pos yes = Locate(shown, "[ Yes ]");
  const Pos no = Locate(shown, "[ No ]");
  // The title sits in the top border, the buttons under the text.
  EXPECT_EQ(shown.At(title.row, title.col - 1).ch, 205);
  // Rows are compared with each other rather than with fixed numbers, so the test holds wherever
  // the box is placed.
  EXPECT_LT(title.row, text.row);
  EXPECT_LT(text.row, yes.row);
  EXPECT_EQ(yes.row, no.row);
  // Only No carries kHighlightAttr, and the cursor is hidden in this box.
  EXPECT_EQ(shown.At(no.row, no.col).attr, dialog::kHighlightAttr);
  EXPECT_NE(shown.At(yes.row, yes.col).attr, dialog::kHighlightAttr);
  EXPECT_FALSE(shown.cursor_visible());
}

// Labels are found on a dry-run screen, and three clicks are then queued for the real run. The
// clicks on the text and on row 1, column 1 must be ignored. The click four columns into "[ Cancel
// ]" must answer Cancel, which shows that any column of the label counts.
TEST_F(MessageBoxTest, AClickOnAButtonAnswersAndOtherClicksAreIgnored) {
  auto open = [](Console& c) {
    return ConsoleMessageBox(c, "Connect now?", kOkCancelWarningBox, "Web");
  };
  const Screen shown = FirstScreen(open);
  const Pos cancel = Locate(shown, "[ Cancel ]");
  const Pos text = Locate(shown, "Connect now?");
  terminal_.Click(text.row, text.col);
  terminal_.Click(1, 1);
  Click({cancel.row, cancel.col + 4});
  // steps_left reaching zero in ExpectClosedCleanly also shows that the two ignored clicks were
  // read and dropped, not left in the queue.
  EXPECT_EQ(open(console_), MessageAnswer::kCancel);
  ExpectClosedCleanly();
}

// An empty title is accepted, and the click position comes from a dry run of the same call.
TEST_F(MessageBoxTest, ClickOnYesOfAYesNoBox) {
  auto open = [](Console& c) {
    return ConsoleMessageBox(c, "Again?", kYesNoBox, "");
  };
  Click(Locate(FirstScreen(open), "[ Yes ]"));
  EXPECT_EQ(open(console_), MessageAnswer::kYes);
  ExpectClosedCleanly();
}

TEST_F(MessageBoxTest, EscapesAndRealBreaksLayOutTheSame) {
  // Returns the opening screen for a given text, so the escaped and real forms can be compared
  // cell for cell.
  auto with = [this](std::string text) {
    return FirstScreen([&](Console& c) {
      ConsoleMessageBox(c, text, kYesNoDefaultNoBox, "Q");
    });
  };
  const Screen escaped =
      with(R"(First line\n\n\t   Lose [ 40 ] points.\n\tSure?)");
  const Screen real = with("First line\n\n\t   Lose [ 40 ] points.\n\tSure?");
  EXPECT_TRUE(escaped == real) << escaped.ToText();
  const Pos first = Locate(real, "First line");
  const Pos lose = Locate(real, "Lose [ 40 ] points.");
  const Pos sure = Locate(real, "Sure?");
  // The blank line puts "Lose" two rows below "First line". A tab expands to 8 columns and the
  // three spaces after it are kept, so "Lose" starts 8 + 3 = 11 columns in, while "Sure?", after a
  // bare tab, starts 8 columns in.
  EXPECT_EQ(lose.row, first.row + 2);
  EXPECT_EQ(lose.col, first.col + 8 + 3);
  EXPECT_EQ(sure.row, first.row + 3);
  EXPECT_EQ(sure.col, first.col + 8);
  // The blank row holds no backslash, so the escape was not drawn literally.
  EXPECT_EQ(real.RowText(first.row + 1).find('\\'), std::string::npos);
}

// Forty words of the form wordN, a real break and a second paragraph, under a 120-column title,
// must fit on the screen with characters 201 and 188 both still found.
TEST_F(MessageBoxTest, LongTextWrapsAtWordsInsideTheScreen) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
  text += "\nsecond paragraph";
  const Screen shown = FirstScreen([&](Console& c) {
    ConsoleMessageBox(c, text, kOkBox, std::string(120, 'T'));
  });
  // Reading the text rows back gives the words in order, none split.
  const Pos start = Locate(shown, "word0 ");
  std::string read;
  // From the row holding word0, each row is read 80 columns from that column, cut at the first
  // byte 186 and trimmed. The first row that is empty inside ends the text. Joining the rows with
  // spaces must rebuild the input, which proves every word appears once and none is split.
  for (int row = start.row; row <= Screen::kRows; ++row) {
    const std::string line = TrimRight(shown.TextAt(row, start.col, 80));
    const size_t border = line.find(static_cast<char>(186));
    const std::string inside = TrimRight(line.substr(0, border));
    if (inside.empty()) break;
    read += inside + " ";
  }
  // Subtracting 17 strips the break byte and the 16 letters of "second paragraph", leaving the
  // forty words, each with its trailing space.
  EXPECT_EQ(read, text.substr(0, text.size() - 17) + "second paragraph ");
  EXPECT_TRUE(Find(shown, std::string(1, static_cast<char>(201))));
  EXPECT_TRUE(Find(shown, std::string(1, static_cast<char>(188))));
}

// A hundred escaped breaks give more lines than the screen has rows, yet the box must still open,
// take Enter and restore the screen.
TEST_F(MessageBoxTest, AHundredLinesStillFitAndAnswer) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "line\\n";
  Script({kEnter});
  EXPECT_EQ(ConsoleMessageBox(console_, text, kOkBox, "Many",
                              MessageIcon::kInformation),
            MessageAnswer::kOk);
  ExpectClosedCleanly();
}

// --------------------------------------------------------------- List box

class ListBoxTest : public DialogTest {
 protected:
  // The names run from A-player-1 to Z-player-26 and then repeat the letters, so item i + 1 starts
  // with 'A' + i % 26. For example, item 29 is C-player-29, the second name starting with C.
  ListBoxTest() {
    for (int i = 0; i < 1000; ++i) {
      names_.push_back(std::string(1, static_cast<char>('A' + i % 26)) +
                       "-player-" + std::to_string(i + 1));
    }
  }
  // Opens the centred list box with a fixed prompt and title. The one-argument overload opens
  // names_ on the fixture's console with the given answer mode.
  std::string Open(Console& c, const std::vector<std::string>& items,
                   ListAnswer mode = ListAnswer::kItemNumber) {
    return ConsoleListBox(c, kCentred, "Please select your name",
                          "PLAYER NAME LOGIN", items, mode);
  }
  std::string Open(ListAnswer mode = ListAnswer::kItemNumber) {
    return Open(console_, names_, mode);
  }
  // The number of item rows the box shows.
  int VisibleRows(const Screen& shown) {
    // Counts the screen rows that contain "-player-". This equals the number of item rows only
    // while the prompt and title never contain that text.
    int rows = 0;
    for (int row = 1; row <= Screen::kRows; ++row) {
      rows += shown.RowText(row).find("-player-") != std::string::npos;
    }
    return rows;
  }

  std::vector<std::string> names_;
};

TEST_F(ListBoxTest, KeysMoveTheHighlightThroughAThousandNames) {
  const int visible =
      VisibleRows(FirstScreen([this](Console& c) { Open(c, names_); }));
  // The row count is measured on a dry run, so the paging cases do not depend on the box height.
  // The 5 to 15 bounds guard that measurement.
  ASSERT_GE(visible, 5);
  ASSERT_LE(visible, 15);
  const ExtendedKey kDown = ExtendedKey::kDown;
  const ExtendedKey kUp = ExtendedKey::kUp;
  const ExtendedKey kPgDn = ExtendedKey::kPageDown;
  const ExtendedKey kPgUp = ExtendedKey::kPageUp;
  // Worked values: PageDown from item 1 moves one page, to 1 + visible. 'c' jumps to the first C
  // item, 3, and 'C' then to the next one, 29. From item 1000, 'a' wraps round to 1. '?' matches
  // nothing and leaves 1. Down at 1000 and Up at 1 do not move.
  const struct {
    std::vector<InputEvent> script;
    std::string answer;
  } cases[] = {
      {{kEnter}, "1"},
      {{Ext(ExtendedKey::kEnd), kEnter}, "1000"},
      {{Ext(ExtendedKey::kEnd), Ext(kDown), Ext(ExtendedKey::kHome), kEnter},
       "1"},
      {{Ext(kUp), Ext(kDown), Ext(kDown), Ext(kUp), kEnter}, "2"},
      {{Ext(kPgDn), kEnter}, std::to_string(1 + visible)},
      {{Ext(kPgDn), Ext(kPgDn), Ext(kPgUp), kEnter},
       std::to_string(1 + visible)},
      {{Key('c'), kEnter}, "3"},
      {{Key('c'), Key('C'), kEnter}, "29"},
      {{Ext(ExtendedKey::kEnd), Key('a'), kEnter}, "1"},  // wraps round
      {{Key('?'), kEnter}, "1"},
  };
  // The screen is not painted here; each case uses a fresh console, since only the answer and the
  // script use are checked.
  for (const auto& c : cases) {
    SCOPED_TRACE("case " + std::to_string(&c - cases));
    VirtualClock clock;
    ScriptedTerminal terminal(&clock);
    Console console(terminal, clock);
    Play(terminal, c.script);
    EXPECT_EQ(Open(console, names_), c.answer);
    EXPECT_EQ(terminal.steps_left(), 0u);
  }
}

TEST_F(ListBoxTest, ScrollsSoTheHighlightStaysInView) {
  Script({Ext(ExtendedKey::kEnd), kEsc});
  EXPECT_EQ(Open(), "");
  // Read 1 is the screen when the box reads Esc, after End was handled. The last name is
  // L-player-1000, because 999 % 26 is 11. Its attribute must differ from the row above, and
  // "A-player-1 " must be gone; the trailing space keeps names such as A-player-105 from matching.
  const Screen after_end = terminal_.screens_at_reads().at(1);
  const Pos last = Locate(after_end, "L-player-1000");
  EXPECT_NE(after_end.At(last.row, last.col).attr,
            after_end.At(last.row - 1, last.col).attr);  // highlighted
  EXPECT_FALSE(Find(after_end, "A-player-1 "));
  ExpectClosedCleanly();
}

TEST_F(ListBoxTest, AnswersWithTheNumberOrTheText) {
  // One queued script serves both runs. The first box takes Down and Enter and answers the number
  // 2. The second takes the remaining Down and Enter and answers the text of that item.
  Script({Ext(ExtendedKey::kDown), kEnter, Ext(ExtendedKey::kDown), kEnter});
  EXPECT_EQ(Open(ListAnswer::kItemNumber), "2");
  EXPECT_EQ(Open(ListAnswer::kItemText), "B-player-2");
}

// Positions come from a dry-run screen, and each click is queued just before the run that reads
// it. Each run opens with item 1 at the top, so after the down arrow scrolls one line, a click on
// the first item row picks item 2.
TEST_F(ListBoxTest, ClicksChooseItemsScrollAndCancel) {
  const Screen shown = FirstScreen([this](Console& c) { Open(c, names_); });
  const int visible = VisibleRows(shown);
  const Pos seventh = Locate(shown, "G-player-7");
  const Pos down_arrow = Locate(shown, std::string(1, '\x1f'));
  const Pos up_arrow = Locate(shown, std::string(1, '\x1e'));
  const Pos first_item = Locate(shown, "A-player-1");
  ASSERT_EQ(up_arrow.col, down_arrow.col);

  Click(seventh);
  EXPECT_EQ(Open(), "7");
  // One line down: the first row now holds the second item.
  Click(down_arrow);
  Click(first_item);
  EXPECT_EQ(Open(), "2");
  // A click on the track below the thumb pages down; Enter takes the item
  // the highlight was pulled to.
  Click({down_arrow.row - 1, down_arrow.col});
  Script({kEnter});
  EXPECT_EQ(Open(), std::to_string(1 + visible));
  // A click on Cancel answers empty text. Down followed by a click on OK answers the item moved
  // to, which is 2.
  Click(Locate(shown, "[ Cancel ]"));
  EXPECT_EQ(Open(), "");
  Script({Ext(ExtendedKey::kDown)});
  Click(Locate(shown, "[ OK ]"));
  EXPECT_EQ(Open(), "2");
  EXPECT_EQ(terminal_.steps_left(), 0u);
  EXPECT_TRUE(console_.screen() == before_);
}

TEST_F(ListBoxTest, EscapeCancelsAndRestoresTheScreen) {
  Script({Ext(ExtendedKey::kDown), kEsc});
  EXPECT_EQ(Open(), "");
  ExpectClosedCleanly();
}

// With no items, Down, 'a' and End do nothing, and Enter answers empty text in the first run. The
// leftover Esc then closes the second run, and steps_left of zero confirms this split.
TEST_F(ListBoxTest, AnEmptyListAnswersNothing) {
  Script({Ext(ExtendedKey::kDown), Key('a'), Ext(ExtendedKey::kEnd), kEnter,
          kEsc});
  EXPECT_EQ(Open(console_, {}, ListAnswer::kItemNumber), "");
  EXPECT_EQ(Open(console_, {}, ListAnswer::kItemText), "");
  EXPECT_EQ(terminal_.steps_left(), 0u);
  EXPECT_TRUE(console_.screen() == before_);
}

TEST_F(ListBoxTest, AShortMenuIsCentredAndShowsItsPrompt) {
  const std::vector<std::string> items = {"About This Program",
                                          "Help/Instructions"};
  const Screen shown = FirstScreen([&](Console& c) {
    ConsoleListBox(c, kCentred, "Choose Your Option", "HELP MENU", items,
                   ListAnswer::kItemNumber);
  });
  const Pos corner = Locate(shown, std::string(1, static_cast<char>(201)));
  const Pos opposite = Locate(shown, std::string(1, static_cast<char>(188)));
  // Centred to within one cell on each axis: the gap before character 201 equals, within one, the
  // gap after character 188, both left to right and top to bottom.
  EXPECT_LE(std::abs((corner.col - 1) - (Screen::kCols - opposite.col)), 1);
  EXPECT_LE(std::abs((corner.row - 1) - (Screen::kRows - opposite.row)), 1);
  EXPECT_LT(Locate(shown, "Choose Your Option").row,
            Locate(shown, "About This Program").row);
  EXPECT_FALSE(shown.cursor_visible());
}

// A 300-character item, a 500-character prompt and a 200-character title, placed at AtCell(40, 1),
// must still open and answer. Down and Enter pick the second item, returned as its text.
TEST_F(ListBoxTest, OversizedItemsAndPromptStayOnTheScreen) {
  const std::vector<std::string> items = {std::string(300, 'x'), "short"};
  Script({Ext(ExtendedKey::kDown), kEnter});
  EXPECT_EQ(ConsoleListBox(console_, AtCell(40, 1), std::string(500, 'p'),
                           std::string(200, 't'), items, ListAnswer::kItemText),
            "short");
  ExpectClosedCleanly();
}

// -------------------------------------------------------------- Input box

class InputBoxTest : public DialogTest {
 protected:
  // Opens the centred entry-style box with a given initial text and maximum length, which defaults
  // to 255.
  std::optional<std::string> Open(Console& c, std::string_view initial = "",
                                  int max_length = 255) {
    return ConsoleInputBox(c, InputBoxStyle::kEntry, kCentred,
                           "Enter your name", "Acquire Player Name", initial,
                           max_length);
  }
  std::optional<std::string> Open(std::string_view initial = "",
                                  int max_length = 255) {
    return Open(console_, initial, max_length);
  }
};

TEST_F(InputBoxTest, EnterReturnsTheTypedTextAndEscapeCancels) {
  terminal_.Keys("Alice").Enter();
  EXPECT_EQ(Open(), "Alice");
  ExpectClosedCleanly();

  // Queued keys are split across the runs in order. Bob and Escape close the first box as
  // cancelled, so its typed text is lost; Carol and Enter are then read by the second box.
  terminal_.Keys("Bob").Escape().Keys("Carol").Enter();
  EXPECT_EQ(Open(), std::nullopt);
  EXPECT_EQ(Open(), "Carol");
  // Enter on an empty field answers empty text, which is not a cancel.
  terminal_.Enter();
  EXPECT_EQ(Open(), "");
}

TEST_F(InputBoxTest, EditsWithinTheText) {
  const ExtendedKey kLeft = ExtendedKey::kLeft;
  const ExtendedKey kRight = ExtendedKey::kRight;
  // Examples: from "hello", Backspace removes the o, Left steps back one, and y goes in there,
  // giving "helyl". Backspace at the start does nothing. A 5-character limit drops the sixth key,
  // and an initial text longer than the limit is cut to it. With "abcd" at limit 4, x at Home is
  // refused while the field is full, Delete frees room, and the next x gives "xbcd". Tab and byte
  // 1 are ignored, while 0x82 and 0xFF are kept.
  const struct {
    std::string initial;
    int max_length;
    std::vector<InputEvent> script;
    std::string answer;
  } cases[] = {
      {"hello",
       255,
       {Ext(ExtendedKey::kHome), Ext(ExtendedKey::kDelete), Key('J')},
       "Jello"},
      {"hello", 255, {Key(kKeyBackspace), Ext(kLeft), Key('y')}, "helyl"},
      {"ab",
       255,
       {Ext(kLeft), Ext(kLeft), Ext(kLeft), Key(kKeyBackspace), Key('>')},
       ">ab"},
      {"ab", 255, {Ext(kRight), Ext(ExtendedKey::kDelete), Key('c')}, "abc"},
      {"ab",
       255,
       {Ext(ExtendedKey::kHome), Ext(ExtendedKey::kEnd), Key('c')},
       "abc"},
      {"",
       5,
       {Key('a'), Key('b'), Key('c'), Key('d'), Key('e'), Key('f')},
       "abcde"},
      {"toolongtext", 4, {}, "tool"},
      {"abcd",
       4,
       {Ext(ExtendedKey::kHome), Key('x'), Ext(ExtendedKey::kDelete), Key('x')},
       "xbcd"},
      {"",
       255,
       {Key(kKeyTab), Key(1), Key('a'), Key(0x82), Key(0xFF), Key(' ')},
       "a\x82\xFF "},
      {"", 0, {Key('a')}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("case " + std::to_string(&c - cases));
    VirtualClock clock;
    ScriptedTerminal terminal(&clock);
    Console console(terminal, clock);
    Play(terminal, c.script);
    // Enter is appended after each script, so every case ends by answering.
    terminal.Enter();
    EXPECT_EQ(Open(console, c.initial, c.max_length), c.answer);
    EXPECT_EQ(terminal.steps_left(), 0u);
  }
}

// The cursor starts at the end of the initial text, three columns past its start. A click one
// column into "abc" puts the cursor after the a, so X goes there. A click 30 columns in, beyond
// the text, puts it at the end, giving "aXbc!".
TEST_F(InputBoxTest, TheCursorShowsInTheFieldAndFollowsAClick) {
  const Screen shown = FirstScreen([this](Console& c) { Open(c, "abc"); });
  const Pos text = Locate(shown, "abc");
  EXPECT_TRUE(shown.cursor_visible());
  EXPECT_EQ(shown.cursor_row(), text.row);
  EXPECT_EQ(shown.cursor_col(), text.col + 3);
  EXPECT_LT(Locate(shown, "Enter your name").row, text.row);
  EXPECT_TRUE(Find(shown, " Acquire Player Name "));

  Click({text.row, text.col + 1});
  terminal_.Key('X');
  Click({text.row, text.col + 30});  // past the end of the text
  terminal_.Key('!').Enter();
  EXPECT_EQ(Open("abc"), "aXbc!");
  ExpectClosedCleanly();
}

// Seventy typed letters are more than the field shows. The last screen read, just before Enter,
// must show the final ten letters and not the first twenty, with the last letter directly left of
// the cursor.
TEST_F(InputBoxTest, ALongEntryScrollsWithinTheField) {
  std::string typed;
  for (int i = 0; i < 70; ++i) typed.push_back(static_cast<char>('A' + i % 26));
  terminal_.Keys(typed).Enter();
  EXPECT_EQ(Open(), typed);
  const Screen& last = terminal_.screens_at_reads().back();
  EXPECT_TRUE(Find(last, typed.substr(60)));
  EXPECT_FALSE(Find(last, typed.substr(0, 20)));
  EXPECT_EQ(last.At(last.cursor_row(), last.cursor_col() - 1).ch, typed.back());
}

// Clicks on OK and Cancel answer the same way Enter and Escape do, with the text typed before the
// click.
TEST_F(InputBoxTest, ButtonsAnswerLikeEnterAndEscape) {
  const Screen shown = FirstScreen([this](Console& c) { Open(c); });
  terminal_.Keys("Dee");
  Click(Locate(shown, "[ OK ]"));
  EXPECT_EQ(Open(), "Dee");
  terminal_.Keys("Eve");
  Click(Locate(shown, "[ Cancel ]"));
  EXPECT_EQ(Open(), std::nullopt);
  EXPECT_TRUE(console_.screen() == before_);
}

TEST_F(InputBoxTest, PlacedStyleOpensAtItsCellAndIsClampedIntoTheScreen) {
  // corner_at takes the column first but passes AtCell(row, col). The first request expects
  // character 201 at row 19, column 54, exactly where asked. A request at column 79, row 25 must
  // pull the box up and left so that character 188 still shows.
  auto corner_at = [this](int col, int row) {
    const Screen shown = FirstScreen([&](Console& c) {
      ConsoleInputBox(c, InputBoxStyle::kCompactEntry, AtCell(row, col),
                      "Enter Your GUESS", "Solve The Puzzle", "", 255);
    });
    const Pos top_left = Locate(shown, std::string(1, static_cast<char>(201)));
    EXPECT_TRUE(Find(shown, std::string(1, static_cast<char>(188))));
    EXPECT_TRUE(Find(shown, "Enter Your GUESS"));
    return top_left;
  };
  const Pos guess = corner_at(54, 19);
  EXPECT_EQ(guess.row, 19);
  EXPECT_EQ(guess.col, 54);
  const Pos clamped = corner_at(79, 25);
  EXPECT_LT(clamped.row, 25);
  EXPECT_LT(clamped.col, 79);
}

// ------------------------------------------------------------ Text viewer

class TextViewerTest : public DialogTest {
 protected:
  void View(std::string_view text) {
    ConsoleTextViewer(console_, "Game Instructions", text);
  }
  static std::string LineName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "Line %03d", n);
    return name;
  }
  static std::string Numbered(int count, std::string_view line_end) {
    std::string text;
    for (int i = 1; i <= count; ++i)
      text += LineName(i) + std::string(line_end);
    return text;
  }
  // How many text rows the viewer shows, counted down from its first line.
  static int TextRows(const Screen& shown, const Pos& top) {
    int rows = 0;
    while (shown.TextAt(top.row + rows, top.col, 5) == "Line ") ++rows;
    return rows;
  }
};

TEST_F(TextViewerTest, ScrollsWithTheKeys) {
  terminal_.Extended(ExtendedKey::kPageDown)
      .Extended(ExtendedKey::kUp)
      .Extended(ExtendedKey::kEnd)
      .Extended(ExtendedKey::kDown)
      .Extended(ExtendedKey::kHome)
      .Escape();
  View(Numbered(100, "\r\n"));
  ExpectClosedCleanly();

  const std::vector<Screen>& at = terminal_.screens_at_reads();
  ASSERT_EQ(at.size(), 6u);
  const Pos top = Locate(at[0], "Line 001");
  const int rows = TextRows(at[0], top);
  ASSERT_GE(rows, 10);
  auto first_line = [&](const Screen& s) {
    return s.TextAt(top.row, top.col, 8);
  };
  EXPECT_EQ(first_line(at[1]), LineName(1 + rows));
  EXPECT_EQ(first_line(at[2]), LineName(rows));
  EXPECT_EQ(at[3].TextAt(top.row + rows - 1, top.col, 8), "Line 100");
  EXPECT_TRUE(at[4] == at[3]);  // already at the end
  EXPECT_TRUE(at[5] == at[0]);
  EXPECT_FALSE(at[0].cursor_visible());
  EXPECT_TRUE(Find(at[0], " Game Instructions "));
}

TEST_F(TextViewerTest, ScrollBarAndCloseButtonAnswerClicks) {
  const std::string text = Numbered(60, "\n");
  const Screen shown =
      FirstScreen([&](Console& c) { ConsoleTextViewer(c, "T", text); });
  const Pos top = Locate(shown, "Line 001");
  const Pos down = Locate(shown, std::string(1, '\x1f'));
  Click(down);
  Click(down);
  Click(Locate(shown, std::string(1, '\x1e')));
  Click({down.row - 1, down.col});  // the track below the thumb
  Click({down.row - TextRows(shown, top) + 2, down.col});  // above it
  Click(Locate(shown, "[ Close ]"));
  View(text);
  ExpectClosedCleanly();

  const std::vector<Screen>& at = terminal_.screens_at_reads();
  ASSERT_EQ(at.size(), 6u);
  auto first_line = [&](const Screen& s) {
    return s.TextAt(top.row, top.col, 8);
  };
  EXPECT_EQ(first_line(at[1]), "Line 002");
  EXPECT_EQ(first_line(at[2]), "Line 003");
  EXPECT_EQ(first_line(at[3]), "Line 002");
  EXPECT_EQ(first_line(at[4]), LineName(2 + TextRows(shown, top)));
  EXPECT_EQ(first_line(at[5]), "Line 002");
}

TEST_F(TextViewerTest, LaysOutLineEndsTabsAndLongLines) {
  std::string words;
  for (int i = 0; i < 60; ++i) words += "w" + std::to_string(i) + " ";
  const std::string text = "one\r\ntwo\nthree\rfour\r\n\r\nx\ty\n" + words +
                           "\n" + std::string(150, 'k') + "\ncaf\xE9 \x93q\x94";
  const Screen shown =
      FirstScreen([&](Console& c) { ConsoleTextViewer(c, "T", text); });
  const Pos one = Locate(shown, "one");
  auto row = [&](int i) {
    return TrimRight(shown.TextAt(one.row + i, one.col, 90));
  };
  // Cuts each row at the first of those four bytes, so characters drawn to the right of the text
  // are left out of the comparison.
  auto text_of = [&](int i) {
    const std::string r = row(i);
    return TrimRight(r.substr(0, r.find_first_of("\xb0\x1e\x1f\xdb")));
  };
  // CR LF, LF and a bare CR each end a line, and the CR LF pair after "four" gives one blank row.
  // In "x\ty", the tab moves y to the ninth column.
  EXPECT_EQ(text_of(1), "two");
  EXPECT_EQ(text_of(2), "three");
  EXPECT_EQ(text_of(3), "four");
  EXPECT_EQ(text_of(4), "");
  EXPECT_EQ(text_of(5), "x       y");
  // The words wrap at blanks and read back in order.
  std::string read;
  int i = 6;
  for (; text_of(i)[0] == 'w'; ++i) read += text_of(i) + " ";
  EXPECT_EQ(read, words);
  EXPECT_GT(i, 7);
  // A word longer than the box is cut at the box's width.
  const std::string k1 = text_of(i), k2 = text_of(i + 1), k3 = text_of(i + 2);
  // The 150-letter word is cut over three rows whose lengths add up to 150, the first at least 70
  // wide.
  EXPECT_EQ(k1.size() + k2.size() + k3.size(), 150u);
  EXPECT_GE(k1.size(), 70u);
  // The last line's high bytes are expected as shown: the first becomes byte 0x82 and the other
  // two become question marks.
  EXPECT_EQ(text_of(i + 3), "caf\x82 ?q?");
}

// Builds 600 numbered words into lines of at most 79 columns, which the viewer must refill into
// its box. The loop then collects the top row of each screen until scrolling stops, and adds every
// row of the final screen. Together these rows must spell every word once, in order.
TEST_F(TextViewerTest, ScrollsThroughARefilledParagraph) {
  // One paragraph of numbered words, its lines written 79 columns wide.
  std::string words;
  std::string text;
  std::string line;
  for (int i = 1; i <= 600; ++i) {
    const std::string word = "w" + std::to_string(i);
    words += word + " ";
    if (line.size() + 1 + word.size() > 79) {
      text += line + "\r\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  text += line + "\r\n";
  for (int i = 0; i < 80; ++i) terminal_.Extended(ExtendedKey::kDown);
  terminal_.Extended(ExtendedKey::kHome).Escape();
  View(text);
  ExpectClosedCleanly();

  // Line by line down to the end, the rows read back every word once, in
  // order, two or more to a row.
  const std::vector<Screen>& at = terminal_.screens_at_reads();
  const Pos top = Locate(at[0], "w1 ");
  auto row = [&](const Screen& s, int i) {
    return TrimRight(s.TextAt(top.row + i, top.col, 73));
  };
  std::vector<std::string> rows;
  size_t last = 0;
  // The first read whose screen equals the one before marks a Down that no longer scrolls, so the
  // end of the text is in view.
  while (last + 1 < at.size() && !(at[last + 1] == at[last])) {
    rows.push_back(row(at[last++], 0));
  }
  // Counts the text rows from the top row down to the down-arrow row, inclusive.
  const int shown = Locate(at[0], "\x1f").row - top.row + 1;
  for (int i = 0; i < shown; ++i) {
    rows.push_back(row(at[last], i));
  }
  std::string read;
  for (const std::string& r : rows) {
    // Each row must contain a space, so no row holds a lone word.
    EXPECT_NE(r.find(' '), std::string::npos) << r;
    read += r + " ";
  }
  EXPECT_EQ(read, words);
  EXPECT_TRUE(at.back() == at[0]);  // Home
}

TEST_F(TextViewerTest, AnEmptyTextShowsAnEmptyViewer) {
  const Screen shown =
      FirstScreen([](Console& c) { ConsoleTextViewer(c, "Empty", ""); });
  const Pos title = Locate(shown, " Empty ");
  // An empty text still draws the box: the nine rows under the title are blank across columns 4 to
  // 73. PageDown and End are read, and Enter closes the viewer.
  for (int row = title.row + 1; row < title.row + 10; ++row) {
    EXPECT_EQ(shown.TextAt(row, 4, 70), std::string(70, ' '));
  }
  terminal_.Extended(ExtendedKey::kPageDown)
      .Extended(ExtendedKey::kEnd)
      .Enter();
  View("");
  ExpectClosedCleanly();
}

TEST_F(TextViewerTest, BinaryGarbageShowsAsScreenCodes) {
  // 64 KiB of random bytes from a fixed seed, so every run sees the same data. No screen read may
  // contain a zero byte, tab, LF or CR.
  std::mt19937 random(7);
  std::string garbage(64 * 1024, '\0');
  for (char& c : garbage) c = static_cast<char>(random() & 0xFF);
  terminal_.Extended(ExtendedKey::kPageDown)
      .Extended(ExtendedKey::kEnd)
      .Escape();
  View(garbage);
  ExpectClosedCleanly();
  for (const Screen& s : terminal_.screens_at_reads()) {
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (char c : s.RowText(row)) {
        EXPECT_TRUE(c != '\0' && c != '\t' && c != '\n' && c != '\r');
      }
    }
  }
}

TEST_F(TextViewerTest, TenMegabytesOpenAndScrollToTheEnd) {
  std::string big;
  big.reserve(10 << 20);
  // About 10 MiB of repeated lines with tabs and CR LF, then "THE END" with no line end. End must
  // bring that last line into view before Escape closes the viewer.
  while (big.size() < (10u << 20))
    big += "The quick brown fox jumps over the lazy dog.\tAgain and again\r\n";
  big += "THE END";
  terminal_.Extended(ExtendedKey::kEnd).Escape();
  View(big);
  EXPECT_TRUE(Find(terminal_.screens_at_reads().back(), "THE END"));
  ExpectClosedCleanly();
}

}  // namespace
}  // namespace platform
