#include "shell/title_menu.h"
namespace shell {
void RunTitleMenu(Shell& shell) { EndProgram(shell); }
}
