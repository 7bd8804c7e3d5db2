#pragma once
// The command line as a test writes it: the arguments after the program's name.
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace pltest {

inline app::ParseResult parse(std::vector<std::string> args) {
    args.insert(args.begin(), "punchline");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return app::parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

}  // namespace pltest
