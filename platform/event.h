// One input event: a typed key, an extended key (arrows, paging, function
// keys) or a left click on a screen cell.
#ifndef PLATFORM_EVENT_H_
#define PLATFORM_EVENT_H_

#include <cstdint>

namespace platform {

enum class ExtendedKey {
  kUp,
  kDown,
  kLeft,
  kRight,
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
  kInsert,
  kDelete,
  kFunction,
  kOther,
};

// Key codes the programs test for; every other key is its character code.
inline constexpr uint8_t kKeyBackspace = 8;
inline constexpr uint8_t kKeyTab = 9;
inline constexpr uint8_t kKeyEnter = 13;
inline constexpr uint8_t kKeyEscape = 27;

struct InputEvent {
  enum class Kind { kKey, kExtended, kClick };

  Kind kind = Kind::kKey;
  uint8_t ch = 0;                         // kKey: the character code
  ExtendedKey ext = ExtendedKey::kOther;  // kExtended: which key
  int row = 0;                            // kClick: 1-based screen cell
  int col = 0;

  static InputEvent Key(uint8_t c) {
    InputEvent e;
    e.ch = c;
    return e;
  }
  static InputEvent Extended(ExtendedKey k) {
    InputEvent e;
    e.kind = Kind::kExtended;
    e.ext = k;
    return e;
  }
  static InputEvent Click(int r, int c) {
    InputEvent e;
    e.kind = Kind::kClick;
    e.row = r;
    e.col = c;
    return e;
  }
  bool is_key() const { return kind == Kind::kKey; }
  bool is_click() const { return kind == Kind::kClick; }
  bool is_extended() const { return kind == Kind::kExtended; }
};

}  // namespace platform

#endif  // PLATFORM_EVENT_H_
