// Makes the word game's two dictionary files from plain word lists, one word
// a line: the words of 1 to 7 plain lower-case letters a to z, upper-cased,
// each once, sorted and grouped by first letter. A word with a capital (a
// proper name), an apostrophe, an accent or more than 7 letters is left out,
// and so is every word on the block-list. A word of two or more letters
// without a vowel (A, E, I, O, U or Y) is an abbreviation, a unit or a
// letter's plural (KB, MPH, BS), unless it is one of the few interjections
// and words of that shape a word game accepts (HMM, PSST, CWM, NTH).
//
// A list word that begins like a blocked word (see BlockedStarts) must be
// blocked or kept on purpose: the build names every such word left
// undecided, so no form of a blocked word slips through unseen.
#ifndef GAMES_VELTRUNE_WORD_LIST_H_
#define GAMES_VELTRUNE_WORD_LIST_H_

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace games::veltrune {

using WordSet = std::set<std::string, std::less<>>;

// A file of one upper-case word a line (the block-list, the reviewed
// words); blank lines and lines that start with '#' are skipped.
struct WordFile {
  WordSet words;
  std::vector<int> bad_lines;  // lines (from 1) that are not letters A to Z
};

WordFile ParseWordFile(std::string_view text);

// The kept-list: innocent words that begin like a blocked word, each with
// the start it answers ("COCKPIT COCK"), and words that a published list of
// profanities flags and that review kept, alone on their line ("ANUS").
// Blank lines and lines that start with '#' are skipped.
struct KeptList {
  // Each word with the start it answers, empty for a reviewed word.
  std::map<std::string, std::string, std::less<>> words;
  // Lines (from 1) that are not one or two words of letters A to Z, the
  // second a start of the first.
  std::vector<int> bad_lines;
};

KeptList ParseKeptList(std::string_view text);

// The starts that mark a word as a form of a blocked word: every blocked
// word of four letters or more (SKANK), and such a word without a final E or
// Y (WHOR from WHORE, DYK from DYKE).
WordSet BlockedStarts(const WordSet& blocked);

// The words of the lists' text that a word game accepts, upper-cased.
WordSet ListWords(std::string_view word_list);

struct DictionaryFiles {
  std::string words;  // the word file's bytes: 7-byte records
  std::string index;  // the index file's text: 27 numbers, CR LF after each
  int word_count = 0;
  int blocked_count = 0;  // words of the list left out by the block-list
  // Words that begin like a blocked word but are neither blocked nor kept.
  std::vector<std::string> undecided;
  // Kept-list words that are blocked too, or whose start answers no
  // blocked word.
  std::vector<std::string> contradicted;
};

// Builds both files from the word lists' text (lines end in LF or CR LF).
DictionaryFiles BuildDictionaryFiles(std::string_view word_list,
                                     const WordFile& blocked = {},
                                     const KeptList& kept = {});

}  // namespace games::veltrune

#endif  // GAMES_VELTRUNE_WORD_LIST_H_
