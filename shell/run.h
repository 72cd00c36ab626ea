// Running a whole program: start-up, title loop, end.
#ifndef SHELL_RUN_H_
#define SHELL_RUN_H_

#include <functional>

#include "platform/termination.h"
#include "shell/shell.h"

namespace shell {

using GameInstaller = std::function<void(Shell&)>;

// Runs a program on the given platform until it ends; returns its exit status.
int RunProgram(const ProgramParams& program, Platform& platform,
               const GameInstaller& install_game);

// The end of a program that a termination signal stopped, once the terminal
// is restored: says on the standard error stream what the program could not
// finish, and returns its exit status, 128 + the signal's number.
int EndOnTermination(const ProgramParams& program,
                     const platform::Terminated& terminated);

// Runs a program on the real terminal, clock, calendar and folder.
int RunMain(const ProgramParams* program, const GameInstaller& install_game);

}  // namespace shell

#endif  // SHELL_RUN_H_
