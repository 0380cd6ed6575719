#include "core/FileError.h"

#include <cerrno>
#include <system_error>

namespace tavrok {

std::string FileErrorText(int code) {
    if (code == NotRegularFileError) return "not a regular file";
    return std::generic_category().message(code == 0 ? EIO : code);
}

}  // namespace tavrok
