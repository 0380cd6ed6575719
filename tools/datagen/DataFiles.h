#pragma once
// The editor's own data files, made from the palette table and the text pictures: the palette
// tavrok.plt, the assistant icons FreeTav.IIN and ShutTav.IIN, the pointers arrow.cur and
// hand.cur.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tavrok::datagen {

struct DataFile {
    std::string Name;
    std::vector<uint8_t> Bytes;
};

std::vector<DataFile> EditorDataFiles();

// Writes every file into the directory (made when missing). On the first failure it names the
// file on err and returns false.
bool WriteDataFiles(const std::filesystem::path& directory, std::ostream& err);

// tavrok_datagen OUTPUT_DIRECTORY: exit code 0 when every file was written, else 1.
int DatagenMain(const std::vector<std::string>& args, std::ostream& err);

}  // namespace tavrok::datagen
