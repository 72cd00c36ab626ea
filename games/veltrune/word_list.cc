#include "games/veltrune/word_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "games/veltrune/dictionary.h"

namespace games::veltrune {
namespace {

// The words without a vowel that stay: interjections (HMM, PSST, TSK), CRWTH
// and CWM from Welsh, and NTH. Every other such word of two or more letters
// goes, letters' plurals (CS) with them.
constexpr std::array<std::string_view, 23> kWordsWithoutVowel = {
    "BRR",  "BRRR",  "CRWTH", "CRWTHS", "CWM",    "CWMS",    "HMM",  "NTH",
    "PFFT", "PHPHT", "PHT",   "PSST",   "PSSTS",  "PST",     "PSTS", "SH",
    "SHH",  "SSH",   "TSK",   "TSKS",   "TSKTSK", "TSKTSKS", "ZZZ"};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool IsUpperCaseWord(std::string_view text) {
  return !text.empty() && text.find_first_not_of(kLetters) == text.npos;
}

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

// Calls `entry_found` with each line of a hand-kept list that holds an
// entry, and the line's number (from 1); blank lines and lines that start
// with '#' are skipped.
template <typename EntryFound>
void ForEachEntry(std::string_view text, EntryFound entry_found) {
  int line_number = 0;
  ForEachLine(text, [&](std::string_view line) {
    ++line_number;
    if (!line.empty() && line.front() != '#') entry_found(line_number, line);
  });
}

bool HasVowel(std::string_view word) {
  return word.find_first_of("AEIOUY") != std::string_view::npos;
}

// Returns the word upper-cased when it is 1 to 7 letters a to z and a word
// a word game accepts, else empty.
std::string AcceptedWord(std::string_view line) {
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

WordFile ParseWordFile(std::string_view text) {
  WordFile file;
  ForEachEntry(text, [&](int line_number, std::string_view line) {
    if (!IsUpperCaseWord(line)) {
      file.bad_lines.push_back(line_number);
      return;
    }
    file.words.emplace(line);
  });
  return file;
}

KeptList ParseKeptList(std::string_view text) {
  KeptList list;
  ForEachEntry(text, [&](int line_number, std::string_view line) {
    const size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    const std::string_view start =
        blank == line.npos ? std::string_view() : line.substr(blank + 1);
    if (!IsUpperCaseWord(word) ||
        (blank != line.npos &&
         (!IsUpperCaseWord(start) || !word.starts_with(start)))) {
      list.bad_lines.push_back(line_number);
      return;
    }
    list.words.emplace(word, start);
  });
  return list;
}

WordSet BlockedStarts(const WordSet& blocked) {
  WordSet starts;
  for (const std::string& word : blocked) {
    if (word.size() < 4) continue;
    starts.insert(word);
    if (word.back() == 'E' || word.back() == 'Y') {
      starts.insert(word.substr(0, word.size() - 1));
    }
  }
  return starts;
}

WordSet ListWords(std::string_view word_list) {
  WordSet words;
  ForEachLine(word_list, [&](std::string_view line) {
    std::string word = AcceptedWord(line);
    if (!word.empty()) words.insert(std::move(word));
  });
  return words;
}

DictionaryFiles BuildDictionaryFiles(std::string_view word_list,
                                     const WordFile& blocked,
                                     const KeptList& kept) {
  DictionaryFiles files;
  const WordSet starts = BlockedStarts(blocked.words);
  const auto begins_like_blocked = [&](const std::string& word) {
    for (size_t length = 1; length <= word.size(); ++length) {
      if (starts.contains(std::string_view(word).substr(0, length))) {
        return true;
      }
    }
    return false;
  };
  for (const auto& [word, start] : kept.words) {
    if (blocked.words.contains(word) ||
        (!start.empty() && !starts.contains(start))) {
      files.contradicted.push_back(word);
    }
  }
  // Sorted, so each letter's group is whole and the groups run A to Z.
  std::vector<std::string> accepted;
  int left_out = 0;
  for (const std::string& word : ListWords(word_list)) {
    if (blocked.words.contains(word)) {
      ++left_out;
      continue;
    }
    if (!kept.words.contains(word) && begins_like_blocked(word)) {
      files.undecided.push_back(word);
    }
    accepted.push_back(word);
  }
  files.blocked_count = left_out;
  std::array<int, 26> first_record{};
  first_record.fill(0);
  for (const std::string& word : accepted) {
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
