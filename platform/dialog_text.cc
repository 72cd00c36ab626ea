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

// A key in a list of keys, such as "Q" in "Q  Quit" or "PgUp" in
// "PgUp  back a page", is at most this long.
constexpr size_t kMaxKeyLength = 6;

// How a source line begins: its indentation, and the column its words
// start at. That column lies further right when the line opens an item of a
// list: after a bullet ("- "), a number ("2. ") or a key and a gap of two
// blanks or more ("Q  Quit").
struct LineShape {
  size_t indent = 0;
  size_t text_col = 0;
  bool item = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

LineShape ShapeOf(std::string_view line) {
  LineShape shape;
  shape.indent = std::min(line.find_first_not_of(' '), line.size());
  shape.text_col = shape.indent;
  const std::string_view text = line.substr(shape.indent);
  const size_t token = std::min(text.find(' '), text.size());
  if (token == text.size()) return shape;  // one word, or a blank line
  const std::string_view first = text.substr(0, token);
  const bool bullet = first == "-" || first == "*" || first == "+";
  const bool number = first.size() >= 2 &&
                      (first.back() == '.' || first.back() == ')') &&
                      std::all_of(first.begin(), first.end() - 1, IsDigit);
  const bool key =
      token <= kMaxKeyLength && text.substr(token).starts_with("  ");
  if (bullet || number || key) {
    shape.item = true;
    shape.text_col = shape.indent + text.find_first_not_of(' ', token);
  }
  return shape;
}

// A line of capitals, such as "POINTS", is a heading when the text above
// it has ended a sentence.
bool IsHeadingAfter(std::string_view line, std::string_view above) {
  bool letters = false;
  for (char c : line) {
    if (c >= 'a' && c <= 'z') return false;
    letters = letters || (c >= 'A' && c <= 'Z');
  }
  return letters && !above.empty() &&
         std::string_view(".!?:").find(above.back()) != std::string_view::npos;
}

bool IsOneWord(std::string_view words) {
  return words.find(' ') == std::string_view::npos;
}

// Whether the word that starts after the blanks at `pos` is longer than
// `room`; looks at most room + 1 characters ahead.
bool WordAfterIsLonger(std::string_view line, size_t pos, size_t room) {
  while (pos < line.size() && line[pos] == ' ') ++pos;
  const std::string_view ahead = line.substr(pos, room + 1);
  return ahead.size() > room && IsOneWord(ahead);
}

// Lays source lines out one at a time. The tail of a line too wide, and the
// piece above it, are held back until the next line shows whether it takes
// the tail at its start.
class Filler {
 public:
  Filler(size_t width, WrappedText& out) : width_(width), out_(out) {}

  // Lays out one source line, its tabs expanded.
  void Add(std::string_view raw) {
    const std::string_view line = TrimRight(raw);
    if (!tail_.empty()) {
      const LineShape shape = ShapeOf(line);
      if (ContinuesTail(line, shape)) {
        const std::string_view text = line.substr(shape.indent);
        const size_t first_word = std::min(text.find(' '), text.size());
        if (shape.indent + tail_.size() + 1 + first_word <= width_) {
          out_.Add(above_tail_, above_hang_);
          joined_.assign(shape.indent, ' ');
          joined_.append(tail_).append(" ").append(text);
          tail_.clear();
          Break(joined_, LineShape{shape.indent, shape.indent, false});
          return;
        }
        // The tail fills its line. A line of one word that fits ends the
        // refill there and would stand alone below it, so it takes the
        // tail's last word along, as a held tail of one word does.
        if (first_word == text.size() && line.size() <= width_ &&
            !IsOneWord(tail_)) {
          out_.Add(above_tail_, above_hang_);
          above_tail_.assign(tail_);
          above_hang_ = tail_hang_;
          tail_.assign(text);
          tail_hang_ = shape.indent;
          SettleTail();
          return;
        }
      }
      SettleTail();
    }
    if (line.size() <= width_) {
      out_.Add(line);
    } else {
      Break(line, ShapeOf(line));
    }
  }

  // Lays out what is still held back; call once after the last line.
  void Finish() {
    if (!tail_.empty()) SettleTail();
  }

