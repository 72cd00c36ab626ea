// Character sets: how a code-page-437 screen code is drawn on a terminal, and
// how Windows ANSI text from the programs' files becomes screen codes.
#ifndef PLATFORM_CP437_H_
#define PLATFORM_CP437_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Returns the Unicode code point that shows a CP437 code (0 shows as blank).
char32_t Cp437ToUnicode(uint8_t code);

// Returns a printable ASCII stand-in for a CP437 code, for terminals without
// UTF-8: box lines become - | +, blocks #, suits h d c s.
char Cp437ToAscii(uint8_t code);

// Returns the CP437 code that shows a Windows-1252 byte, '?' where CP437 has
// no such character.
uint8_t Windows1252ToCp437(uint8_t byte);

// Converts Windows ANSI text to CP437 screen codes, byte for byte.
std::string Windows1252TextToCp437(std::string_view text);

}  // namespace platform

#endif  // PLATFORM_CP437_H_
