/*
 * Carries the map text from the stream through a 64 KB buffer into the temporary file, and turns
 * its failures into exceptions that name the path. Commit has to come last, once all text is
 * written.
 */
#include "MapOutputFile.h"

#include "ConversionFailure.h"

namespace tavrok {

bool FileOutputBuffer::Drain() {
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    if (!file_.Write({pbase(), size})) return false;
    // Emptied only after a successful write; a failed one leaves the text in the buffer.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return true;
}

FileOutputBuffer::int_type FileOutputBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    // The buffer is empty now, so c fits; end-of-file as c asks only for the draining.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize FileOutputBuffer::xsputn(const char* text, std::streamsize count) {
    if (count < static_cast<std::streamsize>(buffer_.size()))
        return std::streambuf::xsputn(text, count);
    // The buffered text goes first, or the pieces would swap places in the file.
    if (!Drain() || !file_.Write({text, static_cast<std::size_t>(count)})) return 0;
    return count;
}

int FileOutputBuffer::sync() { return Drain() ? 0 : -1; }

namespace {

[[noreturn]] void ThrowFailure(const SafeWriteResult& result, const std::string& path) {
    switch (result.Stage) {
        case SafeWriteStage::Create:
        case SafeWriteStage::Done:
            break;
        case SafeWriteStage::Write:
            throw FileFailure("cannot write", path, result.Error);
        case SafeWriteStage::Rename:
            throw FileFailure("cannot replace", path, result.Error);
    }
    throw FileFailure("cannot create", path, result.Error);
}

}  // namespace

MapOutputFile::MapOutputFile(std::string targetPath)
    : targetPath_(std::move(targetPath)), file_(targetPath_) {
    if (!file_.Ok()) ThrowFailure(file_.Result(), targetPath_);
}

void MapOutputFile::Commit() {
    // Without this, the text still in the buffer would be missing from the committed map.
    stream_.flush();
    const SafeWriteResult result = file_.Commit();
    if (!result.Ok()) ThrowFailure(result, targetPath_);
}

}  // namespace tavrok
