#include "platform/terminal_replies.h"

#include <cstddef>

namespace platform {
namespace {

constexpr std::string_view kColourReply = "\x1b]11;";
constexpr std::string_view kAttributesReply = "\x1b[?";

// Where the text of an operating-system command that starts at `from` ends
// (BEL, ESC \ or the one-byte ST), and how long the terminator is; npos
// when it has not come yet.
size_t FindStringEnd(std::string_view input, size_t from, size_t* length) {
  for (size_t i = from; i < input.size(); ++i) {
    const auto byte = static_cast<unsigned char>(input[i]);
    if (byte == '\a' || byte == 0x9c) {
      *length = 1;
      return i;
    }
    if (byte == 0x1b && i + 1 < input.size() && input[i + 1] == '\\') {
      *length = 2;
      return i;
    }
  }
  return std::string_view::npos;
}

// The length of a device-attributes reply (ESC [ ? digits and ; then c)
// at the start of `input`, or 0 when there is none.
size_t AttributesReplyLength(std::string_view input) {
  if (!input.starts_with(kAttributesReply)) return 0;
  for (size_t i = kAttributesReply.size(); i < input.size(); ++i) {
    const char c = input[i];
    if (c == 'c') return i + 1;
    if ((c < '0' || c > '9') && c != ';') return 0;
  }
  return 0;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One colour part of one to four hex digits, scaled to 0..1; negative when
// it is not one.
double ColourPart(std::string_view digits) {
  if (digits.empty() || digits.size() > 4) return -1;
  int value = 0;
  for (char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value / static_cast<double>((1 << (4 * digits.size())) - 1);
}

}  // namespace

Background BackgroundOfColour(std::string_view colour) {
  size_t parts_wanted = 3;
  if (colour.starts_with("rgba:")) {
    colour.remove_prefix(5);
    parts_wanted = 4;
  } else if (colour.starts_with("rgb:")) {
    colour.remove_prefix(4);
  } else {
    return Background::kUnknown;
  }
  double parts[4] = {};
  for (size_t n = 0; n < parts_wanted; ++n) {
    const size_t slash = colour.find('/');
    const bool last = n + 1 == parts_wanted;
    if (last != (slash == std::string_view::npos)) return Background::kUnknown;
    parts[n] = ColourPart(colour.substr(0, slash));
    if (parts[n] < 0) return Background::kUnknown;
    colour.remove_prefix(last ? colour.size() : slash + 1);
  }
  const double luminance =
      0.2126 * parts[0] + 0.7152 * parts[1] + 0.0722 * parts[2];
  return luminance < 0.5 ? Background::kDark : Background::kLight;
}

QueryReplies ScanQueryReplies(std::string_view input) {
  QueryReplies replies;
  size_t i = 0;
  while (i < input.size()) {
    const std::string_view rest = input.substr(i);
    if (rest.starts_with(kColourReply)) {
      size_t terminator = 0;
      const size_t end =
          FindStringEnd(input, i + kColourReply.size(), &terminator);
      if (end != std::string_view::npos) {
        const size_t start = i + kColourReply.size();
        replies.background =
            BackgroundOfColour(input.substr(start, end - start));
        i = end + terminator;
        continue;
      }
    } else if (const size_t length = AttributesReplyLength(rest)) {
      replies.finished = true;
      i += length;
      continue;
    }
    replies.other += input[i++];
  }
  return replies;
}

}  // namespace platform
