// The read-only viewer of a whole text file, the input box's style 38.
#ifndef PLATFORM_TEXT_VIEWER_H_
#define PLATFORM_TEXT_VIEWER_H_

#include <string_view>

#include "platform/console.h"

namespace platform::dialog {

// Shows Windows ANSI text in a large scrolling box until Esc, Enter or a
// click on Close.
void ShowTextViewer(Console& console, std::string_view title,
                    std::string_view windows_text);

}  // namespace platform::dialog

#endif  // PLATFORM_TEXT_VIEWER_H_
