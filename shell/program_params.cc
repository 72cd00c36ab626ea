/*
 * Holds one constant table of parameters per program and looks entries up by program id or by the
 * staged binary's file name. The table is static and constexpr, so the references, pointers and
 * spans handed out stay valid for the whole run and need no ownership.
 */
#include "shell/program_params.h"

#include <array>

namespace shell {
namespace {

// Every entry shares this one address, so the Help/Misc menu opens the same page in every program.
constexpr std::string_view kWebAddress = "https://www.morvane.example/";

// Entries are positional aggregate initializers, so their values must follow the field order of
// ProgramParams exactly; inserting a field before web_address shifts every later value. The line
// maps differ per program, e.g. Veltrune's games-per-day line is 7 where the others' is 6.
constexpr std::array<ProgramParams, 7> kPrograms = {{
    {ProgramId::kTobrek, "tobrek", "dice.ico", "Tobrek Dice", "Tobrek Dice",
     "TOBREK DICE", "T O B R E K   D I C E",
     "TOBREK DICE'S       TOP         PLAYERS", "TOBREK", "TOBREK", " 1.5",
     "TOBREK.CFG", "TOBREK.USR", "TOBREK.HIS", "TOBREK.INS",
     {43, 1, 6, 26, 43}, "TOBREK.INS", "TOBREK DICE HELP FILE",
     "COMPETITION.TXT", true, kWebAddress},
    {ProgramId::kVashmor, "vashmor", "abc.ico", "Vashmor", "Vashmor",
     "VASHMOR", "V A S H M O R", "VASHMOR'S       TOP         PLAYERS",
     "VASHMOR", "VASHMOR", " 1.4", "VASHMOR.CFG", "VASHMOR.USR",
     "VASHMOR.HIS", "VASHMOR.INS", {32, 1, 6, 15, 32}, "VASHMOR.INS",
     "VASHMOR HELP FILE", "competition.txt", true, kWebAddress},
    {ProgramId::kQuelpad, "quelpad", "dice.ico", "Quelpad", "QUELPAD",
     "QUELPAD", "Q U E L P A D", "QUELPAD'S         TOP          PLAYERS",
     "QUELPAD", "QUELPAD", " 1.5", "QUELPAD.CFG", "QUELPAD.USR",
     "QUELPAD.HIS", "QUELPAD.INS", {34, 1, 6, 17, 34}, "QUELPAD.INS",
     "QUELPAD HELP FILE", "competition.txt", true, kWebAddress},
    {ProgramId::kPlindrow, "plindrow", "cards.ico", "Plindrow Solitaire",
     "Plindrow Solitaire", "PLINDROW", "P L I N D R O W   S O L I T A I R E",
     "PLINDROW'S        TOP         PLAYERS", "PLINDROW", "PLINDRO", " 1.6",
     "PLINDROW.CFG", "PLINDROW.USR", "PLINDROW.HIS", "PLINDROW.INS",
     {32, 1, 6, 15, 32}, "PLINDROW.INS", "PLINDROW HELP FILE",
     "COMPETITION.TXT", true, kWebAddress},
    {ProgramId::kMulvex, "mulvex", "cards.ico", "Mulvex", "Mulvex", "MULVEX",
     "M U L V E X", "MULVEX         TOP        PLAYERS", "MULVEX", "MULVEX",
     " 1.3", "MULVEX.CFG", "MULVEX.USR", "MULVE.HIS", "MULVE.INS",
     {32, 1, 6, 15, 32}, "MULVEX.INS", "MULVEX HELP FILE", "COMPETITION.TXT",
     true, kWebAddress},
    {ProgramId::kDunze, "dunze", "cards.ico", "Dunze", "Dunze", "D U N Z E",
     "D U N Z E", "D U N Z E'S         TOP          PLAYERS", "DUNZE",
     "DUNZE", "1.4", "DUNZE.CFG", "DUNZE.USR", "DUNZE.HIS", "DUNZE.INS",
     {32, 1, 6, 15, 32}, "DUNZE.INS", "DUNZE HELP FILE", "COMPETITION.TXT",
     false, kWebAddress},
    {ProgramId::kVeltrune, "veltrune", "abc.ico", "Word Veltrune",
     "Word Veltrune", "VELTRUNE", "W O R D   V E L T R U N E",
     "VELTRUNE'S         TOP          PLAYERS", "VELTRUNE", "VELTRUN", " 1.4",
     "VELTRUNE.CFG", "VELTRUNE.USR", "VELTRUNE.HIS", "VELTRUNE.INS",
     {33, 1, 7, 9, 33}, "VELTRUNE.INS", "WORD VELTRUNE HELP FILE",
     "COMPETITION.TXT", true, kWebAddress},
}};

}  // namespace

// Linear search over the seven entries. An id that is not found, which only an out-of-range cast
// can give, returns the first program's parameters instead of failing.
const ProgramParams& ParamsFor(ProgramId id) {
  for (const ProgramParams& params : kPrograms) {
    if (params.id == id) return params;
  }
  return kPrograms[0];
}

std::span<const ProgramParams> AllPrograms() { return kPrograms; }

// Matches binary_name exactly and case-sensitively, so "TOBREK" finds nothing while "tobrek" finds
// the first entry.
const ProgramParams* FindProgram(std::string_view binary_name) {
  for (const ProgramParams& params : kPrograms) {
    if (params.binary_name == binary_name) return &params;
  }
  return nullptr;
}

}  // namespace shell
