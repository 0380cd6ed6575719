// tavrok-shot2png: the editor's screen shot (CTRL-S: 640 x 480 = 307,200 bytes of palette
// indices, rows from the top) as a PNG picture in the editor's colours.
//   tavrok-shot2png SHOT [OUT.png] [--palette FILE]
// OUT.png defaults to SHOT with the extension .png; the palette is tavrok.plt, looked up as the
// editor looks it up, with the colours the editor sets itself over it.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <vector>

#include "core/CommandOptions.h"
#include "core/FileError.h"
#include "core/ProgramMain.h"
#include "core/RegularFile.h"
#include "core/SafeFileWrite.h"
#include "core/Version.h"
#include "editor/panels/PaletteFile.h"
#include "editor/panels/Screen.h"
#include "platform/DataFiles.h"
#include "platform/PngImage.h"

namespace {

using namespace tavrok;

// Converts a raw screen shot into an indexed PNG without changing a pixel value; the colours come
// from a palette file with the editor's own entries laid over it. Run works out the two paths,
// refuses to overwrite its input, then reads the shot and the palette through ReadFileOfSize, and
// encodes and writes last. A failure in any of these steps therefore returns before the picture is
// written. Fail prints the reason and supplies exit status 1, while usage errors return
// UsageErrorStatus.
constexpr std::string_view HelpText =
    "Usage: tavrok-shot2png [OPTION]... SHOT [OUT.png]\n"
    "Turn the editor's screen shot SHOT (CTRL-S in tavrok: 640 x 480 bytes of palette\n"
    "indices) into the PNG picture OUT.png (default: SHOT with the extension .png).\n"
    "\n"
    "  --palette FILE   the palette file (default: the editor's tavrok.plt)\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n";

// Run looks the value up in options.Values under this same name, so the two spellings must agree.
constexpr KnownOption Options[] = {{"palette", true}};
constexpr std::size_t ShotBytes = static_cast<std::size_t>(ScreenWidth) * ScreenHeight;

// A file of exactly `size` bytes, read through the suite's regular-file open (no FIFO, no
// device, no directory) after its size was checked; or why not, in words.
struct FileBytes {
    // Meaningful only while Problem is empty; each failing return leaves it empty.
    std::vector<uint8_t> Bytes;
    std::string Problem;
};
FileBytes ReadFileOfSize(const std::string& path, std::size_t size) {
    const OpenedFile opened = OpenRegularFile(path);
    if (!opened.File) return {{}, FileErrorText(opened.Error)};
    if (opened.Size != size) {
        return {{}, std::to_string(opened.Size) + " bytes, not " + std::to_string(size)};
    }
    // One spare byte reveals a file that grew after the size check: for a 307,200-byte shot the
    // buffer holds 307,201, and a full read means there is too much. A file that shrank gives a
    // count below size.
    FileBytes file{std::vector<uint8_t>(size + 1), ""};
    const std::size_t got = std::fread(file.Bytes.data(), 1, file.Bytes.size(), opened.File.get());
    // Tested before the count, because a read error can also cut the count short and would then be
    // reported as a size change.
    if (std::ferror(opened.File.get())) return {{}, FileErrorText(EIO)};
    if (got != size) return {{}, "it changed size while it was read"};
    file.Bytes.resize(size);
    return file;
}

// Compares the files themselves rather than the spelling of their paths, so "shot.png" and
// "./shot.png" match, as does a link to the shot. With the error_code overload, a picture that
// does not exist yet yields false instead of an exception.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

int Fail(const std::string& message) {
    std::cerr << "tavrok-shot2png: " << message << '\n';
    return 1;
}

// A dot counts as the start of an extension only after the last slash: "a/shot.raw" becomes
// "a/shot.png", but "shots.d/one" becomes "shots.d/one.png". A shot already named "shot.png" maps
// to itself, which Run catches with SameFile.
std::string PictureNameFor(const std::string& shot) {
    const std::size_t slash = shot.find_last_of('/');
    const std::size_t dot = shot.find_last_of('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? shot.substr(0, dot) : shot) + ".png";
}

int Run(const std::vector<std::string>& args) {
    const CommandOptions options = ParseCommandOptions(args, Options);
    if (options.Help) {
        std::cout << HelpText;
        return 0;
    }
    if (options.Version) {
        std::cout << "tavrok-shot2png (Tavrok) " << TavrokVersion << '\n';
        return 0;
    }
    std::string error = options.Error;
    if (error.empty() && (options.Operands.empty() || options.Operands.size() > 2)) {
        error = "give the screen shot and at most one picture file";
    }
    if (!error.empty()) {
        std::cerr << UsageErrorLine("tavrok-shot2png", error) << '\n';
        return UsageErrorStatus;
    }
    const std::string& shotPath = options.Operands[0];
    const std::string picturePath =
        options.Operands.size() > 1 ? options.Operands[1] : PictureNameFor(shotPath);
    // Has to come before the write, since SafeWriteFile would put the picture in place of the
    // shot.
    if (SameFile(shotPath, picturePath)) {
        return Fail("the picture " + picturePath + " would replace the screen shot it is made of;" +
                    " name another OUT.png");
    }
    const FileBytes shot = ReadFileOfSize(shotPath, ShotBytes);
    if (!shot.Problem.empty()) {
        return Fail("cannot read the screen shot " + shotPath + ": " + shot.Problem);
    }
    // FindDataFile is called only when no --palette was given, so a chosen file is used as named,
    // with no fallback if it is unreadable.
    const auto chosen = options.Values.find("palette");
    const std::string palettePath =
        chosen != options.Values.end() ? chosen->second : FindDataFile(PaletteFileName);
    const FileBytes paletteFile = ReadFileOfSize(palettePath, PaletteFileBytes);
    std::optional<Palette> palette;
    // The palette stays unset both when the file could not be read and when its bytes were
    // refused; the one check below covers both, and Problem tells which reason to print.
    if (paletteFile.Problem.empty()) palette = PaletteFromBytes(paletteFile.Bytes);
    if (!palette) {
        return Fail("cannot read the palette file " + palettePath + ": " +
                    (paletteFile.Problem.empty() ? "not a palette" : paletteFile.Problem));
    }
    // Must follow the loading, so that these entries win over what the file holds at the same
    // indices.
    for (const EditorColour& colour : EditorColours) (*palette)[colour.Index] = colour.Value;
    const std::string png = EncodePalettePng(shot.Bytes, ScreenWidth, ScreenHeight, *palette);
    // An empty string means the encoder failed. It gets a failed result of its own and never
    // reaches SafeWriteFile, so an existing picture is not replaced by an empty one.
    const SafeWriteResult written =
        png.empty() ? SafeWriteResult{SafeWriteStage::Write, 0} : SafeWriteFile(picturePath, png);
    if (!written.Ok()) {
        return Fail("cannot write " + picturePath +
                    (png.empty() ? std::string(": the PNG encoder failed")
                                 : ": " + FileErrorText(written.Error)));
    }
    std::cout << "Wrote " << picturePath << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram("tavrok-shot2png",
                      [&] { return Run(std::vector<std::string>(argv + 1, argv + argc)); });
}
