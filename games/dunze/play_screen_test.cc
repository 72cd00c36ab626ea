/*
 * Tests the play screen and the pop-ups through a scripted terminal. Each test draws a dealt hand,
 * queues keys or clicks, calls a reader or drawer, and checks the screen as the last read saw it,
 * against golden files or against single runs of text with their colours. DealtHand rebuilds the
 * same hand every time from scripted random draws, so the goldens stay stable. The fixture gives
 * the shell a fixed player, total, games counter and allowance, which appear on the panel. Click
 * cases check both the answer and that no scripted step is left unread.
 */
#include "games/dunze/play_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/dunze/popups.h"
#include "games/dunze/screen_items.h"
#include "platform/random.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace games::dunze {
namespace {

using testing_support::ExpectAllShown;
using testing_support::MatchesGolden;
using testing_support::ShellHarness;

// A hand just dealt from a deck in which 1 and 60 changed places: the
// computer holds 60, 2, ... 10, the player 11 to 20, 21 is turned up.
DunzeHand DealtHand() {
  // Thirteen passes of fourteen draws, one for each swap of the shuffle. Every draw names the
  // position being swapped, so each swap stands still except the first, which puts card 60 at
  // position 1 and card 1 at position 60.
  std::vector<double> draws;
  for (int pass = 0; pass < 13; ++pass) {
    for (int i = 1; i <= 14; ++i) {
      draws.push_back(
          testing_support::DrawFor(pass == 0 && i == 1 ? 60 : i, kCardCount));
    }
  }
  platform::ScriptedRandom random(draws);
  DunzeHand hand;
  StartHand(hand, random);
  hand.player_rack[4] = 45;  // 11, 12, 13, 14, 45, 16, ...: 25 points
  // The hand is scored again after the edit; StartHand had scored the dealt 11 to 20 as a complete
  // 75.
  ScoreHands(hand);
  return hand;
}

std::string Golden(const std::string& name) {
  return "games/dunze/testdata/" + name + ".golden";
}

class DunzeScreenTest : public ::testing::Test {
 protected:
  DunzeScreenTest() {
    shell_.current_player = "ANNA LEE                      ";
    shell_.state.player_total = 480;
    shell_.state.games_counter = 7;
    // The allowance text shows on the competition panel after "of", at row 5, column 69.
    shell_.play_allowance_text = "187";
  }

  // The screen as the player's next prompt read it.
  const platform::Screen& AtLastRead() {
    // Each read records the screen as it stood, so the last one is what the prompt under test
    // showed, even if drawing went on after it.
    return harness_.script().screens_at_reads().back();
  }

