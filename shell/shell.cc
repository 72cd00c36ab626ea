/*
 * Builds a Shell over its platform's devices, finds data files in the program's folder, and ends
 * the program by throwing ProgramEnd with status 0.
 */
#include "shell/shell.h"

#include "platform/files.h"

namespace shell {

Shell::Shell(const ProgramParams& program, Platform& platform_in)
    : params(program),
      platform(platform_in),
      console(platform_in.terminal, platform_in.clock) {}

std::string Shell::DataPath(std::string_view name) const {
  return platform::ResolveDataFile(platform.data_folder, name);
}

void EndProgram(Shell&) { throw ProgramEnd{0}; }

}  // namespace shell
