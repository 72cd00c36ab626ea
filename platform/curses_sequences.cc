/*
 * Builds the raw strings written straight to the terminal: the window title, a resize request, and
 * the sequence that undoes curses' terminal modes. Terminfo strings are read through Capability
 * with their padding removed, and WriteAll sends the bytes to a descriptor.
 */
#include "platform/curses_sequences.h"

#include <curses.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/cp437.h"

namespace platform {
namespace {

// Only the one- to three-byte forms are produced, which covers every glyph Cp437ToUnicode returns.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

bool TerminalHasTitle(std::string_view term_name, bool has_status_line) {
  for (std::string_view family : {"xterm", "rxvt", "screen", "tmux"}) {
    if (term_name.starts_with(family)) return true;
  }
  return has_status_line;
}

std::string TitleSequence(std::string_view title, bool utf8) {
  std::string out = "\x1b]2;";
  for (char c : title) {
    const auto byte = static_cast<uint8_t>(c);
    // Control bytes are dropped because they could end or corrupt the sequence, which BEL closes.
    if (byte < 32 || byte == 127) continue;
    // Bytes from 128 up are Windows-1252. They are shown through their CP437 glyph on UTF-8
    // terminals and are left out elsewhere.
    if (byte < 128) {
      out += c;
    } else if (utf8) {
      AppendUtf8(out, Cp437ToUnicode(Windows1252ToCp437(byte)));
    }
  }
  out += '\a';
  return out;
}

std::string GrowRequest(int rows, int cols) {
  // For example, GrowRequest(25, 80) gives ESC [8;25;80t, xterm's request for a 25-row, 80-column
  // text area.
  return "\x1b[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t";
}

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives null for an unknown name and (char*)-1 for a name that is not a string
  // capability; both give "".
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
  std::string out;
  for (std::string_view rest = value; !rest.empty();) {
    // A $<...> padding delay is cut out. A $< with no closing > is copied as text.
    if (rest.starts_with("$<") && rest.find('>') != std::string_view::npos) {
      rest.remove_prefix(rest.find('>') + 1);
      continue;
    }
    out += rest.front();
    rest.remove_prefix(1);
  }
  return out;
}

std::string RestoreSequence(bool mouse_on) {
  std::string out;
  if (mouse_on) {
    // XM is how curses switches xterm's mouse modes; 0 turns them off.
    const std::string mouse_mode = Capability("XM");
    const char* off =
        mouse_mode.empty() ? nullptr : tiparm(mouse_mode.c_str(), 0);
    out += off != nullptr ? off : "\x1b[?1000l";
  }
  for (const char* name : {"rmkx", "sgr0", "cnorm", "rmcup"}) {
    out += Capability(name);
  }
  return out;
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    // A write interrupted by a signal is retried. Any other error, or a zero-byte write, stops and
    // leaves the rest unsent.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace platform
