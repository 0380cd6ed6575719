#include "ConversionFailure.h"

#include "core/FileError.h"

namespace tavrok {

ConversionFailure FileFailure(const std::string& what, const std::string& path, int code) {
    if (code == 0) {
        code = FailureIo;
    }
    return ConversionFailure(code, what + " " + path + ": " + FileErrorText(code));
}

}  // namespace tavrok
