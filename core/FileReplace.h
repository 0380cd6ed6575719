#pragma once
// Saving without risk to the file already there: the new content goes into a new file beside
// the old one, which is renamed over the old one only when every write, the flush and the
// close succeeded. A failed save leaves the old file as it was and no new file behind.
#include <string>
#include <string_view>

namespace tavrok {

enum class ReplaceStage {
    Done,    // the file holds the new content
    Create,  // the new file could not be created beside the old one
    Write,   // a write, the flush or the close failed (a full disk)
    Rename,  // the new file could not be put in the old one's place
};

struct ReplaceResult {
    ReplaceStage Stage = ReplaceStage::Done;
    int Error = 0;  // the I/O error code (errno) of the failed step; 0 when done

    bool Ok() const { return Stage == ReplaceStage::Done; }
    friend bool operator==(const ReplaceResult&, const ReplaceResult&) = default;
};

ReplaceResult ReplaceFileContents(const std::string& path, std::string_view content);

}  // namespace tavrok
