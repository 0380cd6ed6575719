#include "editor/chain/CopyFile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/FileReplace.h"

namespace tavrok {

int CopyFile(const std::string& source, const std::string& target) {
    std::error_code error;
    if (std::filesystem::is_directory(source, error)) return EISDIR;
    errno = 0;
    std::ifstream in(source, std::ios::binary);
    if (!in) return errno != 0 ? errno : ENOENT;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return errno != 0 ? errno : EIO;
    return ReplaceFileContents(target, content.str()).Error;
}

}  // namespace tavrok
