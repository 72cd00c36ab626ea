#include "games/mulvex/rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/event.h"

namespace games::mulvex {
namespace {

const std::string kEsc(1, static_cast<char>(platform::kKeyEscape));

// A deck that starts with `first` and goes on with every other card in card
// number order.
Deck DeckStarting(const std::vector<std::string>& first) {
  Deck deck;
  size_t at = 0;
  for (const std::string& card : first) deck[at++] = card;
  const std::set<std::string> used(first.begin(), first.end());
  for (int n = 1; n <= kDeckSize; ++n) {
    if (used.count(CardName(n)) == 0) deck[at++] = CardName(n);
  }
  return deck;
}

// A hand under way: the player holds `hand` (kept as given), the pile shows
// `top`, and the deck's next cards are `next`.
MulvexState Playing(Hand hand, std::string top,
                    const std::vector<std::string>& next = {}, int drew = 0) {
  MulvexState state;
  std::vector<std::string> dealt;
  for (const std::string& card : next) dealt.push_back(card);
  state.deck = DeckStarting(dealt);
  state.deck_pos = 1;
  state.player_hand = std::move(hand);
  state.computer_hand = {" 3C", " 4C"};
  state.top_card = std::move(top);
  state.drew_this_turn = drew;
  return state;
}

// Cards of one suit, none of them playable on " 7S" but the ones named.
Hand Filler(int count, char suit = 'D') {
  static const char* const kRanks[] = {" A", " 2", " 3", " 4", " 5", " 6",
                                       " 9", "10", " J", " Q", " K"};
  Hand hand;
  for (int i = 0; i < count; ++i) {
    hand.push_back(std::string(kRanks[i % 11]) + suit);
  }
  return hand;
}

TEST(MulvexDealTest, DealsAlternatelyAndTurnsUpCardSeventeenAsItIs) {
  const Deck deck = DeckStarting({" 9S", " 2C", " 3Z", " 4D", " 5C", " 6S",
                                  " 7D", "10C", " JZ", " QC", " KS", " AD",
                                  " 2D", " 3S", " 4Z", " 5D", " 8Z"});
  MulvexState state;
  state.drew_this_turn = 1;
  DealHand(state, deck);
  EXPECT_EQ(state.player_hand,
            (Hand{" 5C", " 7D", " 2D", " 9S", " KS", " 3Z", " JZ", " 4Z"}));
  EXPECT_EQ(state.computer_hand,
            (Hand{" 2C", " 4D", " 6S", "10C", " QC", " AD", " 3S", " 5D"}));
  // An eight turned up keeps its own suit: hearts, not a named one.
  EXPECT_EQ(state.top_card, " 8Z");
  EXPECT_EQ(state.deck_pos, 18);
  EXPECT_EQ(CardsLeft(state), 35);
  EXPECT_EQ(state.drew_this_turn, 0);
  EXPECT_EQ(PlayerSlot(state, 8), " 4Z");
  EXPECT_EQ(PlayerSlot(state, 9), kNoCard);

  // On it the player may lay a heart or an eight.
  EXPECT_EQ(PlayKey(state, "6").outcome, Outcome::kLaid);
  EXPECT_EQ(state.top_card, " 3Z");
}

TEST(MulvexKeysTest, KeysNameSlotsOneToSixteen) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"1", 1}, {"9", 9}, {"A", 10}, {"D", 13}, {"G", 16}, {"0", 0},
      {"", 0},  {"H", 0}, {"Z", 0},  {"!", 0},  {"12", 0}, {kEsc, 0},
  };
  for (const auto& [key, slot] : cases) {
    EXPECT_EQ(SlotForKey(key), slot) << "key " << key;
  }
  for (int slot = 1; slot <= kNamedSlots; ++slot) {
    EXPECT_EQ(SlotForKey(std::string(1, KeyForSlot(slot))), slot);
  }
}

