#include "platform/cp437.h"
namespace platform {
char32_t Cp437ToUnicode(uint8_t code) { return code < 32 ? U' ' : code; }
char Cp437ToAscii(uint8_t code) { return code < 32 || code > 126 ? '?' : code; }
}  // namespace platform
