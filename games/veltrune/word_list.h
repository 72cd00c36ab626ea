// Makes the word game's two dictionary files from plain word lists, one word
// a line: the words of 1 to 7 plain lower-case letters a to z, upper-cased,
// each once, sorted and grouped by first letter. A word with a capital (a
// proper name), an apostrophe, an accent or more than 7 letters is left out,
// and so is every word on the block-list. A word of two or more letters
// without a vowel (A, E, I, O, U or Y) is an abbreviation, a unit or a
// letter's plural (KB, MPH, BS), unless it is one of the few interjections
// and words of that shape a word game accepts (HMM, PSST, CWM, NTH).
#ifndef GAMES_VELTRUNE_WORD_LIST_H_
#define GAMES_VELTRUNE_WORD_LIST_H_

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace games::veltrune {

// The words left out of the dictionary, read from a text of one upper-case
// word a line; blank lines and lines that start with '#' are skipped.
struct BlockList {
  std::set<std::string, std::less<>> words;
  std::vector<int> bad_lines;  // lines (from 1) that are not letters A to Z
};

BlockList ParseBlockList(std::string_view text);

struct DictionaryFiles {
  std::string words;  // the word file's bytes: 7-byte records
  std::string index;  // the index file's text: 27 numbers, CR LF after each
  int word_count = 0;
  int blocked_count = 0;  // words of the list left out by the block-list
};

// Builds both files from the word lists' text (lines end in LF or CR LF).
DictionaryFiles BuildDictionaryFiles(std::string_view word_list,
                                     const BlockList& blocked = {});

}  // namespace games::veltrune

#endif  // GAMES_VELTRUNE_WORD_LIST_H_
