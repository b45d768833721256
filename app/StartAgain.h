// Starting the game again in this process, after a run that asked for a new start (a language change).
#pragma once
#include <string>
#include <vector>

namespace StartAgain {

// The command line of the new start: this one without what plays only once (the QA script, a recording or
// replay, a save export or import).
std::vector<std::string> NextArguments(int argc, char** argv);
// Replaces this process with a new start of the game; returns only when that fails (and logs why).
void Exec(int argc, char** argv);

}  // namespace StartAgain
