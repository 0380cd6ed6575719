/*
 * Builds the editor's data files in memory and writes them into one directory. DatagenMain checks
 * the arguments and calls WriteDataFiles, which makes the directory, takes the list from
 * EditorDataFiles and passes each entry to WriteOne. Write failures come back as false with a
 * message on err, while exceptions end in DatagenMain as exit code 1.
 */
#include "tools/datagen/DataFiles.h"

#include <exception>
#include <fstream>
#include <system_error>

#include "tools/datagen/Icons.h"
#include "tools/datagen/Palette.h"
#include "tools/datagen/Pointers.h"

namespace tavrok::datagen {
namespace {

// The file holds just the picture's elements in order, with no header or size.
DataFile PictureFile(std::string name, const Picture& picture) {
    return {std::move(name), std::vector<uint8_t>(picture.begin(), picture.end())};
}

bool WriteOne(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in the returned state; the destructor would hide it.
    file.close();
    return static_cast<bool>(file);
}

}  // namespace

std::vector<DataFile> EditorDataFiles() {
    std::vector<DataFile> files;
    files.push_back({"tavrok.plt", EncodePaletteFile(BuildPalette())});
    files.push_back(PictureFile("FreeTav.IIN", AssistantOnIcon()));
    files.push_back(PictureFile("ShutTav.IIN", AssistantOffIcon()));
    files.push_back(PictureFile("arrow.cur", ArrowPointer()));
    files.push_back(PictureFile("hand.cur", HandPointer()));
    return files;
}

bool WriteDataFiles(const std::filesystem::path& directory, std::ostream& err) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // The error code decides, because create_directories also returns false for a directory that
    // already exists.
    if (error) {
        err << "tavrok_datagen: cannot make " << directory.string() << ": " << error.message()
            << '\n';
        return false;
    }
    // The list is complete before the first write, so a malformed picture leaves no file half
    // done.
    for (const DataFile& file : EditorDataFiles()) {
        if (!WriteOne(directory / file.Name, file.Bytes)) {
            err << "tavrok_datagen: cannot write " << (directory / file.Name).string() << '\n';
            return false;
        }
    }
    return true;
}

int DatagenMain(const std::vector<std::string>& args, std::ostream& err) {
    if (args.size() != 2 || args[1].empty()) {
        err << "usage: tavrok_datagen OUTPUT_DIRECTORY\n";
        return 1;
    }
    try {
        return WriteDataFiles(args[1], err) ? 0 : 1;
    } catch (const std::exception& error) {  // a malformed text picture
        err << "tavrok_datagen: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace tavrok::datagen
