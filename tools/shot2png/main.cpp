// tavrok-shot2png: the editor's screen shot (CTRL-S: 640 x 480 = 307,200 bytes of palette
// indices, rows from the top) as a PNG picture in the editor's colours.
//   tavrok-shot2png SHOT [OUT.png] [--palette FILE]
// OUT.png defaults to SHOT with the extension .png; the palette is tavrok.plt, looked up as the
// editor looks it up, with the colours the editor sets itself over it.
#include <array>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

#include "core/CommandOptions.h"
#include "core/FileError.h"
#include "core/SafeFileWrite.h"
#include "core/Version.h"
#include "editor/panels/PaletteFile.h"
#include "editor/panels/Screen.h"
#include "platform/DataFiles.h"
#include "platform/PngImage.h"

namespace {

using namespace tavrok;

constexpr std::string_view HelpText =
    "Usage: tavrok-shot2png [OPTION]... SHOT [OUT.png]\n"
    "Turn the editor's screen shot SHOT (CTRL-S in tavrok: 640 x 480 bytes of palette\n"
    "indices) into the PNG picture OUT.png (default: SHOT with the extension .png).\n"
    "\n"
    "  --palette FILE   the palette file (default: the editor's tavrok.plt)\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n";

// The option takes a value, which Run later finds in options.Values under this name.
constexpr KnownOption Options[] = {{"palette", true}};
// The cast comes before the multiplication, so the product is computed as std::size_t: 640 * 480 =
// 307200.
constexpr std::size_t ShotBytes = static_cast<std::size_t>(ScreenWidth) * ScreenHeight;

// Nothing is returned only if the file cannot be opened. An empty file gives an empty vector,
// which Run then reports by its size.
std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Returns the exit status, so that Run can report and leave in one statement.
int Fail(const std::string& message) {
    std::cerr << "tavrok-shot2png: " << message << '\n';
    return 1;
}

// A dot counts as the start of an extension only after the last slash: "shots/view.raw" becomes
// "shots/view.png", but "shots.d/view" becomes "shots.d/view.png" and not "shots.png".
std::string PictureNameFor(const std::string& shot) {
    const std::size_t slash = shot.find_last_of('/');
    const std::size_t dot = shot.find_last_of('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? shot.substr(0, dot) : shot) + ".png";
}

// Loads the shot and the palette, encodes the picture in memory and writes it last, so a failure
// in an earlier step leaves an existing picture file untouched.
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
    const auto shot = ReadBytes(shotPath);
    if (!shot) return Fail("cannot read " + shotPath);
    // The shot is bare pixel bytes without a header, so its length is the one thing that can be
    // checked. The encoder is given the fixed width and height and relies on it.
    if (shot->size() != ShotBytes) {
        return Fail(shotPath + " is " + std::to_string(shot->size()) +
                    " bytes, not a screen shot of 307200");
    }
    // A path given with --palette is used as it stands; the data file lookup is only for the
    // default.
    const auto chosen = options.Values.find("palette");
    const std::string palettePath =
        chosen != options.Values.end() ? chosen->second : FindDataFile(PaletteFileName);
    const auto paletteBytes = ReadBytes(palettePath);
    // Stays empty both when the file cannot be read and when PaletteFromBytes rejects its
    // contents, so one message covers the two cases.
    std::optional<Palette> palette;
    if (paletteBytes) palette = PaletteFromBytes(*paletteBytes);
    if (!palette) return Fail("cannot read the palette file " + palettePath);
    // Has to follow the loading, so that the editor's own colours win over those in the file.
    for (const EditorColour& colour : EditorColours) (*palette)[colour.Index] = colour.Value;
    const std::string png = EncodePalettePng(*shot, ScreenWidth, ScreenHeight, *palette);
    // An empty result means that the encoder failed. SafeWriteFile is then skipped, and the
    // message below tests png again to blame the encoder instead of giving a file error.
    const SafeWriteResult written =
        png.empty() ? SafeWriteResult{SafeWriteStage::Write, 0} : SafeWriteFile(picturePath, png);
    if (!written.Ok()) {
        return Fail("cannot write " + picturePath +
                    (png.empty() ? std::string(": the PNG encoder failed")
                                 : ": " + FileErrorText(written.Error)));
    }
    // Names the file because the path may have been derived from the shot's name.
    std::cout << "Wrote " << picturePath << '\n';
    return 0;
}

}  // namespace

// Drops the program name, so the first operand is the shot.
int main(int argc, char** argv) { return Run(std::vector<std::string>(argv + 1, argv + argc)); }
