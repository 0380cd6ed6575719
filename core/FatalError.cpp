/*
 * Carries a fatal message up the stack as an exception and prints it where caught.
 */
#include "core/FatalError.h"

namespace tavrok {

void FatalError(const std::string& message) { throw FatalErrorSignal(message); }

int ReportFatalError(const FatalErrorSignal& error, std::ostream& out) {
    out << error.Message() << "\n\n";
    out.flush();
    return 1;
}

}  // namespace tavrok
