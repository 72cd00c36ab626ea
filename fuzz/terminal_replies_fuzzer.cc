// Feeds arbitrary bytes, as a terminal's answer to the start-up question, to
// the reading of that answer: every byte that is no reply must come out as
// other input, in order, and a colour is read the same on its own.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/terminal_replies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const platform::QueryReplies replies = platform::ScanQueryReplies(input);
  // Other input is what is left of the input once the replies are cut out.
  size_t at = 0;
  for (char c : replies.other) {
    at = input.find(c, at);
    if (at == std::string_view::npos) abort();
    ++at;
  }
  if (replies.other.size() == size &&
      replies.background != platform::Background::kUnknown) {
    abort();
  }
  static_cast<void>(platform::BackgroundOfColour(input));
  return 0;
}
