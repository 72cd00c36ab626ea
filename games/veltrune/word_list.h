// Makes the word game's two dictionary files from a plain word list, one word
// a line: the words of 1 to 7 plain lower-case letters a to z, upper-cased,
// each once, sorted and grouped by first letter. A word with a capital (a
// proper name), an apostrophe, an accent or more than 7 letters is left out.
#ifndef GAMES_VELTRUNE_WORD_LIST_H_
#define GAMES_VELTRUNE_WORD_LIST_H_

#include <string>
#include <string_view>

namespace games::veltrune {

struct DictionaryFiles {
  std::string words;  // the word file's bytes: 7-byte records
  std::string index;  // the index file's text: 27 numbers, CR LF after each
  int word_count = 0;
};

// Builds both files from the word list's text (lines end in LF or CR LF).
DictionaryFiles BuildDictionaryFiles(std::string_view word_list);

}  // namespace games::veltrune

#endif  // GAMES_VELTRUNE_WORD_LIST_H_
