#pragma once
// Copies one file to another through the suite's safe save: the target is replaced only when
// the whole source was read and the whole copy written, so a full disk leaves no shortened
// copy behind.
#include <string>

namespace tavrok {

// 0 when copied; otherwise the I/O error code (errno) of the read or the write that failed.
int CopyFile(const std::string& source, const std::string& target);

}  // namespace tavrok
