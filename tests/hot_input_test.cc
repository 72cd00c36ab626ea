/*
 * Tests GetHotInput, the field reader that echoes keys at a set screen position and ends on its
 * maximum length, Enter, an instant key or a clicked hot spot, together with the two Enter prompts
 * built on it. Each test scripts keys, extended keys and clicks on a ShellHarness's scripted
 * terminal and runs the routine against a Shell. It then checks the returned text, the scripted
 * steps left unread, and the screens the terminal captured at each read. The fixture's shell_ and
 * script_ are taken from harness_, so they must stay declared after it.
 */
#include "shell/hot_input.h"

#include <gtest/gtest.h>

#include "shell/extra_points.h"
#include "shell/title_menu.h"
#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using platform::ExtendedKey;
using testing_support::Fg;
using testing_support::ShellHarness;

class HotInputTest : public ::testing::Test {
 protected:
  // Reads an entry of up to max_length at (5, 10) with the given keys.
  std::string Read(int max_length, const HotSpotSet& spots = {},
                   bool keep_case = false) {
    // The row and column are fixed so the echo checks can look at (5, 10). With keep_case false
    // the text comes back upper-cased, as TypedEntries shows.
    return GetHotInput(shell_, spots,
                       {.row = 5,
                        .col = 10,
                        .max_length = max_length,
                        .keep_case = keep_case});
  }

  ShellHarness harness_;
  // Members are built in declaration order, so this reference to harness_ works only while
  // harness_ is declared above it.
  Shell& shell_ = harness_.NewShell();
  platform::ScriptedTerminal& script_ = harness_.script();
};

