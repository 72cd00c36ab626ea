// What the real terminal back-end sends to an xterm-like terminal: the bytes
// for a screen where one cell changed, and for a whole title screen drawn
// over a blank one. The figures are the bytes_per_present counters; the
// time is the cost of one Present. Argument utf8:1 draws Unicode glyphs,
// utf8:0 ASCII stand-ins; dark:1 is a terminal that tells a dark
// background, dark:0 one that tells a light one.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/curses_terminal.h"
#include "platform/screen.h"

namespace {

using platform::Screen;

// An 80 x 25 pseudo-terminal whose output is counted. Its answer to the
// start-up question about the background is typed in advance.
class CountingPty {
 public:
  explicit CountingPty(bool dark) {
    winsize size{};
    size.ws_row = Screen::kRows;
    size.ws_col = Screen::kCols;
    termios raw{};
    cfmakeraw(&raw);
    ok_ = openpty(&master_, &slave_, nullptr, &raw, &size) == 0;
    const std::string answer = std::string("\x1b]11;rgb:") +
                               (dark ? "0000/0000/0000" : "ffff/ffff/ffff") +
                               "\x1b\\\x1b[?62;22c";
    ok_ = ok_ && write(master_, answer.data(), answer.size()) ==
                     static_cast<ssize_t>(answer.size());
  }
  ~CountingPty() {
    if (ok_) {
      close(master_);
      close(slave_);
    }
  }
  CountingPty(const CountingPty&) = delete;
  CountingPty& operator=(const CountingPty&) = delete;

  bool ok() const { return ok_; }
  int slave() const { return slave_; }

  // Returns the bytes written since the last call, or -1 on trouble. A NUL
  // written behind them marks where they end; curses never sends one to an
  // xterm, which needs no padding.
  long Drain() {
    if (write(slave_, "", 1) != 1) return -1;
    long count = 0;
    for (;;) {
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, 2000) != 1) return -1;
      char buffer[16384];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return -1;
      if (const void* end = std::memchr(buffer, 0, static_cast<size_t>(n))) {
        return count + (static_cast<const char*>(end) - buffer);
      }
      count += n;
    }
  }

 private:
  bool ok_ = false;
  int master_ = -1;
  int slave_ = -1;
};

void Box(Screen& screen, int top, int left, int bottom, int right, int fg,
         int bg, bool double_line) {
  // Corners (top left, top right, bottom left, bottom right), then the
  // horizontal and the vertical line.
  const char* parts =
      double_line ? "\xC9\xBB\xC8\xBC\xCD\xBA" : "\xDA\xBF\xC0\xD9\xC4\xB3";
  screen.SetColours(fg, bg);
  for (int row = top; row <= bottom; ++row) {
    const bool first = row == top;
    const bool last = row == bottom;
    std::string line(1, first ? parts[0] : last ? parts[2] : parts[5]);
    line.append(static_cast<size_t>(right - left - 1),
                first || last ? parts[4] : ' ');
    line += first ? parts[1] : last ? parts[3] : parts[5];
    screen.MoveCursor(row, left);
    screen.Write(line);
  }
}

void Text(Screen& screen, int row, int col, int fg, int bg,
          const std::string& text) {
  screen.SetColours(fg, bg);
  screen.MoveCursor(row, col);
  screen.Write(text);
}

// A title screen as the programs draw one: boxes in several colours, texts,
// and the rights line on the last row.
Screen TitleScreen() {
  Screen screen;
  screen.SetColours(7, 0);
  screen.Clear();
  Box(screen, 2, 10, 7, 71, 14, 1, true);
  Text(screen, 4, 28, 15, 1, "T H E   W O R D   G A M E");
  Text(screen, 5, 31, 11, 1, "\x04 Version 3.2 \x04");
  Box(screen, 9, 6, 19, 45, 15, 4, false);
  const char* menu[] = {"1  Play a game",   "2  Instructions", "3  Best scores",
                        "4  Change player", "5  Bonus games",  "6  Leave"};
  for (int i = 0; i < 6; ++i) Text(screen, 11 + i, 10, 14, 4, menu[i]);
  Box(screen, 9, 50, 19, 75, 10, 0, false);
  Text(screen, 10, 56, 10, 0, "Best scores");
  for (int i = 0; i < 7; ++i) {
    Text(screen, 12 + i, 53, 2, 0,
         std::to_string(i + 1) + ". Player " + std::to_string(i + 1) + "  " +
             std::to_string(9000 - 731 * i));
  }
  Text(screen, 21, 20, 7, 0, "Press a number or click a line of the menu.");
  Text(screen, 23, 27, 8, 0, "\xB0\xB1\xB2\xDB Good luck! \xDB\xB2\xB1\xB0");
  Text(screen, 25, 1, 0, 3, std::string(Screen::kCols, ' '));
  Text(screen, 25, 3, 0, 3,
       "Copyright (c) The Game Makers. All rights reserved.   F1 = Help");
  screen.SetCursorVisible(false);
  return screen;
}

void UseLocale(const benchmark::State& state) {
  setenv("LC_ALL", state.range(0) != 0 ? "C.UTF-8" : "C", 1);
}

void BM_PresentOneChangedCell(benchmark::State& state) {
  CountingPty pty(state.range(1) != 0);
  if (!pty.ok()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  UseLocale(state);
  platform::CursesTerminal terminal(pty.slave(), pty.slave(), "xterm-256color");
  Screen screen = TitleScreen();
  terminal.Present(screen);
  pty.Drain();
  long bytes = 0;
  bool flip = false;
  for (auto _ : state) {
    screen.At(12, 40).ch = flip ? 'A' : 'B';
    flip = !flip;
    terminal.Present(screen);
    state.PauseTiming();
    bytes += pty.Drain();
    state.ResumeTiming();
  }
  state.counters["bytes_per_present"] =
      static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PresentOneChangedCell)
    ->ArgNames({"utf8", "dark"})
    ->ArgsProduct({{1, 0}, {1, 0}});

void BM_PresentTitleOverBlank(benchmark::State& state) {
  CountingPty pty(state.range(1) != 0);
  if (!pty.ok()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  UseLocale(state);
  platform::CursesTerminal terminal(pty.slave(), pty.slave(), "xterm-256color");
  Screen blank;
  blank.SetCursorVisible(false);
  const Screen title = TitleScreen();
  long bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    terminal.Present(blank);
    pty.Drain();
    state.ResumeTiming();
    terminal.Present(title);
    state.PauseTiming();
    bytes += pty.Drain();
    state.ResumeTiming();
  }
  state.counters["bytes_per_present"] =
      static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PresentTitleOverBlank)
    ->ArgNames({"utf8", "dark"})
    ->ArgsProduct({{1, 0}, {1, 0}});

}  // namespace

BENCHMARK_MAIN();
