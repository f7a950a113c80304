// Runs the game's executable as a player's shell would, for the app's tests that look at what it
// prints or writes: the command line, an environment prefix ("env -u DISPLAY"), and what it printed.
#pragma once

#include <string>

namespace Engine::Testing {

// Runs the executable with `arguments`; returns its exit code, with its standard error in `errors`
// (its standard output is dropped).
int RunGame(const std::string& arguments, std::string& errors, const std::string& environment = "");
// The same, with everything it printed, standard output and standard error, in `printed`.
int RunGamePrinting(const std::string& arguments, std::string& printed, const std::string& environment = "");

}  // namespace Engine::Testing
