#include "games/veltrune/dictionary.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/files.h"
#include "platform/termination.h"

namespace games::veltrune {
namespace {

// The index holds 27 short numbers; a longer file is read only this far.
constexpr size_t kMaxIndexBytes = 64 * 1024;
// Record numbers beyond this are not taken as a place in any real file, and
// keep every byte position within 64 bits.
constexpr double kMaxRecordNumber = 1e12;

bool IsSeparator(char c) {
  return c == '\r' || c == '\n' || c == ',' || c == ' ' || c == '\t';
}

// Reads a decimal number: an optional sign, digits, an optional fraction.
std::optional<double> ParseNumber(std::string_view token) {
  size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  size_t digits = 0;
  bool point = false;
  for (; i < token.size(); ++i) {
    if (token[i] >= '0' && token[i] <= '9') {
      ++digits;
    } else if (token[i] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  return std::strtod(std::string(token).c_str(), nullptr);
}

// Returns the entry as a record number when it is a whole number in range.
std::optional<int64_t> RecordNumber(double entry) {
  if (!(std::fabs(entry) <= kMaxRecordNumber) || entry != std::floor(entry)) {
    return std::nullopt;
  }
  return static_cast<int64_t>(entry);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Returns the file's length in bytes, or -1 when it cannot be told.
int64_t FileLength(std::FILE* file) {
  if (fseeko(file, 0, SEEK_END) != 0) return -1;
  return ftello(file);
}

// Opens the word file for reading when it is a plain file; null otherwise.
std::unique_ptr<std::FILE, FileCloser> OpenWordFile(const std::string& path) {
  const int fd = platform::OpenPlainFile(path, O_RDONLY);
  if (fd < 0) return nullptr;
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) close(fd);
  return std::unique_ptr<std::FILE, FileCloser>(file);
}

// Returns whether the index names groups that follow one another from record
// 1 on, each entry a whole number.
bool IndexIsSound(const DictionaryIndex& index) {
  if (!index.file_read || index.entries_read != kIndexEntryCount) return false;
  int64_t previous = 1;
  for (int k = 0; k < kIndexEntryCount; ++k) {
    const std::optional<int64_t> entry = RecordNumber(index.entries[k]);
    // Entry 27 is the last record: one below the first of an empty Z group.
    const int64_t lowest = k == kIndexEntryCount - 1 ? previous - 1 : previous;
    if (!entry || *entry < lowest) return false;
    if (k > 0 && kWordRecordSize * (*entry - previous + 1) > kMaxBlockBytes) {
      return false;
    }
    previous = *entry;
  }
  return true;
}

}  // namespace

DictionaryIndex ParseDictionaryIndex(std::string_view text) {
  DictionaryIndex index;
  index.file_read = true;
  int entry = 0;
  size_t i = 0;
  while (entry < kIndexEntryCount) {
    while (i < text.size() && IsSeparator(text[i])) ++i;
    if (i == text.size()) break;
    const size_t start = i;
    while (i < text.size() && !IsSeparator(text[i])) ++i;
    const std::optional<double> value =
        ParseNumber(text.substr(start, i - start));
    if (value) {
      index.entries[entry] = *value;
      ++index.entries_read;
    }
    ++entry;
  }
  return index;
}

DictionaryIndex LoadDictionaryIndex(const std::string& path) {
  const std::optional<std::string> text =
      platform::ReadWholeFile(path, kMaxIndexBytes);
  if (!text) {
    DictionaryIndex index;
    index.refused = !platform::NotAPlainFile(path).empty();
    return index;
  }
  return ParseDictionaryIndex(*text);
}

std::optional<WordBlock> BlockOfLetter(const DictionaryIndex& index,
                                       char letter) {
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  const int k = letter - 'A';
  const std::optional<int64_t> first = RecordNumber(index.entries[k]);
  const std::optional<int64_t> last = RecordNumber(index.entries[k + 1]);
  if (!first || !last || *first < 1) return std::nullopt;
  const int64_t length = kWordRecordSize * (*last - *first) + kWordRecordSize;
  if (length <= 0) return std::nullopt;
  return WordBlock{kWordRecordSize * (*first - 1), length};
}

bool FindWordInFile(const DictionaryIndex& index, std::FILE* word_file,
                    std::string_view word) {
  if (word.empty() || word.size() > kWordRecordSize) return false;
  const std::optional<WordBlock> block = BlockOfLetter(index, word[0]);
  if (!block) return false;
  std::string padded(word);
  padded.resize(kWordRecordSize, ' ');
  if (fseeko(word_file, static_cast<off_t>(block->start), SEEK_SET) != 0) {
    return false;
  }
  // Pieces of whole records: every record is compared as one run of bytes,
  // and a record that merely straddles two pieces is still found.
  auto piece = std::make_unique<char[]>(kBlockPieceBytes);
  int64_t left = std::min(block->length, kMaxBlockBytes);
  while (left > 0) {
    platform::ThrowIfTerminationPending();
    const size_t wanted = static_cast<size_t>(
        std::min<int64_t>(left, static_cast<int64_t>(kBlockPieceBytes)));
    const size_t got = std::fread(piece.get(), 1, wanted, word_file);
    for (size_t at = 0; at + kWordRecordSize <= got; at += kWordRecordSize) {
      if (std::string_view(piece.get() + at, kWordRecordSize) == padded) {
        return true;
      }
    }
    if (got < wanted) return false;
    left -= static_cast<int64_t>(got);
  }
  return false;
}

bool LookupWord(const DictionaryIndex& index, const std::string& path,
                std::string_view word) {
  const std::unique_ptr<std::FILE, FileCloser> file = OpenWordFile(path);
  if (!file) return false;
  return FindWordInFile(index, file.get(), word);
}

std::vector<DictionaryProblem> CheckDictionary(
    const DictionaryIndex& index, const std::string& word_file_path) {
  std::vector<DictionaryProblem> problems;
  const bool index_sound = IndexIsSound(index);
  if (!index.file_read) {
    problems.push_back(index.refused ? DictionaryProblem::kIndexNotPlainFile
                                     : DictionaryProblem::kIndexMissing);
  } else if (!index_sound) {
    problems.push_back(DictionaryProblem::kIndexDamaged);
  }
  const std::unique_ptr<std::FILE, FileCloser> file =
      OpenWordFile(word_file_path);
  if (!file) {
    problems.push_back(platform::NotAPlainFile(word_file_path).empty()
                           ? DictionaryProblem::kWordFileMissing
                           : DictionaryProblem::kWordFileNotPlainFile);
  } else if (index_sound) {
    const auto last = static_cast<int64_t>(index.entries.back());
    if (FileLength(file.get()) < kWordRecordSize * last) {
      problems.push_back(DictionaryProblem::kWordFileShort);
    }
  }
  return problems;
}

std::string DictionaryProblemText(DictionaryProblem problem,
                                  const std::string& folder) {
  const std::string index_name(kIndexFileName);
  const std::string word_name(kWordFileName);
  std::string refusal;
  switch (problem) {
    case DictionaryProblem::kIndexNotPlainFile:
      refusal = platform::NotAPlainFile(
          platform::ResolveDataFile(folder, kIndexFileName));
      if (!refusal.empty()) return refusal;
      [[fallthrough]];  // gone since the check: missing now
    case DictionaryProblem::kIndexMissing:
      return "The dictionary index " + index_name + " is MISSING!";
    case DictionaryProblem::kIndexDamaged:
      return "The dictionary index " + index_name + " is DAMAGED!";
    case DictionaryProblem::kWordFileNotPlainFile:
      refusal = platform::NotAPlainFile(
          platform::ResolveDataFile(folder, kWordFileName));
      if (!refusal.empty()) return refusal;
      [[fallthrough]];
    case DictionaryProblem::kWordFileMissing:
      return "The dictionary word file " + word_name + " is MISSING!";
    case DictionaryProblem::kWordFileShort:
      return "The dictionary word file " + word_name + " is TOO SHORT!";
  }
  return "";
}

}  // namespace games::veltrune
