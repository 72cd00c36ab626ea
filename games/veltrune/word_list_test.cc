#include "games/veltrune/word_list.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/veltrune/dictionary.h"
#include "platform/files.h"

namespace games::veltrune {
namespace {

// Checks what the look-up relies on: whole records of 1 to 7 letters A to Z
// followed by blanks, sorted, each once, and an index of 27 entries that
// names each group's first record and the last record.
void ExpectWellFormed(const std::string& words, const std::string& index) {
  ASSERT_EQ(words.size() % kWordRecordSize, 0u);
  const int count = static_cast<int>(words.size() / kWordRecordSize);
  const DictionaryIndex parsed = ParseDictionaryIndex(index);
  ASSERT_EQ(parsed.entries_read, kIndexEntryCount);
  EXPECT_EQ(parsed.entries[26], count);
  std::string previous;
  for (int record = 1; record <= count; ++record) {
    const std::string bytes =
        words.substr((record - 1) * kWordRecordSize, kWordRecordSize);
    const std::string word = bytes.substr(0, bytes.find(' '));
    ASSERT_FALSE(word.empty()) << record;
    for (char c : word) ASSERT_TRUE(c >= 'A' && c <= 'Z') << bytes;
    ASSERT_EQ(bytes.find_first_not_of(' ', word.size()), std::string::npos)
        << bytes;
    ASSERT_LT(previous, word) << record;
    // Each word lies within its letter's group.
    const int letter = word[0] - 'A';
    ASSERT_GE(record, parsed.entries[letter]) << word;
    ASSERT_LT(record, parsed.entries[letter + 1] + (letter == 25 ? 1 : 0))
        << word;
    previous = word;
  }
}

TEST(VeltruneWordListTest, KeepsPlainLowerCaseWordsOfUpToSevenLetters) {
  const std::string list =
      "zoo\n"
      "a\n"
      "Alabama\n"      // a proper name
      "ant's\n"        // an apostrophe
      "caf\xc3\xa9\n"  // an accent
      "cafe\r\n"
      "absolute\n"  // eight letters
      "ant\n"
      "\n"
      "zoo\n"  // twice
      "abandon\n"
      "x-ray\n"
      "be";  // no line end
  const DictionaryFiles files = BuildDictionaryFiles(list);
  EXPECT_EQ(files.words, "A      ABANDONANT    BE     CAFE   ZOO    ");
  EXPECT_EQ(files.word_count, 6);
  // A to C, then D to Z at ZOO's record, then the last record.
  std::string index = "1\r\n4\r\n5\r\n";
  for (int entry = 4; entry <= 27; ++entry) index += "6\r\n";
  EXPECT_EQ(files.index, index);
  ExpectWellFormed(files.words, files.index);
}

TEST(VeltruneWordListTest, EmptyGroupsAtTheEndPointPastTheLastRecord) {
  const DictionaryFiles files = BuildDictionaryFiles("cat\ncow\n");
  const DictionaryIndex index = ParseDictionaryIndex(files.index);
  EXPECT_EQ(index.entries[0], 1);
  EXPECT_EQ(index.entries[2], 1);
  EXPECT_EQ(index.entries[3], 3);
  EXPECT_EQ(index.entries[25], 3);
  EXPECT_EQ(index.entries[26], 2);
  ExpectWellFormed(files.words, files.index);
  EXPECT_FALSE(BlockOfLetter(index, 'Z').has_value());
}

// What a word game accepts: a word without a vowel only when it is one of
// the kept interjections, one letter always (step 1 is the start letter),
// and nothing on the block-list, whichever list holds it.
TEST(VeltruneWordListTest, LeavesOutVowellessAbbreviationsAndBlockedWords) {
  const std::string lists =
      "b\nbs\nkb\nmph\ncwm\nhmm\npsst\ntsktsks\nsh\nshy\nrhythm\n"
      "cat\nrat\nrats\nzzz\n"
      "rat\nbrat\n";  // a second list: RAT again
  const WordFile blocked = ParseWordFile("RAT\nRATS\nBRATS\n");
  const DictionaryFiles files = BuildDictionaryFiles(lists, blocked);
  std::string kept;
  for (size_t at = 0; at < files.words.size(); at += kWordRecordSize) {
    const std::string record = files.words.substr(at, kWordRecordSize);
    kept += record.substr(0, record.find(' ')) + " ";
  }
  EXPECT_EQ(kept, "B BRAT CAT CWM HMM PSST RHYTHM SH SHY TSKTSKS ZZZ ");
  EXPECT_EQ(files.blocked_count, 2);  // RAT and RATS; BRATS is in no list
  ExpectWellFormed(files.words, files.index);
}

// A block-list line that is not one upper-case word is named, not used, so
// a slip in the file cannot let its word through unnoticed.
TEST(VeltruneWordListTest, ReadsTheBlockListAndNamesBadLines) {
  const WordFile list = ParseWordFile(
      "# slurs\r\nRAT\r\n\nRATS\n#RAT\nbrat\nCAT \nX-RAY\n\r\nZZZ");
  EXPECT_EQ(list.words,
            (std::set<std::string, std::less<>>{"RAT", "RATS", "ZZZ"}));
  EXPECT_EQ(list.bad_lines, (std::vector<int>{6, 7, 8}));
}

// A kept-list line is a word alone or a word and a start of it; anything
// else is named, not used.
TEST(VeltruneWordListTest, ReadsTheKeptListAndNamesBadLines) {
  const KeptList list = ParseKeptList(
      "# kept\nCOCKPIT COCK\r\nANUS\n\nPIT COCK\nWHORL whor\n"
      "WHORL  WHOR\nWHORL WHOR X\nWHORLS WHORLS\n");
  EXPECT_EQ(list.words,
            (std::map<std::string, std::string, std::less<>>{
                {"ANUS", ""}, {"COCKPIT", "COCK"}, {"WHORLS", "WHORLS"}}));
  EXPECT_EQ(list.bad_lines, (std::vector<int>{5, 6, 7, 8}));
}

// A list word that begins with a blocked word of four letters or more, or
// with such a word less a final E or Y, is named unless it is blocked or
// kept; a shorter blocked word (ASS) marks no start. A kept word that is
// blocked too, or whose start answers no blocked word, is named as well.
TEST(VeltruneWordListTest, NamesFormsOfBlockedWordsLeftUndecided) {
  const WordFile blocked =
      ParseWordFile("WHORE\nWHORES\nSKANK\nDYKE\nASS\nDINKY\nGAYS\n");
  const KeptList kept =
      ParseKeptList("WHORL WHOR\nSKANKS\nASSET AS\nDINK DINK\nGAY GAY\n");
  const DictionaryFiles files = BuildDictionaryFiles(
      "whore\nwhores\nwhoring\nwhorl\nskank\nskanked\nskanks\ndyke\n"
      "dykier\ndyk\nass\nassess\ndink\ndinkier\ngay\ngaysome\n",
      blocked, kept);
  EXPECT_EQ(files.undecided,
            (std::vector<std::string>{"DINKIER", "DYK", "DYKIER", "GAYSOME",
                                      "SKANKED", "WHORING"}));
  EXPECT_EQ(files.contradicted, (std::vector<std::string>{"ASSET", "GAY"}));
  EXPECT_EQ(files.blocked_count, 5);  // WHORE WHORES SKANK DYKE ASS
}

// The dictionary the build stages beside the program, from the word
// lists and the block-list.
class StagedDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string folder =
        platform::GetProgramFolder() + "../play/veltrune/";
    words_path_ = platform::ResolveDataFile(folder, kWordFileName);
    index_path_ = platform::ResolveDataFile(folder, kIndexFileName);
    // The build stages it whenever it configures: a missing one is a fault.
    ASSERT_TRUE(platform::FileExists(words_path_))
        << "no staged dictionary in " << folder
        << " (build the veltrune target)";
    const std::optional<std::string> words =
        platform::ReadWholeFile(words_path_, 16 << 20);
    const std::optional<std::string> index =
        platform::ReadWholeFile(index_path_, 4096);
    ASSERT_TRUE(words && index);
    words_ = *words;
    index_text_ = *index;
    index_ = LoadDictionaryIndex(index_path_);
  }