TEST_F(HotInputTest, TypedEntries) {
  struct Case {
    std::string keys;
    int max_length;
    std::string instant;
    std::string result;
    size_t keys_left;
  };
  // keys_left counts the steps the routine never read. For example, in "hx" the H is instant, so
  // the x stays in the script.
  const Case cases[] = {
      {"1234", 4, "", "1234", 0},    // returns by itself at the maximum
      {"ab\r", 4, "", "AB", 0},      // upper-cased, Enter removed
      {"\r", 4, "", "", 0},          // Enter alone gives empty text
      {"5\b\r", 4, "", "", 0},       // Backspace, then Enter
      {"\b\b7\r", 4, "", "7", 0},    // Backspace on nothing does nothing
      {"hx", 4, "HSQ0", "H", 1},     // an instant key returns at once
      {"1h\r", 4, "HSQ0", "1H", 0},  // only the first key can be instant
      {"0", 4, "hsq0", "0", 0},      // instant keys compare upper-cased
      {"30\r", 4, "HSQ0", "30", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // A harness per case gives each case its own script and step count, independent of the
    // fixture's.
    ShellHarness harness;
    Shell& shell = harness.NewShell();
    harness.script().Keys(c.keys);
    EXPECT_EQ(GetHotInput(shell, {},
                          {.row = 5,
                           .col = 10,
                           .max_length = c.max_length,
                           .instant_keys = c.instant}),
              c.result);
    EXPECT_EQ(harness.script().steps_left(), c.keys_left);
  }
}

TEST_F(HotInputTest, EchoAndBackspaceBlanking) {
  script_.Keys("12\b");
  script_.Enter();
  EXPECT_EQ(Read(4), "1");
  // Before the Backspace the field showed "12"; afterwards "1" and a blank.
  EXPECT_EQ(script_.screens_at_reads()[2].TextAt(5, 10, 2), "12");
  // Backspace must write a blank over the dropped character, not just move back. Fg 15 is the
  // colour the echo is drawn in.
  EXPECT_EQ(shell_.screen().TextAt(5, 10, 2), "1 ");
  EXPECT_EQ(Fg(shell_.screen(), 5, 10), 15);
}

TEST_F(HotInputTest, KeepCaseAndExtendedKeys) {
  script_.Extended(ExtendedKey::kLeft)
      .Keys("aB")
      .Extended(ExtendedKey::kEnd)
      .Enter();
  // Left and End add nothing to the entry. keep_case returns "aB" exactly as typed.
  EXPECT_EQ(Read(10, {}, true), "aB");
}

TEST_F(HotInputTest, TypedAheadInputIsDroppedOnceWhenThePromptOpens) {
  script_.Keys("ab\r");
  EXPECT_EQ(Read(5), "AB");
  // Not again between the keys of the entry, which may come in one burst.
  EXPECT_EQ(script_.discards(), 1);
}

TEST_F(HotInputTest, ClicksOnTheTitleSet) {
  script_.Click(1, 1).Click(16, 10).Click(12, 22);
  // The first click that lands in a title spot decides the result. Its word comes back whole even
  // though max_length is 1.
  EXPECT_EQ(Read(1, TitleMenuSpots()), "SCORES");
  script_.Click(19, 3);
  EXPECT_EQ(Read(1, TitleMenuSpots()), "EXIT");
}

TEST_F(HotInputTest, AnEmptySetMissesEveryClick) {
  script_.Click(8, 10).Key('p');
  // With no spots the click is passed over, and the next key is read as typed text.
  EXPECT_EQ(Read(1), "P");
}

TEST_F(HotInputTest, ExtraBoxesEchoTheBoxNumberButNotStop) {
  script_.Click(8, 43);
  // A box click echoes its number into the field and returns it.
  EXPECT_EQ(Read(1, ExtraBoxSpots()), "3");
  EXPECT_EQ(shell_.screen().At(5, 10).ch, '3');
  script_.Click(21, 52);
  // The cell is blanked by hand so that the missing echo of the next click can be seen.
  shell_.screen().At(5, 10).ch = ' ';
  EXPECT_EQ(Read(1, ExtraBoxSpots()), "S");
  EXPECT_EQ(shell_.screen().At(5, 10).ch, ' ');
}

TEST_F(HotInputTest, KeyRegionsTypeTheirCharacter) {
  const HotSpotSet spots = {{3, 3, 1, 5, HotSpot::Outcome::kKey, "7"},
                            {4, 4, 1, 5, HotSpot::Outcome::kKey, "\b"},
                            {5, 5, 1, 5, HotSpot::Outcome::kKey, "\r"}};
  script_.Click(3, 2).Click(3, 2).Click(4, 1).Click(5, 5);
  // Two clicks on the 7 region type "77", the Backspace region removes one, and the Enter region
  // ends the entry with "7".
  EXPECT_EQ(Read(4, spots), "7");
}

TEST_F(HotInputTest, WaitForEnterPromptAndItsClickRegion) {
  script_.Click(24, 33).Click(24, 35);
  WaitForEnter(shell_);
  const platform::Screen& shown = script_.screens_at_reads().front();
  // The prompt starts at column 28, so ENTER occupies columns 35 to 39. The brackets keep the text
  // colour 10, while the key name gets 15.
  EXPECT_EQ(shown.TextAt(24, 28, 25), "Press [ENTER] to Continue");
  EXPECT_EQ(Fg(shown, 24, 28), 10);
  EXPECT_EQ(Fg(shown, 24, 35), 15);
  EXPECT_EQ(Fg(shown, 24, 40), 10);
  // Two columns left of ENTER missed; ENTER itself ended the wait.
  EXPECT_EQ(script_.steps_left(), 0u);
  EXPECT_EQ(script_.screens_at_reads().size(), 2u);
  // The wait must leave the cursor visible for whatever is shown next.
  EXPECT_TRUE(shell_.screen().cursor_visible());
}

TEST_F(HotInputTest, WaitForEnterOrEnd) {
  script_.Extended(ExtendedKey::kEnd).Key('e');
  EXPECT_EQ(WaitForEnterOrEnd(shell_), EnterOrEnd::kEnd);
  const platform::Screen& shown = script_.screens_at_reads().front();
  // The wider prompt starts at column 24, which puts END at columns 54 to 56 and its closing
  // bracket at 57.
  EXPECT_EQ(shown.TextAt(24, 24, 34), "Press [ENTER] to Continue or [END]");
  EXPECT_EQ(Fg(shown, 24, 54), 15);
  EXPECT_EQ(Fg(shown, 24, 56), 15);
  EXPECT_EQ(Fg(shown, 24, 57), 10);  // the closing bracket

  // A click on a letter of END counts as END.
  script_.Click(24, 55);
  EXPECT_EQ(WaitForEnterOrEnd(shell_), EnterOrEnd::kEnd);
  script_.Enter();
  EXPECT_EQ(WaitForEnterOrEnd(shell_), EnterOrEnd::kEnter);
  script_.Key('n');
  // Any other key returns at once as kOther rather than waiting on.
  EXPECT_EQ(WaitForEnterOrEnd(shell_), EnterOrEnd::kOther);
}

}  // namespace
}  // namespace shell