  ShellHarness harness_{shell::ProgramId::kDunze};
  // shell_ and script_ refer into harness_, which is declared first and so is built before them.
  shell::Shell& shell_ = harness_.NewShell();
  platform::ScriptedTerminal& script_ = harness_.script();
  DunzeHand hand_ = DealtHand();
  const shell::HotSpotSet spots_ = GameBoardSpots();
};

TEST_F(DunzeScreenTest, GoldenPlayScreenAfterTheDeal) {
  RedrawDunzeScreen(shell_, hand_);
  // 'X' is not a move, but ReadMove returns whatever key is typed; only ParseMove rejects it.
  script_.Key('X');
  EXPECT_EQ(ReadMove(shell_, /*with_draw=*/true), "X");
  EXPECT_TRUE(MatchesGolden(AtLastRead(), Golden("play_screen"), &spots_));
  // Checked on the live screen after the return: ReadEntry hides the cursor it showed.
  EXPECT_FALSE(shell_.screen().cursor_visible());
}

TEST_F(DunzeScreenTest, GoldenDrawnCardPrompt) {
  RedrawDunzeScreen(shell_, hand_);
  script_.Key('D');
  // On the dealt hand, DrawCard takes position 22, which still holds card 22; the D answer
  // discards it, so 0 comes back.
  EXPECT_EQ(ReadDrawnCardChoice(shell_, DrawCard(hand_)), 0);
  EXPECT_TRUE(
      MatchesGolden(AtLastRead(), Golden("drawn_card_prompt"), &spots_));
}

// The end of a hand won by the computer's rack on a used-up deck: its rack
// face up over the shading, the prompt area cleared, the empty deck.
TEST_F(DunzeScreenTest, GoldenRevealedRackOnTheEmptyDeck) {
  RedrawDunzeScreen(shell_, hand_);
  // The computer's rack is replaced after the redraw, so only RevealComputerRack shows it; the new
  // rack is in order, as a winning rack would be.
  hand_.computer_rack = {3, 8, 9, 10, 11, 20, 21, 22, 40, 55};
  ShowEmptyDeck(shell_);
  RevealComputerRack(shell_, hand_.computer_rack);
  ClearDunzePrompt(shell_);
  EXPECT_TRUE(MatchesGolden(shell_.screen(), Golden("revealed_rack")));
}

TEST_F(DunzeScreenTest, MovePromptWithoutTheDrawOnAnEmptyDeck) {
  RedrawDunzeScreen(shell_, hand_);
  ShowEmptyDeck(shell_);
  // '+' is the draw key; with the deck empty the prompt still returns it, and the turn loop
  // ignores the draw.
  script_.Key('+');
  EXPECT_EQ(ReadMove(shell_, /*with_draw=*/false), "+");
  const platform::Screen& shown = AtLastRead();
  // Only Take Discard remains: rows 20 and 21, where the draw choice would be, are blank, and the
  // deck card shows the empty-deck drawing.
  ExpectAllShown(shown, {{19, 62, "[", 9, 0},
                         {19, 63, "T", 14, 0},
                         {19, 64, "ake Discard (", 11, 0},
                         {19, 77, "-", 14, 0},
                         {19, 78, ")", 11, 0},
                         {19, 79, "]", 9, 0},
                         {20, 59, std::string(22, ' '), 15, 0},
                         {21, 59, std::string(22, ' '), 15, 0},
                         {24, 62, "Your Choice: ", 11, 0},
                         {7, 48, "   DECK  ", 13, 0},
                         {8, 48, "E        ", 13, 0},
                         {12, 48, "        Y", 13, 0}});
  // The move prompt shows the cursor where its single key is echoed.
  EXPECT_TRUE(shown.cursor_visible());
  EXPECT_EQ(shown.cursor_row(), 24);
  EXPECT_EQ(shown.cursor_col(), 75);
}

TEST_F(DunzeScreenTest, TakePromptAsksUntilASlotIsGiven) {
  RedrawDunzeScreen(shell_, hand_);
  // A letter, Enter alone, 0 and 11 ask again; "1" waits for a second key.
  script_.Key('A').Enter().Keys("0").Enter().Keys("11").Keys("1").Enter();
  EXPECT_EQ(ReadTakeSlot(shell_), 1);
  // ReadsShowing counts the reads whose screen held the prompt text, so each rejected answer must
  // have led to the prompt drawn again.
  EXPECT_EQ(testing_support::ReadsShowing(harness_, "Move to Which Hand"), 8);
  // The last read shows the first "1" echoed at column 78 while the entry waits for its second
  // key.
  ExpectAllShown(AtLastRead(), {{20, 62, "Move to Which Hand", 13, 0},
                                {21, 62, "Position (", 13, 0},
                                {21, 72, "1", 14, 0},
                                {21, 73, "-", 13, 0},
                                {21, 74, "10", 14, 0},
                                {21, 76, ") ", 13, 0},
                                {21, 78, "1", 15, 0}});
  // No Enter is queued here, so the entry ends once its two characters are typed.
  script_.Keys("10");
  EXPECT_EQ(ReadTakeSlot(shell_), 10);
}

// One scripted case: clicks as row and column pairs, keys typed after them, and the answer
// expected as text.
struct ClickCase {
  const char* what;
  std::vector<std::pair<int, int>> clicks;
  std::string keys;
  std::string answer;
};

TEST_F(DunzeScreenTest, ClicksAtTheMovePrompt) {
  // Each click lands on a hot spot that stands for an answer key. A click on a slot answers with
  // that slot's number, and the click that misses at (24, 70) lets the read go on to the next
  // click.
  const std::vector<ClickCase> cases = {
      {"discard card", {{18, 50}}, "", "T"},
      {"deck card", {{10, 55}}, "", "D"},
      {"take button", {{19, 63}}, "", "T"},
      {"draw button", {{21, 70}}, "", "D"},
      {"Help, Scores, Quit", {{15, 63}}, "", "H"},
      {"Quit", {{17, 78}}, "", "Q"},
      {"a miss, then a slot", {{24, 70}, {20, 22}}, "", "1"},
      {"slot 10", {{1, 46}}, "", "10"},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    RedrawDunzeScreen(shell_, hand_);
    for (const auto& [row, col] : c.clicks) script_.Click(row, col);
    EXPECT_EQ(ReadMove(shell_, true), c.answer);
    // No step may be left over, so each case uses exactly its own clicks and keys.
    EXPECT_EQ(script_.steps_left(), 0u);
  }
  // A slot's number is echoed where the answer is typed.
  EXPECT_TRUE(testing_support::TextIs(shell_.screen(), 24, 75, "10", 15, 0));
}

TEST_F(DunzeScreenTest, ClicksAtTheDrawnCardPrompt) {
  // The drawn-card prompt maps clicks in its own way. The discard words and the deck card give D
  // and so 0, while the discard card is no answer there, so the typed "3" and Enter follow it.
  const std::vector<ClickCase> cases = {
      {"(1-10) of row 21 discards", {{21, 63}}, "", "0"},
      {"the Discard word", {{21, 79}}, "", "0"},
      {"the deck card discards", {{12, 56}}, "", "0"},
      {"the discard card asks again", {{16, 48}}, "3\r", "3"},
      {"a slot", {{3, 45}}, "", "10"},
      {"D typed", {}, "d", "0"},
      {"a slot typed", {}, "7\r", "7"},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    RedrawDunzeScreen(shell_, hand_);
    for (const auto& [row, col] : c.clicks) script_.Click(row, col);
    script_.Keys(c.keys);
    // The answer is compared as text, with 0 for the discard; 33 is only the card shown on the
    // deck.
    EXPECT_EQ(std::to_string(ReadDrawnCardChoice(shell_, 33)), c.answer);
    EXPECT_EQ(script_.steps_left(), 0u);
  }
}

TEST_F(DunzeScreenTest, CompetitionPanel) {
  // The game counter is drawn only in competition mode, so the mode is switched on before drawing.
  shell_.competition = shell::Competition::kOn;
  DrawDunzeScreen(shell_);
  ShowDunzeGameCounter(shell_);
  // 7 is the fixture's games counter and 187 its allowance text.
  ExpectAllShown(shell_.screen(), {{5, 62, "  7", 15, 0},
                                   {5, 66, "of", 12, 0},
                                   {5, 69, "187", 15, 0},
                                   {5, 75, "    0", 15, 0}});
}

TEST(DunzePopupTest, GoldenHandResults) {
  struct Case {
    const char* golden;
    Settlement settlement;
    int pause_ms;
  };
  // These settlements match the rules tests' cases. The draw case uses a default Settlement, whose
  // winner is kDraw.
  const Case cases[] = {
      {"won_popup", {Winner::kPlayer, 100, 175, 15, true}, 9000},
      {"lost_popup", {Winner::kComputer, 200, 15, 225, true}, 5000},
      {"draw_popup", {}, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    ShellHarness harness(shell::ProgramId::kDunze);
    shell::Shell& shell = harness.NewShell();
    DunzeHand hand = DealtHand();
    RedrawDunzeScreen(shell, hand);
    const platform::Screen before = shell.screen();
    ShowHandResult(shell, c.settlement);
    EXPECT_TRUE(MatchesGolden(harness.script().screen(), Golden(c.golden)));
    // The harness clock moves only by the pop-up's pause, so its reading equals HandResultPauseMs.
    EXPECT_EQ(harness.clock().NowMs(), c.pause_ms);
    // The golden is matched on the script's screen, which still holds the pop-up, while the
    // shell's screen must equal the copy taken before it.
    EXPECT_TRUE(shell.screen() == before);
  }
}

TEST(DunzePopupTest, QuitQuestion) {
  EXPECT_EQ(QuitQuestionText(55),
            "You have chosen to quit the game prior to game completion.\\n\\n"
            "\\t   You will lose  [ 55 ]  points.\\n\\n\\tAre you sure you "
            "want to quit?");
  ShellHarness harness(shell::ProgramId::kDunze);
  shell::Shell& shell = harness.NewShell();
  harness.script().Enter().Key('Y');
  // No is the default button.
  EXPECT_FALSE(AskQuitHand(shell, 55));
  // The second call reads the queued Y and answers Yes.
  EXPECT_TRUE(AskQuitHand(shell, 55));
  EXPECT_TRUE(MatchesGolden(harness.script().screens_at_reads().back(),
                            Golden("quit_question")));
}

TEST(DunzeScreenItemsTest, SlotAnswers) {
  // Leading spaces are skipped and trailing letters ignored; signs, a leading letter and numbers
  // outside 1 to 10 give 0.
  const std::vector<std::pair<std::string, int>> cases = {
      {"1", 1},  {"10", 10}, {" 5", 5}, {"5A", 5}, {"0", 0},
      {"11", 0}, {"", 0},    {"D", 0},  {"-1", 0}, {"A1", 0},
  };
  for (const auto& [answer, slot] : cases) {
    SCOPED_TRACE(answer);
    EXPECT_EQ(SlotOfAnswer(answer), slot);
  }
}

}  // namespace
}  // namespace games::dunze
