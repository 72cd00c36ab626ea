// Text layout shared by the dialogs: line splitting, tab expansion and word
// wrapping, kept compact so that a viewer can hold a file of many megabytes.
#ifndef PLATFORM_DIALOG_TEXT_H_
#define PLATFORM_DIALOG_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dialog {

inline constexpr size_t kTabWidth = 8;

// Lines of text laid out for a box of a fixed width, stored end to end.
class WrappedText {
 public:
  size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view line(size_t i) const {
    const size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(chars_).substr(begin, ends_[i] - begin);
  }
  // The length of the longest line.
  size_t width() const { return width_; }

  // Adds a line, after `indent` blanks when it is not empty.
  void Add(std::string_view line, size_t indent = 0);

 private:
  std::string chars_;
  std::vector<size_t> ends_;
  size_t width_ = 0;
};

// Splits text at CR LF, LF and lone CR, expands tabs to the next multiple of
// kTabWidth (counted from the start of the source line) and lays the lines out
// at `width` columns. A line that fits stays as it is; so do blank lines. A
// line too wide breaks after the last blank that fits (a word longer than a
// whole line is cut), and its words left over go on at the start of the next
// line when that line continues its text: same indentation, not a list item,
// not a heading of capitals after a finished sentence. A paragraph written for
// a wider screen is thus refilled, and no word stands alone on a line while its
// sentence goes on below; a single word left alone at the end of a refilled
// paragraph, the last of a line too wide or a line of one word after it, takes
// a second word down with it when two words stay above. The wrapped lines of a
// list item ("- ", "2. ", "Q  Quit") line up under its words. Trailing blanks
// are dropped, and so is the run of blanks at a wrap. A break at the very end
// adds no empty line.
WrappedText WrapText(std::string_view text, size_t width);

}  // namespace platform::dialog

#endif  // PLATFORM_DIALOG_TEXT_H_