  // Returns the word in record `record` (from 1), without its blanks.
  std::string WordAt(int64_t record) const {
    const std::string bytes =
        words_.substr((record - 1) * kWordRecordSize, kWordRecordSize);
    return bytes.substr(0, bytes.find(' '));
  }

  std::string words_path_, index_path_, words_, index_text_;
  DictionaryIndex index_;
};

TEST_F(StagedDictionaryTest, HoldsCommonWordsAndNoAbbreviationsOrNumerals) {
  ExpectWellFormed(words_, index_text_);
  EXPECT_TRUE(CheckDictionary(index_, words_path_).empty());
  const struct {
    const char* word;
    bool found;
  } cases[] = {
      // Common words of every length, their plurals and verb forms, and the
      // two-letter words that word games take for the hard letters.
      {"QI", true},
      {"XI", true},
      {"ZA", true},
      {"JO", true},
      {"SO", true},
      {"CAT", true},
      {"FLEW", true},
      {"QUIZ", true},
      {"HOUSE", true},
      {"ZEBRA", true},
      {"JUMPED", true},
      {"KNIVES", true},
      {"GARDEN", true},
      {"QUIZZES", true},
      {"KITCHEN", true},
      {"HMM", true},
      {"PSST", true},
      {"CWM", true},
      // Abbreviations, units and Roman numerals.
      {"QT", false},
      {"QTY", false},
      {"JR", false},
      {"ETC", false},
      {"KPH", false},
      {"MPH", false},
      {"BLVD", false},
      {"KB", false},
      {"BS", false},
      {"XXX", false},
      {"XIV", false},
      {"XCI", false},
      {"CLXVII", false},
      // Proper names, contractions and made-up words.
      {"ALABAMA", false},
      {"HOUSES'", false},
      {"CATX", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LookupWord(index_, words_path_, c.word), c.found) << c.word;
  }
}

