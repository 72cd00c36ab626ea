#include "platform/cp437.h"
namespace platform {
uint8_t Windows1252ToCp437(uint8_t byte) { return byte < 128 ? byte : '?'; }
std::string Windows1252TextToCp437(std::string_view text) {
  std::string out;
  for (char c : text) out.push_back(static_cast<char>(Windows1252ToCp437(c)));
  return out;
}
}  // namespace platform
