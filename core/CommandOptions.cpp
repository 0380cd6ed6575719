/*
 * Sorts the arguments in one pass from left to right into flags, named values and operands. A
 * fault is noted but does not stop the pass, so the caller gets everything found along with the
 * first error and decides what to do with it.
 */
#include "core/CommandOptions.h"

#include <algorithm>

namespace tavrok {

CommandOptions ParseCommandOptions(const std::vector<std::string>& args,
                                   std::span<const KnownOption> known) {
    CommandOptions options;
    auto fail = [&options](std::string message) {
        // Later faults are dropped, and parsing goes on so that a --help further along is still
        // seen.
        if (options.Error.empty()) options.Error = std::move(message);
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The size test makes a lone "-" and an empty argument operands, and keeps arg[1] below in
        // range.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            options.Operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg[1] != '-') {
            fail("unknown option '" + arg + "'");
            continue;
        }
        const std::size_t equals = arg.find('=');
        // For "--size=10" equals is 6, so 4 characters from position 2 give "size". Without a "="
        // the count is npos, which takes the rest.
        const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
        if (name == "help" || name == "version") {
            (name == "help" ? options.Help : options.Version) = true;
            continue;
        }
        const auto option = std::find_if(known.begin(), known.end(),
                                         [&name](const KnownOption& k) { return k.Name == name; });
        if (option == known.end()) {
            fail("unknown option '--" + name + "'");
        } else if (!option->TakesValue) {
            if (equals != std::string::npos) fail("option '--" + name + "' takes no value");
            options.Values[name] = "";
        } else if (equals != std::string::npos) {
            options.Values[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, so "--out --help" stores "--help"
            // as the value when out takes one. When an option is repeated, the last value stays.
            options.Values[name] = args[++i];
        } else {
            fail("option '--" + name + "' needs a value");
        }
    }
    return options;
}

std::string UsageErrorLine(std::string_view program, std::string_view error) {
    std::string line(program);
    return line.append(": ").append(error).append(" (").append(program).append(
        " --help lists the options)");
}

}  // namespace tavrok