// Words unfit for a family game are refused, whatever list holds them: a
// few of each kind, with forms of blocked words that no entry of the
// block-list names (the build forces them), acronyms and letters' plurals.
TEST_F(StagedDictionaryTest, RefusesWordsUnfitForAFamilyGame) {
  const char* const refused[] = {
      // Slurs and dated offensive names for a people, a faith, an
      // orientation, a disability or a condition (addiction included), and
      // their other spellings and forms.
      "WOOFTER", "SHIKSA", "GIPPO", "GYPPO", "DYKIER", "GYPSY", "QUEER",
      "SPASTIC", "CRIPPLE", "CHINK", "NEGRO", "JEWED", "ALKY", "WINO", "HUN",
      "POUF",
      // Forms of blocked words.
      "WHORING", "WHORISH", "SKANKED", "DIKING", "KINKIER",
      // Respellings of blocked words, one vowel away (WEENIE, KIF, MESTEE).
      "WIENIE", "KAIF", "MUSTEE",
      // Obscenities and swearing, and words whose common use is vulgar.
      "GODDAMN", "DAMN", "HELL", "BITCH", "BITCHES", "PUSSY", "TITS", "COCK",
      "COCKS", "ASS", "ASSES", "BOOBS",
      // British slang and insults.
      "BLOODY", "NOB", "SOD", "TOSSPOT", "GIT", "DOGGING",
      // Sexual words and slang.
      "HORNY", "PORN", "ORGASM", "SEXTING", "SEXY", "PIMP",
      // Drug slang.
      "SPLIFF", "GANJA", "POTHEAD", "REEFER", "DOPE", "TOKE", "JUNKIE",
      // Acronyms, letters' plurals and two-letter strings that are no word.
      "ENIAC", "DUI", "FUBAR", "ESC", "AWOL", "WYSIWYG", "SNAFU", "YS", "CS",
      "ZS", "ES", "DE", "ET", "AI", "ID",
      // Eye-dialect and chat spellings, halves of a foreign phrase, words
      // run together.
      "GONNA", "WANNA", "INNIT", "MKAY", "PWNED", "QUO", "HOC", "WANTAD"};
  for (const char* word : refused) {
    EXPECT_FALSE(LookupWord(index_, words_path_, word)) << word;
  }
}

// Everyday words are taken in British and American spelling alike (DONUT
// beside DOUGHNUT, whose eight letters no step holds), and the innocent
// words that begin like a blocked word stay, as do the respectful names of
// a people, a faith or an orientation and words whose innocent sense comes
// first, and the everyday words only the abbreviation files hold.
TEST_F(StagedDictionaryTest, TakesEverydayWordsInBothSpellings) {
  const char* const taken[] = {
      "COLOUR",  "COLOR",   "GREY",    "GRAY",    "CENTRE",  "CENTER",
      "THEATRE", "THEATER", "DONUT",   "DONUTS",  "COCKPIT", "WHORL",
      "ASSESS",  "SPICE",   "HELLO",   "PIMPLE",  "RAPID",   "SEXTANT",
      "TITTER",  "ANALYST", "ARSENAL", "GAY",     "LESBIAN", "GERMAN",
      "JEW",     "BAPTIST", "PAGAN",   "PRICKED", "NIGGLE",  "BLOOD",
      "DUCK",    "HALL",    "MATHS",   "APP",     "INTRO",   "VOCAB"};
  for (const char* word : taken) {
    EXPECT_TRUE(LookupWord(index_, words_path_, word)) << word;
  }
}

