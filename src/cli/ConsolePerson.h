// The person at a command line: stop messages go to standard error, questions get the safe
// answer.
#pragma once

#include "platform/PersonInterface.h"

#include <ostream>
#include <string>

namespace cli {

class ConsolePerson : public NobodyThere {
public:
    explicit ConsolePerson(std::ostream& err) : err_(err) {}
    void ShowStop(const std::string& text) override { err_ << text << "\n"; }

private:
    std::ostream& err_;
};

} // namespace cli
