/*
 * Stores doubles as eight little-endian bytes whatever the host's byte order, and derives trimmed,
 * uppercased keys for comparing names.
 */
#include "shell/records.h"

#include <bit>
#include <cctype>
#include <cstring>

namespace shell {

template <size_t kBytes>
double RecordBytes<kBytes>::Double(size_t offset) const {
  uint64_t bits = 0;
  // Byte offset+7 is the most significant, so the bytes 00 00 00 00 00 00 F0 3F read as 1.0.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes_[offset + i];
  return std::bit_cast<double>(bits);
}

template <size_t kBytes>
void RecordBytes<kBytes>::SetDouble(size_t offset, double value) {
  uint64_t bits = std::bit_cast<uint64_t>(value);
  for (int i = 0; i < 8; ++i) {
    bytes_[offset + i] = static_cast<uint8_t>(bits & 0xFF);
    bits >>= 8;
  }
}

// Only these two record sizes are instantiated; another size needs its own line here.
template class RecordBytes<133>;
template class RecordBytes<251>;

std::string TrimRight(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? ""
                                                   : text.substr(0, end + 1));
}

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? "" : TrimRight(text.substr(first));
}

std::string NameKey(std::string_view text) {
  std::string key = TrimRight(text);
  for (char& c : key) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return key;
}

}  // namespace shell
