// The level core's file readers on a file that is not what it seems: the first byte chooses
// what stands at the file's place (a regular file holding the other bytes, a FIFO, a
// directory, a device), and every reader is pointed at it. None may block, crash or take
// anything but a regular file for one; the fatal messages name the file and the reason.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/FatalError.h"
#include "core/LevelFile.h"
#include "core/Plugins.h"
#include "core/Settings.h"
#include "core/Styles.h"
#include "core/TextReader.h"

using namespace tavrok;
namespace fs = std::filesystem;

namespace {

// A directory of its own for one input, removed with what it holds when the input is done.
struct RunDirectory {
    fs::path path = fs::temp_directory_path() / ("tavrok-fuzz-kinds-" + std::to_string(getpid()));
    RunDirectory() { fs::create_directories(path); }
    ~RunDirectory() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// Puts the thing of the chosen kind at path; true when it is a regular file.
bool Place(const fs::path& path, uint8_t kind, const uint8_t* data, size_t size) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
    switch (kind % 4) {
        case 0:
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
            return true;
        case 1:
            mkfifo(path.c_str(), 0600);
            return false;
        case 2:
            fs::create_directory(path, ignored);
            return false;
        default:
            fs::create_symlink("/dev/null", path, ignored);
            return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const RunDirectory dir;
    const fs::path file = dir.path / "FILE.PLG";
    const bool regular = Place(file, data[0], data + 1, size - 1);

    const std::optional<std::string> text = ReadWholeFile(file.string());
    if (text.has_value() != regular) std::abort();

    Level level(EditorMessageSlots);
    ClearGrid(level);
    ResetMessages(level);
    const LoadResult loaded = LoadLevel(level, {}, file.string());
    if (!regular && loaded < 2) std::abort();  // only an I/O code for what is not a file

    StyleTable styles;
    SetStyleDefaults(styles);
    Settings settings;
    try {
        LoadStyles(styles, file.string());
    } catch (const FatalErrorSignal&) {
        if (!regular) std::abort();  // a version message needs a file that was read
    }
    try {
        LoadSettings(settings, file.string());
        if (!regular) std::abort();
    } catch (const FatalErrorSignal& fatal) {
        if (fatal.Message().find("\n" + file.string() + ": ") == std::string::npos) std::abort();
    }

    settings.PluginDir = dir.path.string() + "/";
    PluginList plugins;
    ScanPlugins(plugins, settings);
    if (!regular && plugins.PluginCount != 0) std::abort();
    ReadPluginDescription(settings, "FILE.PLG");
    return 0;
}
