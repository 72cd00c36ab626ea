#include "platform/dialog_text.h"

#include <algorithm>

#include "platform/dialogs.h"

namespace platform {

std::string IString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() &&
        (text[i + 1] == 'n' || text[i + 1] == 't')) {
      out.push_back(text[i + 1] == 'n' ? '\n' : '\t');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

namespace dialog {
namespace {

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

void ExpandTabs(std::string_view line, std::string& out) {
  out.clear();
  for (char c : line) {
    if (c == '\t') {
      out.append(kTabWidth - out.size() % kTabWidth, ' ');
    } else {
      out.push_back(c);
    }
  }
}

// Each piece ends either after the last blank that fits (the blank run is
// dropped) or, for a word longer than the width, at the width itself. Every
// step moves past at least one character and looks back at most `width`
// characters, so a long line costs time in proportion to its length.
void WrapLine(std::string_view line, size_t width, WrappedText& out) {
  line = TrimRight(line);
  size_t pos = 0;
  while (line.size() - pos > width) {
    size_t brk = pos + width;
    while (brk > pos && line[brk] != ' ') --brk;
    if (brk == pos) {
      out.Add(line.substr(pos, width));
      pos += width;
    } else {
      out.Add(TrimRight(line.substr(pos, brk - pos)));
      pos = brk;
      while (line[pos] == ' ') ++pos;  // the line ends in a non-blank
    }
  }
  out.Add(line.substr(pos));
}

}  // namespace

void WrappedText::Add(std::string_view line) {
  chars_.append(line);
  ends_.push_back(chars_.size());
  width_ = std::max(width_, line.size());
}

WrappedText WrapText(std::string_view text, size_t width) {
  width = std::max<size_t>(width, 1);
  WrappedText out;
  std::string expanded;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    ExpandTabs(text.substr(pos, end - pos), expanded);
    WrapLine(expanded, width, out);
    pos = end;
    if (pos < text.size()) {
      const bool crlf =
          text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
      pos += crlf ? 2 : 1;
    }
  }
  return out;
}

}  // namespace dialog
}  // namespace platform