TEST(MulvexTurnTest, KeysLayLegalCardsAndIgnoreTheRest) {
  struct Case {
    const char* name;
    std::string key;
    int drew;
    Outcome outcome;
    std::string top;  // afterwards
  };
  // Hand: 2C 7D 2S KZ on the seven of spades.
  const std::vector<Case> cases = {
      {"suit", "3", 0, Outcome::kLaid, " 2S"},
      {"rank", "2", 0, Outcome::kLaid, " 7D"},
      {"neither", "1", 0, Outcome::kIgnored, " 7S"},
      {"illegal heart", "4", 0, Outcome::kIgnored, " 7S"},
      {"empty slot", "5", 0, Outcome::kIgnored, " 7S"},
      {"slot nine", "9", 0, Outcome::kIgnored, " 7S"},
      {"slot ten", "A", 0, Outcome::kIgnored, " 7S"},
      {"zero", "0", 0, Outcome::kIgnored, " 7S"},
      {"Enter", "", 0, Outcome::kIgnored, " 7S"},
      {"pass before a draw", "P", 0, Outcome::kIgnored, " 7S"},
      {"other letter", "X", 0, Outcome::kIgnored, " 7S"},
      {"quit", "Q", 0, Outcome::kQuit, " 7S"},
      {"help", "H", 1, Outcome::kHelp, " 7S"},
      {"scores", "S", 0, Outcome::kScores, " 7S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MulvexState state =
        Playing({" 2C", " 7D", " 2S", " KZ"}, " 7S", {}, c.drew);
    const TurnResult result = PlayKey(state, c.key);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(state.top_card, c.top);
    const bool laid = c.outcome == Outcome::kLaid;
    EXPECT_EQ(state.player_hand.size(), laid ? 3u : 4u);
    EXPECT_EQ(state.drew_this_turn, laid ? 0 : c.drew);
  }
}

TEST(MulvexTurnTest, ALaidCardLeavesTheHandSortedWithItsLastCardMoved) {
  MulvexState state = Playing({" 2C", " 5C", " 7D", " 9S", " KZ"}, " 5D");
  ASSERT_EQ(PlayKey(state, "1").outcome, Outcome::kIgnored);
  ASSERT_EQ(PlayKey(state, "2").outcome, Outcome::kLaid);
  // The king of hearts moved into slot 2, then the sort put it last again.
  EXPECT_EQ(state.player_hand, (Hand{" 2C", " 7D", " 9S", " KZ"}));
  EXPECT_EQ(state.top_card, " 5C");
}

TEST(MulvexTurnTest, ThePlayersLastCardWinsTheHandAtOnce) {
  MulvexState state = Playing({" 4S"}, " 7S");
  EXPECT_EQ(PlayKey(state, "1").outcome, Outcome::kPlayerWon);
  EXPECT_TRUE(state.player_hand.empty());
  EXPECT_EQ(state.top_card, " 4S");
}

TEST(MulvexSuitTest, AnEightAlwaysAsksForTheSuitItNames) {
  struct Case {
    std::string answer;
    Outcome outcome;
    std::string top;  // afterwards
  };
  const std::vector<Case> cases = {
      {"C", Outcome::kLaid, " 8C"},   {"D", Outcome::kLaid, " 8D"},
      {"S", Outcome::kLaid, " 8S"},   {"Z", Outcome::kLaid, " 8Z"},
      {"H", Outcome::kLaid, " 8Z"},   {"X", Outcome::kAskSuit, " 8S"},
      {"", Outcome::kAskSuit, " 8S"}, {kEsc, Outcome::kSuitCancelled, " 8S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("answer " + c.answer);
    // The eight of diamonds matches the eight of spades on the pile, and
    // still asks; the player has drawn this turn.
    MulvexState state = Playing({" 2C", " 8D", " KZ"}, " 8S", {}, 1);
    const TurnResult asked = PlayKey(state, "2");
    ASSERT_EQ(asked.outcome, Outcome::kAskSuit);
    ASSERT_EQ(asked.slot, 2);
    const TurnResult result = AnswerSuit(state, asked.slot, c.answer);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(state.top_card, c.top);
    if (c.outcome == Outcome::kLaid) {
      EXPECT_EQ(state.player_hand, (Hand{" 2C", " KZ"}));
      EXPECT_EQ(state.drew_this_turn, 0);
    } else {
      // Asked again or cancelled: the eight stays, and so does the draw.
      EXPECT_EQ(result.slot, c.outcome == Outcome::kAskSuit ? 2 : 0);
      EXPECT_EQ(state.player_hand, (Hand{" 2C", " 8D", " KZ"}));
      EXPECT_EQ(state.drew_this_turn, 1);
    }
  }
}

TEST(MulvexSuitTest, ALastEightWinsTheHandCarryingItsNamedSuit) {
  MulvexState state = Playing({" 8C"}, " 3Z");
  ASSERT_EQ(PlayKey(state, "1").outcome, Outcome::kAskSuit);
  EXPECT_EQ(AnswerSuit(state, 1, "D").outcome, Outcome::kPlayerWon);
  EXPECT_EQ(state.top_card, " 8D");
}

TEST(MulvexDrawTest, DrawIsRefusedWhileANameableCardFits) {
  MulvexState state = Playing({" 2C", " 9Z"}, " 9S", {" 3D"});
  EXPECT_EQ(PlayKey(state, "D").outcome, Outcome::kDrawRefused);
  EXPECT_EQ(state.player_hand.size(), 2u);
  EXPECT_EQ(state.deck_pos, 1);
  EXPECT_EQ(state.drew_this_turn, 0);
}

TEST(MulvexDrawTest, ADrawSortsTheCardInThenPassIsRefusedOnlyWithAMove) {
  // No move: the draw goes through, the three of spades is sorted in.
  MulvexState state = Playing({" 2C", " KZ"}, " 9S", {" 3S", " 4D"});
  EXPECT_EQ(PlayKey(state, "D").outcome, Outcome::kDrew);
  EXPECT_EQ(state.player_hand, (Hand{" 2C", " 3S", " KZ"}));
  EXPECT_EQ(state.deck_pos, 2);
  EXPECT_EQ(state.drew_this_turn, 1);
  // One draw a turn: "D" now names slot 13, which is empty.
  EXPECT_EQ(PlayKey(state, "D").outcome, Outcome::kIgnored);
  EXPECT_EQ(state.deck_pos, 2);
  // The drawn card fits, so the pass is refused.
  EXPECT_EQ(PlayKey(state, "P").outcome, Outcome::kPassRefused);
  EXPECT_EQ(state.drew_this_turn, 1);

  // A drawn card that does not fit: the pass goes through.
  state = Playing({" 2C", " KZ"}, " 9S", {" 4D"});
  ASSERT_EQ(PlayKey(state, "D").outcome, Outcome::kDrew);
  EXPECT_EQ(PlayKey(state, "P").outcome, Outcome::kPassed);
  EXPECT_EQ(state.drew_this_turn, 0);
  EXPECT_EQ(state.player_hand, (Hand{" 2C", " 4D", " KZ"}));
}

TEST(MulvexDrawTest, DAfterADrawNamesTheThirteenthCard) {
  Hand hand = Filler(12, 'D');  // slots 1 to 12 cannot go on a spade
  hand.push_back(" 4S");        // slot 13 can
  MulvexState state = Playing(hand, " 7S", {" KZ"});
  // Before a draw "D" cannot name it, so the draw is allowed.
  ASSERT_EQ(PlayKey(state, "D").outcome, Outcome::kDrew);
  ASSERT_EQ(PlayerSlot(state, 13), " 4S");
  EXPECT_EQ(PlayKey(state, "D").outcome, Outcome::kLaid);
  EXPECT_EQ(state.top_card, " 4S");
}

TEST(MulvexDrawTest, ACardOutOfReachNeverLocksTheHand) {
  // Seventeen cards; the only one that fits stands in slot 17.
  Hand hand = Filler(16, 'D');
  hand.push_back(" 4S");
  MulvexState state = Playing(hand, " 7S", {" KZ"});
  EXPECT_FALSE(CheckPlayerMove(state));
  ASSERT_EQ(PlayKey(state, "D").outcome, Outcome::kDrew);
  EXPECT_EQ(PlayerSlot(state, 17), " 4S");
  EXPECT_EQ(PlayKey(state, "P").outcome, Outcome::kPassed);

  // A card that a key reaches still counts.
  hand = Filler(15, 'D');
  hand.push_back(" 4S");  // slot 16, "G"
  state = Playing(hand, " 7S");
  EXPECT_EQ(PlayKey(state, "D").outcome, Outcome::kDrawRefused);
  EXPECT_EQ(PlayKey(state, "G").outcome, Outcome::kLaid);
}

TEST(MulvexDrawTest, AFullHandsDrawPassesWithoutTakingACard) {
  MulvexState state = Playing(Filler(26, 'D'), " 7S", {" KZ"});
  EXPECT_EQ(PlayKey(state, "D").outcome, Outcome::kPassed);
  EXPECT_EQ(state.player_hand.size(), 26u);
  EXPECT_EQ(state.deck_pos, 1);
  EXPECT_EQ(state.drew_this_turn, 0);
}

TEST(MulvexDrawTest, DrawingFromTheUsedUpDeckLosesTheHand) {
  MulvexState state = Playing({" 2C", " KZ"}, " 9S");
  state.deck_pos = kUsedUpDeckPos;
  EXPECT_EQ(CardsLeft(state), 0);
  EXPECT_EQ(PlayKey(state, "D").outcome, Outcome::kPlayerLost);
  EXPECT_EQ(state.player_hand, (Hand{" 2C", " KZ"}));
  EXPECT_EQ(LoserCardPoints(state, Side::kComputer), 15);

  // Even with a full hand the used-up deck decides.
  state = Playing(Filler(26, 'D'), " 7S");
  state.deck_pos = kUsedUpDeckPos;
  EXPECT_EQ(PlayKey(state, "D").outcome, Outcome::kPlayerLost);
}

TEST(MulvexScoreTest, TheWinnerScoresTheLosersCards) {
  MulvexState state = Playing({" 2C", " 8Z"}, " 9S");
  state.computer_hand = {" AC", "10D", " KZ"};
  EXPECT_EQ(LoserCardPoints(state, Side::kPlayer), 38);
  EXPECT_EQ(LoserCardPoints(state, Side::kComputer), 10);

  // The winner's points are the loser's cards: the player's total gains
  // them or loses them (the shell keeps a total from falling below 0).
  EXPECT_EQ(HandPoints(Side::kPlayer, 38), 38);
  EXPECT_EQ(HandPoints(Side::kComputer, 10), -10);
}

TEST(MulvexScoreTest, QuittingCostsTheSmallerHalfOfTheTotal) {
  const std::vector<std::pair<double, double>> cases = {
      {7, 3},  {0, 0},         {1, 0},          {8, 4},
      {-5, 0}, {65537, 32768}, {131072, 65536}, {1e12 + 1, 5e11},
  };
  for (const auto& [total, loss] : cases) {
    EXPECT_EQ(QuitLoss(total), loss) << total;
  }
}

}  // namespace
}  // namespace games::mulvex
