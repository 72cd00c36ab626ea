// Running a whole program: start-up, title loop, end.
#ifndef SHELL_RUN_H_
#define SHELL_RUN_H_

#include <functional>

#include "shell/shell.h"

namespace shell {

using GameInstaller = std::function<void(Shell&)>;

// Runs a program on the given platform until it ends; returns its exit status.
int RunProgram(const ProgramParams& program, Platform& platform,
               const GameInstaller& install_game);

// Runs a program on the real terminal, clock, calendar and folder.
int RunMain(const ProgramParams* program, const GameInstaller& install_game);

}  // namespace shell

#endif  // SHELL_RUN_H_
