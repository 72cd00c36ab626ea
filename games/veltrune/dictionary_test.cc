#include "games/veltrune/dictionary.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/termination.h"
#include "tests/support/shell_fixture.h"

namespace games::veltrune {
namespace {

using testing_support::BytesReadByProcess;
using testing_support::kPlantedKinds;
using testing_support::Plant;
using testing_support::PlantedKind;
using testing_support::TempFolder;

// The word file's bytes for these words, one record each, in this order.
std::string Records(const std::vector<std::string>& words) {
  std::string bytes;
  for (const std::string& word : words) {
    bytes += word;
    bytes.append(kWordRecordSize - word.size(), ' ');
  }
  return bytes;
}

// An index text of these entries, one a line.
std::string IndexText(const std::vector<double>& entries) {
  std::string text;
  for (double entry : entries) text += std::to_string(entry) + "\r\n";
  return text;
}

// The entries of a word file whose groups start at these records: A and B
// as given, C to Z at `rest`, entry 27 `last`.
std::vector<double> Entries(double a, double b, double rest, double last) {
  std::vector<double> entries = {a, b};
  entries.resize(26, rest);
  entries.push_back(last);
  return entries;
}

// A small dictionary: A in records 1-3, B in 4-5, C to Y empty, Z in 6-8.
// "ZIGZAGS" and "ZOO" stand where a search across records could misread
// "ZAGSZOO".
class VeltruneDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    words_ = folder_.Write(
        "morvane.dic", Records({"A", "ANT", "AXE", "BEETLES", "BE", "ZIGZAGS",
                                "ZOO", "ZEBRA"}));
    index_path_ = folder_.Write("MORVANE.DIX", IndexText(Entries(1, 4, 6, 8)));
    index_ = LoadDictionaryIndex(index_path_);
  }

  bool Lookup(std::string_view word) const {
    return LookupWord(index_, words_, word);
  }

  TempFolder folder_;
  std::string words_;
  std::string index_path_;
  DictionaryIndex index_;
};

TEST_F(VeltruneDictionaryTest, FindsWholeRecordsOfTheWordsLetterOnly) {
  const struct {
    const char* word;
    bool found;
  } cases[] = {
      {"A", true},          // the first record of its group
      {"AXE", true},        // the last record of its group
      {"BE", true},         // a two-letter word in its own record...
      {"BEE", false},       // ...but no word inside a longer one
      {"BEETLES", true},    // seven letters fill a record
      {"ZEBRA", true},      // Z is read through entry 27
      {"ZOO", true},        //
      {"ANTS", false},      //
      {"CAT", false},       // an empty group reads only Z's first record
      {"ZIGZAGS", true},    //
      {"ZAGSZOO", false},   // the end of one record and the start of another
      {"ZAGS", false},      //
      {"ZEBRAS", false},    //
      {"", false},          //
      {"ZEBRAZOO", false},  // more than a record
      {"zoo", false},       // the look-up compares bytes exactly
  };
  EXPECT_EQ(CheckDictionary(index_, words_), std::vector<DictionaryProblem>{});
  for (const auto& c : cases) {
    EXPECT_EQ(Lookup(c.word), c.found) << c.word;
  }
}

TEST_F(VeltruneDictionaryTest, ReadsOnlyTheBlockOfTheFirstLetter) {
  // B's block is records 4 to 6: its group and Z's first record.
  EXPECT_EQ(BlockOfLetter(index_, 'B')->start, 21);
  EXPECT_EQ(BlockOfLetter(index_, 'B')->length, 21);
  // An index that puts "AXE" outside A's block hides it.
  const DictionaryIndex narrow =
      ParseDictionaryIndex(IndexText(Entries(1, 2, 6, 8)));
  EXPECT_TRUE(LookupWord(narrow, words_, "ANT"));
  EXPECT_FALSE(LookupWord(narrow, words_, "AXE"));
}

TEST(VeltruneDictionaryIndexTest, ReadsEntriesBetweenAnySeparators) {
  std::string text = "1,4 7\r\n7\n7 ,7,\t7,";
  for (int i = 0; i < 19; ++i) text += " 7";
  const DictionaryIndex index = ParseDictionaryIndex(text + " 8\r\n99 100");
  EXPECT_TRUE(index.file_read);
  EXPECT_EQ(index.entries_read, 27);
  EXPECT_EQ(index.entries[0], 1);
  EXPECT_EQ(index.entries[1], 4);
  EXPECT_EQ(index.entries[25], 7);
  EXPECT_EQ(index.entries[26], 8);  // reading stops after entry 27

  const DictionaryIndex garbage = ParseDictionaryIndex("1 x4 -3 2.5 1e3");
  EXPECT_EQ(garbage.entries_read, 3);
  EXPECT_EQ(garbage.entries[1], 0);  // unreadable counts as 0
  EXPECT_EQ(garbage.entries[2], -3);
  EXPECT_EQ(garbage.entries[3], 2.5);
  EXPECT_EQ(garbage.entries[4], 0);
}

