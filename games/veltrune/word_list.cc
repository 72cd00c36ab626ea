#include "games/veltrune/word_list.h"

#include <array>
#include <set>

#include "games/veltrune/dictionary.h"

namespace games::veltrune {
namespace {

// Returns the word upper-cased when it is 1 to 7 letters a to z, else empty.
std::string KeptWord(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.size() > kWordRecordSize) return "";
  std::string word;
  for (char c : line) {
    if (c < 'a' || c > 'z') return "";
    word.push_back(static_cast<char>(c - 'a' + 'A'));
  }
  return word;
}

}  // namespace

DictionaryFiles BuildDictionaryFiles(std::string_view word_list) {
  // Sorted, so each letter's group is whole and the groups run A to Z.
  std::set<std::string> kept;
  while (!word_list.empty()) {
    const size_t end = word_list.find('\n');
    const std::string word = KeptWord(word_list.substr(0, end));
    if (!word.empty()) kept.insert(word);
    word_list.remove_prefix(end == std::string_view::npos ? word_list.size()
                                                          : end + 1);
  }
  DictionaryFiles files;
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