// Every two-letter word was reviewed by hand: these and no others.
TEST_F(StagedDictionaryTest, TakesOnlyTheReviewedTwoLetterWords) {
  std::string two_letter_words;
  for (int64_t record = 1; record <= index_.entries[26]; ++record) {
    const std::string word = WordAt(record);
    if (word.size() == 2) two_letter_words += word + " ";
  }
  EXPECT_EQ(two_letter_words,
            "AD AH AM AN AS AT AX AY BE BY DO EH EM EN ER EX FA GO HA HE HI "
            "IF IN IS IT JA JO KA KI LA LO MA ME MI MU MY NO NU OF OH OI OM "
            "ON OO OR OW OX PA PI QI RE SH SI SO TA TI TO UH UM UP US UT WE "
            "WO XI XU YE YO ZA ZO ");
}

// The block-list in the source tree is read whole, and none of its words is
// found in the staged dictionary.
TEST_F(StagedDictionaryTest, FindsNoWordOfTheBlockList) {
  const std::optional<std::string> text = platform::ReadWholeFile(
      std::string(GAMES_SOURCE_DIR) + "/games/veltrune/blocked_words.txt",
      1 << 20);
  ASSERT_TRUE(text);
  const WordFile blocked = ParseWordFile(*text);
  EXPECT_EQ(blocked.bad_lines, std::vector<int>{});
  ASSERT_FALSE(blocked.words.empty());
  for (const std::string& word : blocked.words) {
    EXPECT_FALSE(LookupWord(index_, words_path_, word)) << word;
  }
}

// The word lists' copyright and licence notice ships beside the dictionary.
TEST_F(StagedDictionaryTest, TheListsNoticeIsStagedBesideIt) {
  const std::string notice = platform::ResolveDataFile(
      platform::GetProgramFolder() + "../play/veltrune/",
      "WORDLIST-COPYRIGHT.TXT");
  const std::optional<std::string> text =
      platform::ReadWholeFile(notice, 1 << 20);
  ASSERT_TRUE(text) << notice;
  EXPECT_NE(text->find("SCOWL"), std::string::npos);
  EXPECT_NE(text->find("Permission to use, copy, modify, distribute"),
            std::string::npos);
}

// Every start letter can fill all seven steps, some word of each length 2 to
// 7 being found through the look-up, but for the two-letter steps of C and V:
// English has no such word (the README says so).
TEST_F(StagedDictionaryTest, EveryLetterHasAWordOfEveryLengthButTheGaps) {
  std::map<std::pair<char, size_t>, std::string> first_word;
  const int64_t count = static_cast<int64_t>(words_.size()) / kWordRecordSize;
  for (int64_t record = 1; record <= count; ++record) {
    const std::string word = WordAt(record);
    first_word.try_emplace({word[0], word.size()}, word);
  }
  std::vector<std::string> gaps;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    for (size_t length = 2; length <= kWordRecordSize; ++length) {
      const auto found = first_word.find({letter, length});
      if (found == first_word.end()) {
        gaps.push_back(letter + std::to_string(length));
        continue;
      }
      EXPECT_TRUE(LookupWord(index_, words_path_, found->second))
          << found->second;
    }
  }
  EXPECT_EQ(gaps, (std::vector<std::string>{"C2", "V2"}));
}

// The largest block, S's, lies within the look-up's bound, and its first
// and last words are found.
TEST_F(StagedDictionaryTest, TheLargestBlockIsWithinTheLookUpsBound) {
  const std::optional<WordBlock> block = BlockOfLetter(index_, 'S');
  ASSERT_TRUE(block);
  EXPECT_LE(block->length, kMaxBlockBytes);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    EXPECT_LE(BlockOfLetter(index_, letter)->length, block->length) << letter;
  }
  // The block holds the next group's first record too.
  const int64_t first = block->start / kWordRecordSize + 1;
  const int64_t last = first + block->length / kWordRecordSize - 2;
  for (int64_t record : {first, last}) {
    const std::string word = WordAt(record);
    ASSERT_EQ(word[0], 'S') << record;
    EXPECT_TRUE(LookupWord(index_, words_path_, word)) << word;
  }
  EXPECT_EQ(WordAt(last + 1)[0], 'T');
}

}  // namespace
}  // namespace games::veltrune
