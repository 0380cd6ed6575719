#include "ConversionFailure.h"

#include "core/FileError.h"

namespace tavrok {

// The path is escaped here: the message is kept as a C string, which a NUL byte would end.
ConversionFailure FileFailure(const std::string& what, const std::string& path, int code) {
    if (code == 0) {
        code = FailureIo;
    }
    return ConversionFailure(
        code, what + " " + EscapeControlCharacters(path) + ": " + FileErrorText(code));
}

}  // namespace tavrok
