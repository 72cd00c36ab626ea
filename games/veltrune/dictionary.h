// The word game's dictionary: two files in the program's folder.
//
// The word file holds 7-byte records, one word of 1 to 7 upper-case letters
// A to Z each, blank-padded, without header or separators; the records of the
// words of one first letter stand together, the groups in the order A to Z.
// The index file is text: 27 decimal record numbers (from 1) separated by line
// ends, commas or blanks: for A to Z the first record of the letter's group,
// then the last record of the word file.
//
// The index is read once at start-up; each look-up opens the word file, reads
// only the block of records of the word's first letter (its group and the
// first record of the next one) and closes it again.
#ifndef GAMES_VELTRUNE_DICTIONARY_H_
#define GAMES_VELTRUNE_DICTIONARY_H_

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace games::veltrune {

inline constexpr std::string_view kIndexFileName = "MORVANE.DIX";
inline constexpr std::string_view kWordFileName = "morvane.dic";
inline constexpr int kWordRecordSize = 7;
inline constexpr int kIndexEntryCount = 27;
// A block is read in pieces of whole records of at most 32000 bytes, so a
// damaged index that names a huge block costs no memory.
inline constexpr int kBlockPieceBytes = 32000 / kWordRecordSize * 7;
// One look-up reads at most this much of its block (whole records, just
// under a megabyte). No real letter's block comes near it: the largest group
// of a large English word list holds some 4,500 words of up to seven
// letters, about 31 KB. An index that names a longer block is damaged, and
// only the block's start is searched, so that a look-up stays short.
inline constexpr int64_t kMaxBlockBytes =
    (int64_t{1} << 20) / kWordRecordSize * kWordRecordSize;

struct DictionaryIndex {
  // Entry n (1 to 27) at [n - 1]; a missing or unreadable entry is 0.
  std::array<double, kIndexEntryCount> entries{};
  bool file_read = false;  // the index file could be read at all
  bool refused = false;    // something other than a plain file stands there
  int entries_read = 0;    // how many entries were readable numbers
};

// Reads the index from its text; reading stops after entry 27.
DictionaryIndex ParseDictionaryIndex(std::string_view text);

// Reads the index file at `path`; a missing or unreadable file gives an index
// of zeros with file_read false.
DictionaryIndex LoadDictionaryIndex(const std::string& path);

// Where the block of one letter lies in the word file, in bytes from 0.
struct WordBlock {
  int64_t start = 0;
  int64_t length = 0;
};

// Returns the block of letter A to Z: records entry(k) to entry(k + 1), both
// included. No block when the entries do not name one (a start before the
// file, a length of 0 or less, entries that are not whole numbers).
std::optional<WordBlock> BlockOfLetter(const DictionaryIndex& index,
                                       char letter);

// Returns whether `word` (1 to 7 characters, the first a letter A to Z) stands
// as a whole record in its letter's block of the open word file, of which it
// reads at most kMaxBlockBytes. Bytes the file does not have are not
// searched. A termination signal that arrives meanwhile ends the search
// before its next read (Terminated is thrown).
bool FindWordInFile(const DictionaryIndex& index, std::FILE* word_file,
                    std::string_view word);

// Opens the word file at `path`, searches it as FindWordInFile does and
// closes it; a file that cannot be opened, or is not a plain file, finds
// nothing.
bool LookupWord(const DictionaryIndex& index, const std::string& path,
                std::string_view word);

// What can be wrong with the dictionary as a whole, told to the player once.
enum class DictionaryProblem {
  kIndexMissing,          // the index file cannot be read
  kIndexNotPlainFile,     // a link, folder, pipe or device in its place
  kIndexDamaged,          // entries missing, unreadable, out of order or
                          // naming a block longer than kMaxBlockBytes
  kWordFileMissing,       // the word file cannot be opened
  kWordFileNotPlainFile,  // a link, folder, pipe or device in its place
  kWordFileShort,         // the word file ends before the record entry 27
                          // names
};

// Checks the loaded index and the word file at `word_file_path`; returns the
// problems found, none for a sound dictionary.
std::vector<DictionaryProblem> CheckDictionary(
    const DictionaryIndex& index, const std::string& word_file_path);

// The line that tells the player of a problem, naming the file; a file that
// is not a plain file is named with what stands in `folder` in its place.
std::string DictionaryProblemText(DictionaryProblem problem,
                                  const std::string& folder);

}  // namespace games::veltrune

#endif  // GAMES_VELTRUNE_DICTIONARY_H_
