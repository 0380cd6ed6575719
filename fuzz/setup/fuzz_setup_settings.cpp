// The setup program on any SETTINGS.INF: it shows each directory in its box, keeps each one
// with Enter, and saves with Esc (and Y, when the file could not be read as its lines). The saved
// file holds the WAD file and the last level as they were read and each directory ending with
// exactly one "/"; text shown decodes to characters that encode and decode back the same.
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "ScriptedTerminal.h"
#include "TempDir.h"
#include "core/TextReader.h"
#include "core/Utf8Text.h"
#include "setup/SetupProgram.h"

using namespace tavrok;

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool EndsWithOneSlash(std::string_view directory) {
    return directory.ends_with('/') && (directory == "/" || !directory.ends_with("//"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const test::TempDir dir;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::u32string shown = DecodeUtf8(text);
    Check(DecodeUtf8(EncodeUtf8(shown)) == shown);

    const std::string path = dir.Write("SETTINGS.INF", text);
    setup::SetupPlaces places;
    places.SettingsPath = path;
    places.HomeDirectory = "/home/fuzz";
    const Settings read = setup::ReadSettingsOrDefaults(places);
    TextScreen screen;
    // Y answers the question before replacing a file that could not be read as its lines.
    test::ScriptedTerminal terminal(U"1\n2\n3\n\x1by");
    Check(setup::RunSetupProgram(screen, terminal, places).ExitCode == 0);

    Settings saved;
    LoadSettingsFromText(saved, *ReadWholeFile(path));
    Check(saved.WadFile == read.WadFile && saved.LastFile == read.LastFile);
    Check(EndsWithOneSlash(saved.PluginDir) && EndsWithOneSlash(saved.QuakeDir) &&
          EndsWithOneSlash(saved.BspDir));
    return 0;
}
