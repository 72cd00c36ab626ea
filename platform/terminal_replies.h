// The question a colour terminal is asked at start-up, what its background
// colour is, and the reading of its answer. The game paints black on the
// terminal's own background only where that background is dark: every
// update then ends without setting the background back. Terminals answer
// the device-attributes request that follows the question whether or not
// they tell their colours, so its answer marks the end of the replies.
#ifndef PLATFORM_TERMINAL_REPLIES_H_
#define PLATFORM_TERMINAL_REPLIES_H_

#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kBackgroundQuery = "\x1b]11;?\x1b\\\x1b[c";

enum class Background { kUnknown, kDark, kLight };

struct QueryReplies {
  Background background = Background::kUnknown;
  bool finished = false;  // the device attributes came: nothing more will
  std::string other;      // bytes that were no reply (typed ahead), in order
};

// Sorts what the terminal sent after the question into its replies and
// other input. A reply cut off at the end counts as other input.
QueryReplies ScanQueryReplies(std::string_view input);

// Reads a colour as terminals report it ("rgb:RRRR/GGGG/BBBB", one to four
// hex digits each, or "rgba:" with a fourth part): dark when its luminance
// is below half.
Background BackgroundOfColour(std::string_view colour);

}  // namespace platform

#endif  // PLATFORM_TERMINAL_REPLIES_H_
