// Feeds arbitrary keys and clicks to the input routine in every hot-spot set.
#include "fuzz/fuzz_platform.h"
#include "shell/extra_points.h"
#include "shell/hot_input.h"
#include "shell/title_menu.h"

// The first four bytes set the spot set, position, length, case and instant keys, and the rest
// become events, so shorter inputs are skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  fuzzing::FuzzPlatform fuzz;
  shell::Shell shell(shell::ParamsFor(shell::ProgramId::kTobrek),
                     fuzz.platform);
  fuzzing::ScriptEvents(fuzz.terminal, data + 4, size - 4);
  // data[0] % 5 picks one of these, the first being empty; data[1] % 90 - 5 gives columns -5 to
  // 84, some of them off screen.
  const shell::HotSpotSet sets[] = {
      {},
      shell::TitleMenuSpots(),
      shell::EnterPromptSpots(data[1] % 90 - 5),
      shell::EnterOrEndSpots(data[1] % 90 - 5),
      shell::ExtraBoxSpots(),
  };
  // Bit 0 of data[3] picks the instant keys and bit 2 keep_case.
  const std::string instant_keys = data[3] % 2 ? "HSQ0" : "";
  try {
    // The loop ends only through ScriptExhausted, which counts as a normal end of the run.
    for (;;) {
      static_cast<void>(shell::GetHotInput(shell, sets[data[0] % 5],
                                           {.row = data[2] % 27,
                                            .col = data[1] % 83,
                                            .max_length = data[2] % 12,
                                            .keep_case = (data[3] & 4) != 0,
                                            .instant_keys = instant_keys}));
    }
  } catch (const platform::ScriptExhausted&) {
  }
  return 0;
}