 private:
  // Whether `line` goes on with the text of the line whose tail is held.
  bool ContinuesTail(std::string_view line, const LineShape& shape) const {
    return !line.empty() && !shape.item &&
           shape.indent == tail_shape_.text_col && !IsHeadingAfter(line, tail_);
  }

  // Breaks a line into pieces of the width. The last piece (the tail) and
  // the one above it are held back while the next line may take the tail.
  void Break(std::string_view line, const LineShape& shape) {
    if (line.size() <= width_) {
      out_.Add(line);
      return;
    }
    // Pieces after the first line up under the line's words, unless that
    // leaves too little room.
    const size_t hang = shape.text_col < width_ / 2 ? shape.text_col : 0;
    bool have_above = false;
    bool at_word = true;
    size_t pos = 0;
    for (;;) {
      const size_t room = have_above ? width_ - hang : width_;
      if (line.size() - pos <= room) break;
      const size_t lowest = have_above ? pos : shape.indent;
      size_t brk = pos + room;
      while (brk > lowest && line[brk] != ' ') --brk;
      if (have_above) out_.Add(above_tail_, above_hang_);
      above_hang_ = have_above ? hang : 0;
      have_above = true;
      // A word longer than a whole line is cut, and starts where the words
      // before it end rather than on a line of its own.
      if (brk <= lowest || WordAfterIsLonger(line, brk, width_ - hang)) {
        above_tail_.assign(TrimRight(line.substr(pos, room)));
        pos += room;
        at_word = line[pos] == ' ';
      } else {
        above_tail_.assign(TrimRight(line.substr(pos, brk - pos)));
        pos = brk;
        at_word = true;
      }
      while (line[pos] == ' ') ++pos;  // the line ends in a non-blank
    }
    tail_.assign(line.substr(pos));
    tail_hang_ = hang;
    tail_shape_ = shape;
    // The end of a cut word is never carried on.
    if (!at_word) SettleTail();
  }

  // Puts the held tail on a line of its own below the line above it. A
  // tail of one word takes the last word of that line along when two words
  // still stay there.
  void SettleTail() {
    const size_t start = above_tail_.find_first_not_of(' ');
    const size_t last_blank = above_tail_.rfind(' ');
    if (IsOneWord(tail_) && start != std::string::npos &&
        last_blank != std::string::npos && last_blank > start) {
      const std::string_view stays =
          TrimRight(std::string_view(above_tail_).substr(0, last_blank));
      const std::string_view word =
          std::string_view(above_tail_).substr(last_blank + 1);
      if (!IsOneWord(stays.substr(start)) &&
          tail_hang_ + word.size() + 1 + tail_.size() <= width_) {
        tail_.insert(0, " ").insert(0, word);
        above_tail_.resize(stays.size());
      }
    }
    out_.Add(above_tail_, above_hang_);
    out_.Add(tail_, tail_hang_);
    tail_.clear();
  }

  const size_t width_;
  WrappedText& out_;
  std::string above_tail_;  // the piece above the held tail
  size_t above_hang_ = 0;   // its indentation, where not part of it
  std::string tail_;        // words held back, without indentation
  size_t tail_hang_ = 0;    // the indentation they take on their own line
  LineShape tail_shape_;    // the shape of the line they come from
  std::string joined_;      // a tail and the line that takes it
};

}  // namespace

void WrappedText::Add(std::string_view line, size_t indent) {
  if (line.empty()) indent = 0;
  chars_.append(indent, ' ').append(line);
  ends_.push_back(chars_.size());
  width_ = std::max(width_, indent + line.size());
}

WrappedText WrapText(std::string_view text, size_t width) {
  WrappedText out;
  Filler filler(std::max<size_t>(width, 1), out);
  std::string expanded;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    ExpandTabs(text.substr(pos, end - pos), expanded);
    filler.Add(expanded);
    pos = end;
    if (pos < text.size()) {
      const bool crlf =
          text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
      pos += crlf ? 2 : 1;
    }
  }
  filler.Finish();
  return out;
}

}  // namespace dialog
}  // namespace platform
