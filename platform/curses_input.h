// How terminal input becomes the programs' input events: keys as ncurses
// reports them, typed Unicode characters, and clicks on terminal cells.
#ifndef PLATFORM_CURSES_INPUT_H_
#define PLATFORM_CURSES_INPUT_H_

#include <cstdint>
#include <optional>

#include "platform/event.h"

namespace platform {

// Translates one result of wget_wch: a character (`is_key_code` false) or
// a KEY_* code. Returns nullopt for input the programs never see. Mouse
// and resize codes are the caller's business.
std::optional<InputEvent> TranslateKey(bool is_key_code, uint32_t value);

// Teaches the current curses terminal the sequences other terminals send
// for the paging, arrow and function keys, beside those its description
// names, so that a slightly wrong $TERM still gives working keys.
void DefineCommonKeys();

// Translates a click on terminal cell (y, x), counted from 0, when the 80x25
// screen starts at terminal cell (top, left). Returns nullopt outside it.
std::optional<InputEvent> TranslateClick(int y, int x, int top, int left);

}  // namespace platform

#endif  // PLATFORM_CURSES_INPUT_H_