// Every way the dictionary can be broken: words miss, nothing crashes, and
// the check names the problem once.
TEST_F(VeltruneDictionaryTest, ABrokenDictionaryMissesAndIsNamed) {
  using P = DictionaryProblem;
  const struct {
    const char* name;
    std::string index;  // "-" for no index file
    std::string words;  // "-" for no word file
    std::vector<P> problems;
    bool finds_ant;
  } cases[] = {
      {"index missing", "-", Records({"ANT"}), {P::kIndexMissing}, false},
      {"word file missing",
       IndexText(Entries(1, 4, 6, 8)),
       "-",
       {P::kWordFileMissing},
       false},
      {"both missing",
       "-",
       "-",
       {P::kIndexMissing, P::kWordFileMissing},
       false},
      {"empty index", "", Records({"ANT"}), {P::kIndexDamaged}, false},
      {"entries missing",
       "1 4 6 6 6",
       Records({"ANT"}),
       {P::kIndexDamaged},
       true},
      {"garbage entry",
       "1 4 x" + IndexText(Entries(6, 6, 6, 8)),
       Records({"ANT"}),
       {P::kIndexDamaged},
       true},
      {"groups out of order",
       IndexText(Entries(4, 1, 6, 8)),
       Records({"ANT"}),
       {P::kIndexDamaged},
       false},
      {"fractional entry",
       IndexText(Entries(1, 4.5, 6, 8)),
       Records({"ANT"}),
       {P::kIndexDamaged},
       false},
      {"huge entry",
       IndexText(Entries(1, 1e300, 6, 8)),
       Records({"ANT"}),
       {P::kIndexDamaged},
       false},
      {"word file short",
       IndexText(Entries(1, 4, 6, 8)),
       Records({"A", "ANT", "AXE", "BEETLES"}),
       {P::kWordFileShort},
       true},
      {"word file cut in a record",
       IndexText(Entries(1, 4, 6, 8)),
       Records({"A", "ANT"}).substr(0, 10),
       {P::kWordFileShort},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string index_path = folder.path() + "MORVANE.DIX";
    const std::string words_path = folder.path() + "morvane.dic";
    if (c.index != "-") folder.Write("MORVANE.DIX", c.index);
    if (c.words != "-") folder.Write("morvane.dic", c.words);
    const DictionaryIndex index = LoadDictionaryIndex(index_path);
    EXPECT_EQ(CheckDictionary(index, words_path), c.problems);
    EXPECT_EQ(LookupWord(index, words_path, "ANT"), c.finds_ant);
    for (const char* word : {"A", "AXE", "BE", "ZEBRA", "QUIZ"}) {
      LookupWord(index, words_path, word);
    }
    EXPECT_FALSE(LookupWord(index, words_path, "ZEBRA"));
  }
}

TEST(VeltruneDictionaryIndexTest, ProblemTextsNameTheFile) {
  EXPECT_EQ(DictionaryProblemText(DictionaryProblem::kIndexMissing, ""),
            "The dictionary index MORVANE.DIX is MISSING!");
  EXPECT_EQ(DictionaryProblemText(DictionaryProblem::kWordFileShort, ""),
            "The dictionary word file morvane.dic is TOO SHORT!");
}

// A block longer than one piece: the record that 32000 bytes cut in two and
// every record after it are found like the others.
TEST(VeltruneDictionaryBlockTest, FindsEveryRecordOfALongBlock) {
  std::vector<std::string> words = {"ALPHA"};
  for (int i = 0; i < 5000; ++i) {
    std::string word = "M";
    for (int n = i, d = 0; d < 4; ++d, n /= 26) {
      word.push_back(static_cast<char>('A' + n % 26));
    }
    words.push_back(word);
  }
  words.push_back("NEXT");
  std::vector<double> entries = {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  entries.resize(26, 5002);
  entries.push_back(5002);
  TempFolder folder;
  const std::string path = folder.Write("morvane.dic", Records(words));
  const DictionaryIndex index = ParseDictionaryIndex(IndexText(entries));
  ASSERT_GT(BlockOfLetter(index, 'M')->length, 32000);
  // Record 4572 of the block (from 1) holds bytes 31998 to 32004.
  const int cut = 32000 / kWordRecordSize;
  for (int i = 1; i <= 5000; ++i) {
    if (i > 3 && i < cut - 2) continue;
    ASSERT_TRUE(LookupWord(index, path, words[i])) << i << " " << words[i];
  }
  EXPECT_FALSE(LookupWord(index, path, "MZZZZ"));
  EXPECT_TRUE(LookupWord(index, path, "NEXT"));
}

// Anything but a plain file in the place of either dictionary file is never
// opened through nor waited on, and the check names it with what it is; a
// word that only the file behind a link holds is not found.
TEST(VeltruneDictionaryFilesTest, OnlyPlainDictionaryFilesAreUsed) {
  using P = DictionaryProblem;
  for (const bool planted_index : {false, true}) {
    for (const PlantedKind& kind : kPlantedKinds) {
      SCOPED_TRACE(std::string(planted_index ? "index " : "word file ") +
                   kind.name);
      TempFolder folder;
      const std::string name(planted_index ? kIndexFileName : kWordFileName);
      // A sound dictionary of one word: the planted link points to its file.
      const std::string secret =
          folder.Write("secret", planted_index ? IndexText(Entries(1, 2, 2, 1))
                                               : Records({"ANT"}));
      const std::string index_path = folder.path() + "MORVANE.DIX";
      const std::string words_path = folder.path() + "morvane.dic";
      if (!Plant(kind, folder.path() + name, secret)) continue;
      if (planted_index) {
        folder.Write("morvane.dic", Records({"ANT"}));
      } else {
        folder.Write("MORVANE.DIX", IndexText(Entries(1, 2, 2, 1)));
      }
      const DictionaryIndex index = LoadDictionaryIndex(index_path);
      const P problem =
          planted_index ? P::kIndexNotPlainFile : P::kWordFileNotPlainFile;
      EXPECT_EQ(CheckDictionary(index, words_path), std::vector<P>{problem});
      EXPECT_EQ(DictionaryProblemText(problem, folder.path()),
                name + " is " + kind.is + ", not a plain file.");
      EXPECT_FALSE(LookupWord(index, words_path, "ANT"));
      EXPECT_FALSE(folder.Exists(name + "-made-through-link"));
    }
  }
}

// Makes the file `size` bytes long without writing them (sparse: no disk).
void Stretch(const std::string& path, int64_t size) {
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(size)), 0);
}

