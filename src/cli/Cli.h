// The command-line tool's commands, callable in-process for tests.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

enum ExitStatus { Ok = 0, Problems = 1, FileFailure = 2 };

// Runs one command line (without the program name); output and messages go to out and err.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace cli
