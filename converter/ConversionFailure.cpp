#include "ConversionFailure.h"

#include <system_error>

namespace tavrok {

ConversionFailure FileFailure(const std::string& what, const std::string& path, int code) {
    if (code == 0) {
        code = FailureIo;
    }
    return ConversionFailure(code,
                             what + " " + path + ": " + std::generic_category().message(code));
}

}  // namespace tavrok