// A word file of 1 TB (sparse) whose index names blocks far longer than
// any real letter's: the check calls the index damaged, and one look-up
// reads at most kMaxBlockBytes, whatever its block's length; the words at
// the start of a block are still found. A block of exactly that length is
// sound.
TEST(VeltruneDictionaryBlockTest, OneLookUpReadsAtMostAMegabyte) {
  using P = DictionaryProblem;
  TempFolder folder;
  const std::string path =
      folder.Write("morvane.dic", Records({"ANT", "BEE", "ZOO"}));
  const int64_t records = (int64_t{1} << 40) / kWordRecordSize;
  Stretch(path, records * kWordRecordSize);
  std::vector<double> even_steps;
  for (int k = 0; k < 26; ++k) even_steps.push_back(1 + k * (records / 26));
  even_steps.push_back(static_cast<double>(records));
  const int64_t bound_records = kMaxBlockBytes / kWordRecordSize;
  const struct {
    const char* name;
    std::vector<double> entries;
    std::vector<P> problems;
    const char* found;  // a word at the start of its block
  } cases[] = {
      {"groups in even steps", even_steps, {P::kIndexDamaged}, "ANT"},
      {"the last entry at the end",
       Entries(1, 2, 3, static_cast<double>(records)),
       {P::kIndexDamaged},
       "ZOO"},
      {"A's block just at the bound",
       Entries(1, static_cast<double>(bound_records),
               static_cast<double>(bound_records + 1),
               static_cast<double>(bound_records + 1)),
       {},
       "ANT"},
      {"A's block one record longer",
       Entries(1, static_cast<double>(bound_records + 1),
               static_cast<double>(bound_records + 2),
               static_cast<double>(bound_records + 2)),
       {P::kIndexDamaged},
       "ANT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DictionaryIndex index = ParseDictionaryIndex(IndexText(c.entries));
    EXPECT_EQ(CheckDictionary(index, path), c.problems);
    EXPECT_TRUE(LookupWord(index, path, c.found));
    for (const char* word : {"AXE", "QUIZ", "ZZZZ"}) {
      const long long before = BytesReadByProcess();
      ASSERT_GE(before, 0);
      EXPECT_FALSE(LookupWord(index, path, word)) << word;
      // The stream's buffer may read one piece ahead of the search.
      EXPECT_LE(BytesReadByProcess() - before, kMaxBlockBytes + 8192) << word;
    }
  }
}

// A termination signal that arrives during a look-up ends it before its
// next read, so the program ends at once. In a child process, as the
// handlers stay; the word would be found in the block's first record.
TEST(VeltruneDictionaryBlockTest, ATerminationSignalEndsALookUpBeforeItsReads) {
  TempFolder folder;
  const std::string path = folder.Write("morvane.dic", Records({"ANT"}));
  Stretch(path, int64_t{1} << 40);
  const DictionaryIndex index =
      ParseDictionaryIndex(IndexText(Entries(1, 1e11, 1e11, 1e11)));
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::InstallTerminationHandlers();
    kill(getpid(), SIGTERM);
    const long long before = BytesReadByProcess();
    try {
      LookupWord(index, path, "ANT");
    } catch (const platform::Terminated& terminated) {
      // Less than a piece: what the figures themselves were read with.
      const bool unread = BytesReadByProcess() - before < 4096;
      _exit(unread ? terminated.signal_number : 100);
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), SIGTERM);
  EXPECT_LT(std::chrono::steady_clock::now() - started,
            std::chrono::seconds(1));
}

}  // namespace
}  // namespace games::veltrune
