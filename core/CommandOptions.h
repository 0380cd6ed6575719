#pragma once
// The options of a program's command line, read the GNU way before anything else is done:
// "--name" and "--name VALUE" (or "--name=VALUE") anywhere, "--" ends the options, everything
// else is an operand in its order. --help and --version are known to every program, so that
// neither is ever taken for a file name.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrok {

struct KnownOption {
    std::string_view Name;  // without the leading "--"
    bool TakesValue = false;
};

struct CommandOptions {
    bool Help = false;
    bool Version = false;
    std::map<std::string, std::string, std::less<>> Values;  // options given, by name
    std::vector<std::string> Operands;
    // The first fault, one line without the program's name ("unknown option '--x'"); empty when
    // the command line is sound. --help and --version win over it.
    std::string Error;

    bool Has(std::string_view name) const { return Values.find(name) != Values.end(); }
};

// args: the arguments after the program name. A lone "-" is an operand (a file name).
CommandOptions ParseCommandOptions(const std::vector<std::string>& args,
                                   std::span<const KnownOption> known);

// The line of a bad command line: "<program>: <error> (<program> --help lists the options)".
std::string UsageErrorLine(std::string_view program, std::string_view error);

// Exit status of a bad command line, as GNU programs give it.
constexpr int UsageErrorStatus = 2;

}  // namespace tavrok
