#include "games/veltrune/word_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "games/veltrune/dictionary.h"

namespace games::veltrune {
namespace {

// The words without a vowel that stay: interjections (HMM, PSST, TSK), CRWTH
// and CWM from Welsh, NTH, and CS, the plural of the letter C and the only
// two-letter word that begins with C. Every other such word of two or more
// letters goes.
constexpr std::array<std::string_view, 24> kWordsWithoutVowel = {
    "BRR", "BRRR", "CRWTH", "CRWTHS", "CS",   "CWM",    "CWMS",    "HMM",
    "NTH", "PFFT", "PHPHT", "PHT",    "PSST", "PSSTS",  "PST",     "PSTS",
    "SH",  "SHH",  "SSH",   "TSK",    "TSKS", "TSKTSK", "TSKTSKS", "ZZZ"};

// Calls `line_found` with each line of the text, without its line end.
template <typename LineFound>
void ForEachLine(std::string_view text, LineFound line_found) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line_found(line);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

bool HasVowel(std::string_view word) {
  return word.find_first_of("AEIOUY") != std::string_view::npos;
}

// Returns the word upper-cased when it is 1 to 7 letters a to z and a word
// a word game accepts, else empty.
std::string KeptWord(std::string_view line) {
  if (line.empty() || line.size() > kWordRecordSize) return "";
  std::string word;
  for (char c : line) {
    if (c < 'a' || c > 'z') return "";
    word.push_back(static_cast<char>(c - 'a' + 'A'));
  }
  if (word.size() > 1 && !HasVowel(word) &&
      std::find(kWordsWithoutVowel.begin(), kWordsWithoutVowel.end(), word) ==
          kWordsWithoutVowel.end()) {
    return "";
  }
  return word;
}

}  // namespace

BlockList ParseBlockList(std::string_view text) {
  BlockList list;
  int line_number = 0;
  ForEachLine(text, [&](std::string_view line) {
    ++line_number;
    if (line.empty() || line.front() == '#') return;
    if (line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") !=
        std::string_view::npos) {
      list.bad_lines.push_back(line_number);
      return;
    }
    list.words.emplace(line);
  });
  return list;
}

DictionaryFiles BuildDictionaryFiles(std::string_view word_list,
                                     const BlockList& blocked) {
  DictionaryFiles files;
  // Sorted, so each letter's group is whole and the groups run A to Z.
  std::set<std::string> kept;
  std::set<std::string> left_out;
  ForEachLine(word_list, [&](std::string_view line) {
    std::string word = KeptWord(line);
    if (word.empty()) return;
    if (blocked.words.contains(word)) {
      left_out.insert(std::move(word));
    } else {
      kept.insert(std::move(word));
    }
  });
  files.blocked_count = static_cast<int>(left_out.size());
  std::array<int, 26> first_record{};
  first_record.fill(0);
  for (const std::string& word : kept) {
    ++files.word_count;
    const int letter = word[0] - 'A';
    if (first_record[letter] == 0) first_record[letter] = files.word_count;
    files.words += word;
    files.words.append(kWordRecordSize - word.size(), ' ');
  }
  // A letter without words points at the next group's first record (one past
  // the last record at the end), so its block is that record or nothing.
  int next = files.word_count + 1;
  for (int letter = 25; letter >= 0; --letter) {
    if (first_record[letter] == 0) first_record[letter] = next;
    next = first_record[letter];
  }
  for (int record : first_record) {
    files.index += std::to_string(record) + "\r\n";
  }
  files.index += std::to_string(files.word_count) + "\r\n";
  return files;
}

}  // namespace games::veltrune
