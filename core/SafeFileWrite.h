#pragma once
// Every file the suite writes goes through here, so that a save never damages the file that
// was there. The new content goes into a temporary file in the target's own directory, created
// exclusively (a name that exists is never reused or followed), and is renamed over the target
// only when every write and the flush to disk succeeded.
//
// - The temporary name is short whatever the target's name (at most 37 characters: a hidden
//   name made of the first 16 bytes of the target's name, a hash of the whole name and a random
//   part), so a valid name is never made too long.
// - A failed save removes its temporary file. A save killed before it could (a kill, a
//   file-size limit) leaves one behind; the next save of the same file removes it, and no other
//   file: only names made for this target's name, and only when no save still writes them.
// - A symbolic link stays a link: the file it points at is replaced. The new file gets the
//   permissions of the old one.
// - A directory, a FIFO or a device in the target's place is never replaced: the save fails
//   at the Rename stage, before anything is created, with EISDIR or NotRegularFileError
//   (core/FileError.h).
// - A private file of the suite (SafeWriteMode::Private, the autosave's recovery files) is
//   written owner-only (0600), and only in the place of nothing or of a regular file of the
//   user's own: a symbolic link there fails with LinkInPlaceError and is never followed,
//   another user's file with ForeignFileError. The name is looked at again just before the
//   rename.
#include <string>
#include <string_view>

namespace tavrok {

enum class SafeWriteStage {
    Done,    // the file holds the new content
    Create,  // the temporary file could not be created beside the target
    Write,   // a write or the flush failed (a full disk, a file-size limit)
    Rename,  // the new file could not be put in the target's place (or the target is not a
             // regular file)
};

enum class SafeWriteMode {
    Shared,   // the user's own files: the old file's permissions kept, a link followed
    Private,  // owner-only, never through a link, never over another user's file
};

struct SafeWriteResult {
    SafeWriteStage Stage = SafeWriteStage::Done;
    int Error = 0;  // the I/O error code (errno) or NotRegularFileError; 0 when done

    bool Ok() const { return Stage == SafeWriteStage::Done; }
    friend bool operator==(const SafeWriteResult&, const SafeWriteResult&) = default;
};

// Writes content to path in one go.
SafeWriteResult SafeWriteFile(const std::string& path, std::string_view content,
                              SafeWriteMode mode = SafeWriteMode::Shared);

// The same save in steps, for a writer that streams its output:
//     SafeFileWrite file(path);
//     file.Write(part1); file.Write(part2);    // each false once a step has failed
//     SafeWriteResult result = file.Commit();
// Writes are not buffered here: a streaming caller buffers them itself.
class SafeFileWrite {
  public:
    // Removes what killed saves of this file left, then creates the temporary file. A failure
    // is kept in Result().
    explicit SafeFileWrite(const std::string& path, SafeWriteMode mode = SafeWriteMode::Shared);
    // Removes the temporary file unless Commit put it in the target's place.
    ~SafeFileWrite();
    SafeFileWrite(const SafeFileWrite&) = delete;
    SafeFileWrite& operator=(const SafeFileWrite&) = delete;

    bool Ok() const { return result_.Ok(); }
    // Done while every step so far succeeded, else the first failure.
    const SafeWriteResult& Result() const { return result_; }
    // Appends bytes to the new file.
    bool Write(std::string_view bytes);
    // Flushes the new file to disk and renames it over the target; on failure the temporary
    // file is removed and the target is as it was.
    SafeWriteResult Commit();
    // The temporary file's path while it exists; empty before it was created or after Commit.
    const std::string& TemporaryPath() const { return temporaryPath_; }

  private:
    void Open(const std::string& path);
    void Fail(SafeWriteStage stage, int error);
    void Discard();

    // 0 when the target's place may take the new file, else why not.
    int PlaceError() const;

    SafeWriteMode mode_;
    SafeWriteResult result_;
    int directory_ = -1;  // the target's directory, open, so that long paths never grow
    int file_ = -1;       // the temporary file, open and locked while this save writes it
    std::string targetName_;
    std::string temporaryName_;
    std::string temporaryPath_;
};

}  // namespace tavrok
