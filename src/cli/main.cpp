// Entry point of orvane-cli.
#include "cli/Cli.h"

#include <clocale>
#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // The system's reasons for file errors in the person's language; numbers stay as they are.
    std::setlocale(LC_MESSAGES, "");
    return cli::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
