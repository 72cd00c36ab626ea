/*
 * Turns what ncurses reports into the programs' input events. TranslateKey sends KEY_* codes
 * through TranslateKeyCode, maps Backspace, Enter and other control bytes directly, and maps any
 * other typed character to the CP437 code whose glyph matches it. DefineCommonKeys binds the
 * escape sequences in kCommonKeys on the current curses terminal, so that later input of those
 * sequences arrives as KEY_* codes. TranslateClick moves terminal cells onto the screen's 1-based
 * rows and columns.
 */
#include "platform/curses_input.h"

#include <curses.h>

#include "platform/cp437.h"
#include "platform/screen.h"

namespace platform {
namespace {

InputEvent TranslateKeyCode(uint32_t code) {
  using enum ExtendedKey;
  // KEY_F(n) is KEY_F0 plus n, so every function key from F0 to F63 becomes the same kFunction
  // event, and the key number is lost.
  if (code >= KEY_F0 && code <= KEY_F(63)) {
    return InputEvent::Extended(kFunction);
  }
  switch (code) {
    case KEY_BACKSPACE:
      return InputEvent::Key(kKeyBackspace);
    case KEY_ENTER:
      return InputEvent::Key(kKeyEnter);
    case KEY_UP:
      return InputEvent::Extended(kUp);
    case KEY_DOWN:
      return InputEvent::Extended(kDown);
    case KEY_LEFT:
      return InputEvent::Extended(kLeft);
    case KEY_RIGHT:
      return InputEvent::Extended(kRight);
    case KEY_PPAGE:
    case KEY_A3:  // the keypad's PgUp
      return InputEvent::Extended(kPageUp);
    case KEY_NPAGE:
    case KEY_C3:
      return InputEvent::Extended(kPageDown);
    case KEY_HOME:
    case KEY_A1:
      return InputEvent::Extended(kHome);
    case KEY_END:
    case KEY_C1:
      return InputEvent::Extended(kEnd);
    case KEY_IC:
      return InputEvent::Extended(kInsert);
    case KEY_DC:
      return InputEvent::Extended(kDelete);
    // Every other KEY_* code still gives an event, kOther, rather than nullopt.
    default:
      return InputEvent::Extended(kOther);
  }
}

// An escape sequence and the KEY_* code that curses should report once it has been bound.
struct KeySequence {
  const char* bytes;
  int code;
};

// What xterm, the Linux console, rxvt, PuTTY and the multiplexers send in
// either cursor-key mode.
constexpr KeySequence kCommonKeys[] = {
    {"\x1b[A", KEY_UP},      {"\x1bOA", KEY_UP},      {"\x1b[B", KEY_DOWN},
    {"\x1bOB", KEY_DOWN},    {"\x1b[C", KEY_RIGHT},   {"\x1bOC", KEY_RIGHT},
    {"\x1b[D", KEY_LEFT},    {"\x1bOD", KEY_LEFT},    {"\x1b[H", KEY_HOME},
    {"\x1bOH", KEY_HOME},    {"\x1b[1~", KEY_HOME},   {"\x1b[7~", KEY_HOME},
    {"\x1b[F", KEY_END},     {"\x1bOF", KEY_END},     {"\x1b[4~", KEY_END},
    {"\x1b[8~", KEY_END},    {"\x1b[2~", KEY_IC},     {"\x1b[3~", KEY_DC},
    {"\x1b[5~", KEY_PPAGE},  {"\x1b[6~", KEY_NPAGE},  {"\x1bOM", KEY_ENTER},
    {"\x1bOP", KEY_F(1)},    {"\x1bOQ", KEY_F(2)},    {"\x1bOR", KEY_F(3)},
    {"\x1bOS", KEY_F(4)},    {"\x1b[11~", KEY_F(1)},  {"\x1b[12~", KEY_F(2)},
    {"\x1b[13~", KEY_F(3)},  {"\x1b[14~", KEY_F(4)},  {"\x1b[[A", KEY_F(1)},
    {"\x1b[[B", KEY_F(2)},   {"\x1b[[C", KEY_F(3)},   {"\x1b[[D", KEY_F(4)},
    {"\x1b[[E", KEY_F(5)},   {"\x1b[15~", KEY_F(5)},  {"\x1b[17~", KEY_F(6)},
    {"\x1b[18~", KEY_F(7)},  {"\x1b[19~", KEY_F(8)},  {"\x1b[20~", KEY_F(9)},
    {"\x1b[21~", KEY_F(10)}, {"\x1b[23~", KEY_F(11)}, {"\x1b[24~", KEY_F(12)},
};

// Returns the CP437 code of a typed printable character, nullopt where it
// has none. The pictures of codes 1-31 and 127 are never typed: those codes
// are control keys.
std::optional<uint8_t> TypedCharToCp437(char32_t c) {
  if (c >= 32 && c < 127) return static_cast<uint8_t>(c);
  // A character outside ASCII is looked up by a linear search over the glyphs of codes 128-255. A
  // character with no such glyph, or whose glyph belongs only to codes 0-31 or 127, gives nullopt.
  for (int code = 128; code < 256; ++code) {
    if (Cp437ToUnicode(static_cast<uint8_t>(code)) == c) {
      return static_cast<uint8_t>(code);
    }
  }
  return std::nullopt;
}

}  // namespace

void DefineCommonKeys() {
  for (const KeySequence& key : kCommonKeys) {
    // Sequences the terminal's description has (or that would clash with
    // one) stay as they are.
    if (key_defined(key.bytes) == 0) define_key(key.bytes, key.code);
  }
}

std::optional<InputEvent> TranslateKey(bool is_key_code, uint32_t value) {
  if (is_key_code) return TranslateKeyCode(value);
  // Both bytes of each pair map to one key, so Backspace and Enter work whichever byte the
  // terminal sends.
  switch (value) {
    case 8:
    case 127:
      return InputEvent::Key(kKeyBackspace);
    case 10:
    case 13:
      return InputEvent::Key(kKeyEnter);
  }
  // The other control bytes, such as Tab (9) or Escape (27), pass through as their own codes.
  if (value < 32) return InputEvent::Key(static_cast<uint8_t>(value));
  if (auto code = TypedCharToCp437(value)) return InputEvent::Key(*code);
  return std::nullopt;
}

std::optional<InputEvent> TranslateClick(int y, int x, int top, int left) {
  // For example, with the screen at top 2 and left 5, a click on terminal cell y 2, x 5 becomes
  // row 1, column 1.
  const int row = y - top + 1;
  const int col = x - left + 1;
  if (!Screen::InBounds(row, col)) return std::nullopt;
  return InputEvent::Click(row, col);
}

}  // namespace platform
