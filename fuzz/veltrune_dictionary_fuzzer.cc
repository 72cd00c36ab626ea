// Feeds arbitrary index texts, word files and words to the word game's
// dictionary look-up, and checks each answer against a plain scan of the
// letter's block. Input: one byte giving the word's length (modulo 9), the
// word, the index text up to a NUL byte, then the word file's bytes.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "games/veltrune/dictionary.h"

namespace {

using games::veltrune::kWordRecordSize;

// Whether the word stands as a whole record in the part of its block of
// `file` that one look-up reads.
bool ScanBlock(const games::veltrune::DictionaryIndex& index,
               std::string_view file, std::string_view word) {
  if (word.empty() || word.size() > kWordRecordSize) return false;
  const auto block = games::veltrune::BlockOfLetter(index, word[0]);
  if (!block || block->start >= static_cast<int64_t>(file.size())) {
    return false;
  }
  std::string padded(word);
  padded.resize(kWordRecordSize, ' ');
  const int64_t end = std::min<int64_t>(
      block->start + std::min(block->length, games::veltrune::kMaxBlockBytes),
      file.size());
  for (int64_t at = block->start; at + kWordRecordSize <= end;
       at += kWordRecordSize) {
    if (file.substr(at, kWordRecordSize) == padded) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.empty()) return 0;
  const size_t word_length = static_cast<unsigned char>(input[0]) % 9;
  input.remove_prefix(1);
  const std::string_view word = input.substr(0, word_length);
  input.remove_prefix(word.size());
  const size_t end_of_index = input.find('\0');
  const std::string_view index_text = input.substr(0, end_of_index);
  std::string file(end_of_index == std::string_view::npos
                       ? std::string_view()
                       : input.substr(end_of_index + 1));

  const games::veltrune::DictionaryIndex index =
      games::veltrune::ParseDictionaryIndex(index_text);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    games::veltrune::BlockOfLetter(index, letter);
  }
  if (file.empty()) return 0;  // fmemopen wants at least one byte
  std::FILE* stream = fmemopen(file.data(), file.size(), "rb");
  if (stream == nullptr) return 0;
  const bool found = games::veltrune::FindWordInFile(index, stream, word);
  std::fclose(stream);
  if (found != ScanBlock(index, file, word)) abort();
  return 0;
}
