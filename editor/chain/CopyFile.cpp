#include "editor/chain/CopyFile.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "core/SafeFileWrite.h"

namespace tavrok {

int CopyFile(const std::string& source, const std::string& target) {
    std::error_code error;
    if (std::filesystem::is_directory(source, error)) return EISDIR;
    errno = 0;
    std::ifstream in(source, std::ios::binary);
    if (!in) return errno != 0 ? errno : ENOENT;
    SafeFileWrite copy(target);
    // Pieces of 2048 bytes, as the DOS copy read them; a failed write ends the copy and the
    // target stays as it was.
    std::array<char, 2048> piece{};
    while (copy.Ok() && in) {
        in.read(piece.data(), piece.size());
        if (in.bad()) return errno != 0 ? errno : EIO;
        copy.Write(std::string_view(piece.data(), static_cast<std::size_t>(in.gcount())));
    }
    return copy.Ok() ? copy.Commit().Error : copy.Result().Error;
}

}  // namespace tavrok
