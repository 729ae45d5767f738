// The headless sub-commands of the quarnelo program.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace quarnelo::app {

/// True when `wort` names a sub-command (or the help or version option) of the command line.
bool IstBefehl(const std::string& wort);

/// Runs a sub-command; args[0] is the command. `in` feeds `eval` and
/// `convert --batch`; results go to `out`, messages to `err`. Returns the exit code.
int Befehl(const std::vector<std::string>& args, std::FILE* in, std::FILE* out, std::FILE* err);

/// The names of the sub-commands, in the order of the help text.
std::vector<std::string> Befehlsnamen();

/// The help text of a sub-command, or of the program for an empty name.
std::string Hilfetext(const std::string& befehl);

}  // namespace quarnelo::app
