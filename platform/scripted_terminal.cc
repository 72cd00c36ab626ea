/*
 * Builder calls queue steps in a deque. Each ReadEvent takes one from the front and records the
 * screen last given to Present. It returns the step's event, or for a time-out step it moves the
 * virtual clock on, if one was given, and returns no event.
 */
#include "platform/scripted_terminal.h"

#include "platform/termination.h"

namespace platform {

ScriptedTerminal& ScriptedTerminal::Key(uint8_t ch) {
  script_.push_back(Step{false, InputEvent::Key(ch)});
  return *this;
}

ScriptedTerminal& ScriptedTerminal::Keys(std::string_view text) {
  for (char c : text) Key(static_cast<uint8_t>(c));
  return *this;
}

ScriptedTerminal& ScriptedTerminal::Extended(ExtendedKey key) {
  script_.push_back(Step{false, InputEvent::Extended(key)});
  return *this;
}

ScriptedTerminal& ScriptedTerminal::Click(int row, int col) {
  script_.push_back(Step{false, InputEvent::Click(row, col)});
  return *this;
}

ScriptedTerminal& ScriptedTerminal::TimeOut() {
  script_.push_back(Step{true, {}});
  return *this;
}

void ScriptedTerminal::Present(const Screen& screen) {
  presented_ = screen;
  ++presents_;
  // The hook sees the stored copy, after the count has gone up.
  if (on_present_) on_present_(presented_);
}

std::optional<InputEvent> ScriptedTerminal::ReadEvent(int timeout_ms) {
  // As on the real terminal, a termination signal ends the program here.
  ThrowIfTerminationPending();
  // Kept before the empty check, so a failing read still has its screen recorded.
  at_reads_.push_back(presented_);
  if (script_.empty()) {
    throw ScriptExhausted("input script used up; the screen shows:\n" +
                          presented_.ToText());
  }
  const Step step = script_.front();
  script_.pop_front();
  if (!step.time_out) return step.event;
  // A negative wait means for ever, which a scripted time-out can never end.
  if (timeout_ms < 0) {
    throw ScriptExhausted("scripted time-out at a read that waits for ever");
  }
  if (clock_ != nullptr) clock_->Advance(timeout_ms);
  return std::nullopt;
}

}  // namespace platform
