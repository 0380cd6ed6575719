#include "MapOutputFile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "ConversionFailure.h"

namespace tavrok {
namespace {

constexpr int TemporaryNameTries = 1000;

// Opens a new file that did not exist ("x": never reuses or follows an existing name).
std::FILE* CreateNewFile(const std::string& path, int& errorCode) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    errorCode = file == nullptr ? errno : 0;
    return file;
}

}  // namespace

bool FileOutputBuffer::Drain() {
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    if (size == 0) return errorCode_ == 0;
    if (file_ == nullptr || errorCode_ != 0) return false;
    errno = 0;
    const std::size_t written = std::fwrite(pbase(), 1, size, file_);
    if (written != size) {
        errorCode_ = errno != 0 ? errno : EIO;
        return false;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return true;
}

FileOutputBuffer::int_type FileOutputBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int FileOutputBuffer::sync() { return Drain() ? 0 : -1; }

bool FileOutputBuffer::Close() {
    if (file_ == nullptr) return errorCode_ == 0;
    bool ok = Drain();
    errno = 0;
    if (std::fclose(file_) != 0 && ok) {
        errorCode_ = errno != 0 ? errno : EIO;
        ok = false;
    }
    file_ = nullptr;
    return ok;
}

MapOutputFile::MapOutputFile(std::string targetPath) : targetPath_(std::move(targetPath)) {
    int errorCode = 0;
    for (int n = 0; n < TemporaryNameTries; ++n) {
        std::string candidate = targetPath_ + ".tmp" + std::to_string(n);
        std::FILE* file = CreateNewFile(candidate, errorCode);
        if (file != nullptr) {
            // Our own buffer does the buffering; the C file writes straight through.
            std::setvbuf(file, nullptr, _IONBF, 0);
            buffer_.Attach(file);
            temporaryPath_ = std::move(candidate);
            return;
        }
        if (errorCode != EEXIST) break;
    }
    throw FileFailure("cannot create", targetPath_, errorCode);
}

MapOutputFile::~MapOutputFile() {
    if (committed_) return;
    buffer_.Close();
    std::error_code ignored;
    std::filesystem::remove(temporaryPath_, ignored);
}

void MapOutputFile::Commit() {
    stream_.flush();
    if (!buffer_.Close()) throw FileFailure("cannot write", targetPath_, buffer_.ErrorCode());
    std::error_code error;
    std::filesystem::rename(temporaryPath_, targetPath_, error);
    if (error) throw FileFailure("cannot replace", targetPath_, error.value());
    committed_ = true;
}

}  // namespace tavrok
