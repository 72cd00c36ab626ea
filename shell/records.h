// The fixed-length records of the player and standings files, kept as their
// raw bytes so that what no program reads is written back exactly as read.
// Numbers are little-endian 16-bit integers and 8-byte IEEE doubles; texts
// are 8-bit and blank-padded on the right.
#ifndef SHELL_RECORDS_H_
#define SHELL_RECORDS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

// Reads and writes the fields of a record held as raw bytes.
template <size_t kBytes>
class RecordBytes {
 public:
  static constexpr size_t kSize = kBytes;

  std::array<uint8_t, kBytes>& bytes() { return bytes_; }
  const std::array<uint8_t, kBytes>& bytes() const { return bytes_; }
  std::string_view view() const {
    return {reinterpret_cast<const char*>(bytes_.data()), kBytes};
  }
  // Replaces all bytes from a buffer of at least kSize bytes.
  void Assign(const void* data) {
    const auto* p = static_cast<const uint8_t*>(data);
    std::copy(p, p + kBytes, bytes_.begin());
  }

 protected:
  std::string Text(size_t offset, size_t width) const {
    return std::string(reinterpret_cast<const char*>(&bytes_[offset]), width);
  }
  // Stores text blank-padded (or cut) to the field's width.
  void SetText(size_t offset, size_t width, std::string_view text) {
    for (size_t i = 0; i < width; ++i) {
      bytes_[offset + i] =
          i < text.size() ? static_cast<uint8_t>(text[i]) : ' ';
    }
  }
  int16_t Int16(size_t offset) const {
    return static_cast<int16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
  }
  void SetInt16(size_t offset, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    bytes_[offset] = static_cast<uint8_t>(bits & 0xFF);
    bytes_[offset + 1] = static_cast<uint8_t>(bits >> 8);
  }
  double Double(size_t offset) const;
  void SetDouble(size_t offset, double value);

 private:
  std::array<uint8_t, kBytes> bytes_{};
};

// One record of the player file.
class PlayerRecord : public RecordBytes<133> {
 public:
  std::string period_month() const { return Text(0, 2); }
  void set_period_month(std::string_view v) { SetText(0, 2, v); }
  std::string player_name() const { return Text(2, 30); }
  void set_player_name(std::string_view v) { SetText(2, 30, v); }
  double total_score() const { return Double(32); }
  void set_total_score(double v) { SetDouble(32, v); }
  int16_t games_this_month() const { return Int16(40); }
  void set_games_this_month(int16_t v) { SetInt16(40, v); }
  std::string last_played() const { return Text(42, 8); }
  void set_last_played(std::string_view v) { SetText(42, 8, v); }
  int16_t games_today() const { return Int16(50); }
  void set_games_today(int16_t v) { SetInt16(50, v); }
  char record_flag() const { return static_cast<char>(bytes()[52]); }
  void set_record_flag(char v) { bytes()[52] = static_cast<uint8_t>(v); }
};

// Record 1 of the standings file.
class StandingsHeader : public RecordBytes<251> {
 public:
  std::string marker() const { return Text(22, 2); }
  void set_marker(std::string_view v) { SetText(22, 2, v); }
  std::string score_to_beat_name() const { return Text(24, 25); }
  void set_score_to_beat_name(std::string_view v) { SetText(24, 25, v); }
  std::string game_version() const { return Text(49, 5); }
  void set_game_version(std::string_view v) { SetText(49, 5, v); }
  double score_to_beat() const { return Double(60); }
  void set_score_to_beat(double v) { SetDouble(60, v); }
  std::string score_to_beat_origin() const { return Text(76, 35); }
  void set_score_to_beat_origin(std::string_view v) { SetText(76, 35, v); }
};

// Records 2 onwards of the standings file.
class StandingsEntry : public RecordBytes<251> {
 public:
  std::string origin() const { return Text(0, 35); }
  void set_origin(std::string_view v) { SetText(0, 35, v); }
  std::string name() const { return Text(35, 25); }
  void set_name(std::string_view v) { SetText(35, 25, v); }
  double score() const { return Double(60); }
  void set_score(double v) { SetDouble(60, v); }
  std::string game_id() const { return Text(68, 8); }
  void set_game_id(std::string_view v) { SetText(68, 8, v); }
  std::string date() const { return Text(76, 5); }
  void set_date(std::string_view v) { SetText(76, 5, v); }
  char flag() const { return static_cast<char>(bytes()[81]); }
  void set_flag(char v) { bytes()[81] = static_cast<uint8_t>(v); }
  std::string loc() const { return Text(82, 3); }
  void set_loc(std::string_view v) { SetText(82, 3, v); }
  std::string plays() const { return Text(85, 5); }
  void set_plays(std::string_view v) { SetText(85, 5, v); }
  // Bytes 90 to 130, blanks in a new entry.
  void BlankReserved() { SetText(90, 41, ""); }
};

// Returns the text without trailing blanks.
std::string TrimRight(std::string_view text);
// Returns the text without the blanks before and after it.
std::string Trim(std::string_view text);
// Returns the text upper-cased (ASCII letters) without trailing blanks: the
// key by which names are compared.
std::string NameKey(std::string_view text);

}  // namespace shell

#endif  // SHELL_RECORDS_H_
