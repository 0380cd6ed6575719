/*
 * Turns the command line into one of three runs: a picture of the editor's screen, a 3D picture of
 * a level, or the editor in its SDL window. The arguments are parsed once, then two request
 * builders each check their own options and fill a request or return the text of a fault. The
 * first fault found ends the program before anything is drawn or opened. A request whose LevelPath
 * is filled selects its picture; with neither filled, the window, font and stop signals are set up
 * and the operands go to the editor.
 */
#include "editor/TavrokMain.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

#include "core/CommandOptions.h"
#include "core/Version.h"
#include "editor/EditorMain.h"
#include "editor/RenderScreen.h"
#include "editor/scene/ViewPicture.h"
#include "platform/Framebuffer.h"
#include "platform/Graphics.h"
#include "platform/SdlPlatform.h"
#include "platform/StopSignals.h"
#include "platform/StrokeFont.h"

namespace tavrok {

namespace {

// The ranges and the default size stand here as plain text, so a change to GridSize, ZoomLevels or
// LargestViewPicture must be carried over by hand, here and in the fault messages below.
constexpr std::string_view HelpText =
    "Usage: tavrok [OPTION]... [LEVEL]\n"
    "Edit the Tavrok level LEVEL (a .lev file, loaded as named) in a 640 x 480 window.\n"
    "styles.inf and SETTINGS.INF are read from the current directory; the editor writes\n"
    "SETTINGS.INF back when it quits. H in the editor shows the keys, ESC then Y quits.\n"
    "\n"
    "  --render LEVEL OUT.png   draw the editor's screen with LEVEL into OUT.png, without\n"
    "                           a window or a display, and exit\n"
    "    --zoom N               with --render: zoom level 1 (whole grid) .. 4 (closest)\n"
    "    --at COLUMN,ROW        with --render: the block at the view's top-left corner\n"
    "  --view LEVEL OUT.png     draw the level in 3D, as the map tools will build it, from\n"
    "                           inside into OUT.png, without a window, and exit\n"
    "    --at COLUMN,ROW        with --view: the block the eye stands on (default: the\n"
    "                           player start, else the first block with a room)\n"
    "    --facing DIRECTION     with --view: north, east, south or west (default: the\n"
    "                           player start's angle, else north)\n"
    "    --size WIDTHxHEIGHT    with --view: the picture's size (default 640x480)\n"
    "  --help                   show this help and exit\n"
    "  --version                show the version and exit\n"
    "\n"
    "Exit status: 0 after a confirmed quit or a written picture; 1 a fatal error, no\n"
    "display, a level that cannot be read or a picture that cannot be written; 2 a bad\n"
    "option.\n";

// The value of each of these is later read from options.Values under the same name. Help and
// version are not listed because they arrive as fields of their own.
constexpr KnownOption TavrokKnownOptions[] = {{"render", true}, {"zoom", true},   {"at", true},
                                              {"view", true},   {"facing", true}, {"size", true}};

// A whole number lo..hi written in decimal digits only.
std::optional<int> WholeNumber(std::string_view text, int lo, int hi) {
    // The length limit keeps std::stoi in range and the digit test keeps it from throwing on text
    // such as "" or "x". Signs and spaces are refused too, while leading zeros pass: "007" is 7.
    if (text.empty() || text.size() > 4 ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const int value = std::stoi(std::string(text));
    return value >= lo && value <= hi ? std::optional<int>(value) : std::nullopt;
}

// Both count from 1, so the initial 0 is never a place that was parsed.
struct BlockPlace {
    int Column = 0;
    int Row = 0;
};

// COLUMN,ROW with each 1..50.
std::optional<BlockPlace> BlockPlaceOf(std::string_view text) {
    const std::size_t comma = text.find(',');
    // Without a comma, substr takes the whole text, so "12" still gives a column; the missing row
    // is what refuses it. "12,7" gives column 12 and row 7, and "12,7,3" fails because "7,3" is
    // not all digits.
    const auto column = WholeNumber(text.substr(0, comma), 1, GridSize);
    const auto row = comma == std::string_view::npos
                         ? std::nullopt
                         : WholeNumber(text.substr(comma + 1), 1, GridSize);
    if (!column || !row) return std::nullopt;
    return BlockPlace{*column, *row};
}

std::string NotABlockPlace(const std::string& text) {
    return "'" + text + "' is not COLUMN,ROW (1..50 each)";
}

// The --render request of the options, or the fault of the command line.
std::string RenderRequestOf(const CommandOptions& options, RenderRequest* request) {
    // An empty result means no fault, not that a picture was asked for. Without --render, the
    // options that depend on it are still checked, and --at passes when --view is there to use it.
    if (!options.Has("render")) {
        if (options.Has("zoom")) return "--zoom goes with --render";
        return options.Has("at") && !options.Has("view") ? "--at goes with --render or --view" : "";
    }
    if (options.Has("view")) return "--render and --view are two pictures: give one";
    // The level is the option's own value, so only the picture file is left as an operand: in
    // "--render a.lev b.png" the single operand is b.png.
    if (options.Operands.size() != 1) return "--render takes a level and one picture file";
    request->LevelPath = options.Values.find("render")->second;
    request->PicturePath = options.Operands.front();
    // Zoom and place are written only when given; otherwise the request keeps its own defaults.
    if (const auto zoom = options.Values.find("zoom"); zoom != options.Values.end()) {
        const auto value = WholeNumber(zoom->second, 1, ZoomLevels);
        if (!value) return "the zoom '" + zoom->second + "' is not 1..4";
        request->Zoom = *value;
    }
    if (const auto at = options.Values.find("at"); at != options.Values.end()) {
        const auto place = BlockPlaceOf(at->second);
        if (!place) return NotABlockPlace(at->second);
        request->Column = place->Column;
        request->Row = place->Row;
    }
    return "";
}

// The --view request of the options, or the fault of the command line.
std::string ViewRequestOf(const CommandOptions& options, ViewRequest* request) {
    // --at is not tested here, since RenderRequestOf runs first and has already refused it when
    // neither picture was asked for.
    if (!options.Has("view")) {
        return options.Has("facing") || options.Has("size") ? "--facing and --size go with --view"
                                                            : "";
    }
    if (options.Has("zoom")) return "--zoom goes with --render";
    if (options.Operands.size() != 1) return "--view takes a level and one picture file";
    request->LevelPath = options.Values.find("view")->second;
    request->PicturePath = options.Operands.front();
    if (const auto at = options.Values.find("at"); at != options.Values.end()) {
        const auto place = BlockPlaceOf(at->second);
        if (!place) return NotABlockPlace(at->second);
        request->Column = place->Column;
        request->Row = place->Row;
    }
    if (const auto facing = options.Values.find("facing"); facing != options.Values.end()) {
        // A word that is no direction leaves Looking empty, which is the test for the fault.
        // Without --facing it stays as the request had it.
        request->Looking = FacingFromWord(facing->second);
        if (!request->Looking)
            return "the direction '" + facing->second + "' is not north, east, south or west";
    }
    if (const auto size = options.Values.find("size"); size != options.Values.end()) {
        const std::string_view text = size->second;
        // Either case of the letter separates the numbers: "800x600" gives 800 and 600. A second x
        // stays in the height's text and is refused there, and "800" alone fails for want of a
        // height.
        const std::size_t x = text.find_first_of("xX");
        const auto width = WholeNumber(text.substr(0, x), 1, LargestViewPicture);
        const auto height = x == std::string_view::npos
                                ? std::nullopt
                                : WholeNumber(text.substr(x + 1), 1, LargestViewPicture);
        if (!width || !height)
            return "the size '" + size->second + "' is not WIDTHxHEIGHT (1..4096 each)";
        request->Width = *width;
        request->Height = *height;
    }
    return "";
}

// A picture written over the level it shows would lose the level.
bool SameFile(const std::string& a, const std::string& b) {
    // Files are compared, not spellings, so "a.lev" and "./a.lev" count as the same. The
    // error_code form does not throw when the picture does not exist yet; the answer is then false
    // and the new file is allowed.
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

// tavrok [level file]
//   One argument names a .lev file to load at start-up; with two or more nothing is loaded.
//   Options come first of all, so that no option is ever taken for a level name.
// TAVROK_DUMP_FRAMEBUFFER=path
//   Writes the screen as a PPM picture to path whenever the editor is idle after a change and
//   at the quit, so that a test can compare the window with what was drawn.
TavrokOptions OptionsFromEnvironment() {
    TavrokOptions options;
    // getenv returns null for an unset variable, and the path then keeps its default. A variable
    // set to nothing is still passed on, as an empty path.
    if (const char* dump = std::getenv("TAVROK_DUMP_FRAMEBUFFER"); dump != nullptr) {
        options.DumpFramebufferPath = dump;
    }
    return options;
}

// The editor's screen drawn into a framebuffer of its own, no window opened.
int RenderPicture(const RenderRequest& request) {
    auto framebuffer = std::make_unique<Framebuffer>();
    std::string error;
    const std::optional<StrokeFont> font = LoadDefaultFont(&error);
    if (!font) {
        std::cerr << "tavrok: cannot load the editor's font: " << error << '\n';
        return 1;
    }
    // Built after the framebuffer and the font, so it is destroyed before either of them.
    Graphics graphics(*framebuffer, *font);
    return RenderLevelScreen(request, graphics, std::cerr);
}

}  // namespace

int TavrokMain(const std::vector<std::string>& args) {
    const CommandOptions options = ParseCommandOptions(args, TavrokKnownOptions);
    // Help and version are answered before options.Error is looked at, so a fault recorded there
    // does not hide them.
    if (options.Help) {
        std::cout << HelpText << std::flush;
        return 0;
    }
    if (options.Version) {
        std::cout << "tavrok (Tavrok) " << TavrokVersion << std::endl;
        return 0;
    }
    RenderRequest render;
    ViewRequest view;
    // The checks form a chain in which each runs only while no fault is known, so one message is
    // printed. This order also lets RenderRequestOf refuse --render with --view before
    // ViewRequestOf is reached.
    std::string usageError = options.Error;
    if (usageError.empty()) usageError = RenderRequestOf(options, &render);
    if (usageError.empty()) usageError = ViewRequestOf(options, &view);
    // Needs both requests filled, and must come before the drawing, which would already have
    // written over the level.
    if (usageError.empty() &&
        ((!render.LevelPath.empty() && SameFile(render.LevelPath, render.PicturePath)) ||
         (!view.LevelPath.empty() && SameFile(view.LevelPath, view.PicturePath))))
        usageError = "the picture would replace the level itself";
    if (!usageError.empty()) {
        std::cerr << UsageErrorLine("tavrok", usageError) << std::endl;
        return UsageErrorStatus;
    }
    if (!render.LevelPath.empty()) {
        return RenderPicture(render);
    }
    if (!view.LevelPath.empty()) {
        return DrawViewPicture(view, std::cerr);
    }
    auto framebuffer = std::make_unique<Framebuffer>();
    std::string error;
    // The picture runs have returned by now, so a display is needed only for the editor itself. On
    // failure Create gives null and the reason is in error.
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(*framebuffer, &error);
    if (!platform) {
        std::cerr << "tavrok: " << error << '\n';
        return 1;
    }
    const std::optional<StrokeFont> font = LoadDefaultFont(&error);
    if (!font) {
        std::cerr << "tavrok: cannot load the editor's font: " << error << '\n';
        return 1;
    }
    Graphics graphics(*framebuffer, *font);
    // Installed only once the window and the font are there; the picture runs and the failed
    // starts above never get this far.
    InstallStopSignals();
    // The operands go on uncounted, since a start with two or more is allowed and simply loads
    // nothing.
    return RunTavrok(options.Operands, *platform, graphics, std::cerr, OptionsFromEnvironment());
}

}  // namespace tavrok
