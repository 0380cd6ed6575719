#pragma once
// What the build chain's and the file commands' tests share: the notice panels and boxes the
// editor showed while it waited or read the keyboard, compared with reference drawings, and
// a working directory with the stand-in map tools and a Quake directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EditorTestSession.h"
#include "core/Level.h"
#include "core/WallShapes.h"
#include "editor/panels/ScreenLayout.h"
#include "platform/ProcessSpawn.h"

namespace tavrok::test {

// The pixels of a screen rectangle.
inline std::vector<uint8_t> Region(const Framebuffer& screen, int x1, int y1, int x2, int y2) {
    std::vector<uint8_t> pixels;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) pixels.push_back(screen.At(x, y));
    }
    return pixels;
}

using Rect = ScreenRect;
constexpr Rect NoticeArea = layout::NoticePanel;
constexpr Rect InfoBoxArea = layout::InfoBoxFrame;
constexpr Rect DialogArea = layout::DialogBoxFrame;

// Every different picture of the notice panel and of the box area seen whenever the editor
// looked at the keyboard (its waits poll it, its boxes read it).
struct ScreenRecorder {
    explicit ScreenRecorder(EditorSession& session) {
        session.platform.OnKeyboard = [this, &session] {
            Keep(notices, Region(*session.framebuffer, NoticeArea.X1, NoticeArea.Y1, NoticeArea.X2,
                                 NoticeArea.Y2));
            Keep(infoBoxes, Region(*session.framebuffer, InfoBoxArea.X1, InfoBoxArea.Y1,
                                   InfoBoxArea.X2, InfoBoxArea.Y2));
            Keep(dialogs, Region(*session.framebuffer, DialogArea.X1, DialogArea.Y1, DialogArea.X2,
                                 DialogArea.Y2));
        };
    }
    static void Keep(std::vector<std::vector<uint8_t>>& seen, std::vector<uint8_t> picture) {
        if (seen.empty() || seen.back() != picture) seen.push_back(std::move(picture));
    }
    bool SawNotice(std::string_view l1, std::string_view l2, std::string_view l3) const {
        return NoticeOrder(l1, l2, l3) >= 0;
    }
    // Where the notice was last seen among the notices, or -1.
    int NoticeOrder(std::string_view l1, std::string_view l2, std::string_view l3) const {
        ReferenceScreen reference;
        reference.widgets.ShowNotice(l1, l2, l3);
        const auto expected = Region(*reference.framebuffer, NoticeArea.X1, NoticeArea.Y1,
                                     NoticeArea.X2, NoticeArea.Y2);
        const auto found = std::find(notices.rbegin(), notices.rend(), expected);
        return static_cast<int>(notices.rend() - found) - 1;
    }
    // A box drawn by draw on a reference screen, as it stood when it read its key.
    template <typename Draw>
    static bool SawBoxLike(const std::vector<std::vector<uint8_t>>& boxes, const Rect& area,
                           Draw&& draw) {
        auto framebuffer = std::make_unique<Framebuffer>();
        Graphics graphics{*framebuffer, EditorFont()};
        SnoopingPlatform platform;
        Widgets widgets{graphics, platform};
        std::vector<uint8_t> expected;
        platform.OnKeyboard = [&] {
            expected = Region(*framebuffer, area.X1, area.Y1, area.X2, area.Y2);
        };
        platform.QueueKeys({keys::Enter, keys::Esc});
        draw(widgets);
        return std::find(boxes.begin(), boxes.end(), expected) != boxes.end();
    }
    bool SawInfoBox(std::string_view title, std::string_view l1, std::string_view l2,
                    std::string_view l3, std::string_view l4, std::string_view l5) const {
        return SawBoxLike(infoBoxes, InfoBoxArea,
                          [&](Widgets& widgets) { widgets.InfoBox(title, l1, l2, l3, l4, l5); });
    }
    bool SawQuestion(std::string_view title, int mode) const {
        return SawBoxLike(dialogs, DialogArea, [&](Widgets& widgets) {
            widgets.DialogBox("Yes", "No", "", "", title, mode, 1);
        });
    }

    std::vector<std::vector<uint8_t>> notices;
    std::vector<std::vector<uint8_t>> infoBoxes;
    std::vector<std::vector<uint8_t>> dialogs;
};

// A room of blocks, columns 3..12 and rows 3..8, with the player start at (8, 5).
inline void BuildRoom(Level& level) {
    ClearGrid(level);
    for (int y = 3; y <= 8; ++y) {
        for (int x = 3; x <= 12; ++x) SetBlockField(level, BlockField::Shape, 16, x, y);
    }
    SetBlockField(level, BlockField::Entity, 1, 8, 5);
    ClassifyWallShapes(level);
}

// The session directory made ready for F4 and F5: a WAD file, a map-tools directory with the
// stand-ins (the leaking qbsp when asked), a Quake directory with id1/config.cfg and the
// stand-in game, a temporary directory whose name holds a space and shell characters, and
// programs that really run: gridbake and the map tools with their output read through a pipe.
// Directory settings are relative, as a user may type them.
struct ChainWorkspace {
    explicit ChainWorkspace(EditorSession& sessionIn, bool leaky = false) : session(sessionIn) {
        namespace fs = std::filesystem;
        const fs::path standins(TAVROK_STANDINS);
        fs::create_directory(TempDir());
        fs::create_directory(session.Path("map tools"));
        fs::create_symlink(standins / (leaky ? "leaky" : "sealed") / "qbsp", ToolsDir() / "qbsp");
        fs::create_symlink(standins / "sealed" / "light", ToolsDir() / "light");
        fs::create_symlink(standins / "sealed" / "vis", ToolsDir() / "vis");
        fs::create_directories(QuakeDir() / "id1");
        session.dir.Write("quake/id1/config.cfg", "bind w +forward\r\n");
        fs::create_symlink(standins / "sealed" / "quake", QuakeDir() / "quake");
        Settings& settings = session.editor.core.settings;
        settings.WadFile = session.dir.Write("base.wad", "WAD2");
        settings.BspDir = "map tools/";
        settings.QuakeDir = "quake/";
        BuildRoom(session.editor.core.level);
        session.platform.SetRunWatchedPrograms(true);
        session.platform.SetSpawnHandler(
            [this](const std::vector<std::string>& argv, const std::string& workingDirectory) {
                hiddenAtEverySpawn = hiddenAtEverySpawn && !session.platform.InGraphicsMode();
                return SpawnProgram(argv, workingDirectory);
            });
    }
    std::filesystem::path TempDir() const { return session.Path("tmp dir;$x"); }
    std::filesystem::path ToolsDir() const { return session.Path("map tools"); }
    std::filesystem::path QuakeDir() const { return session.Path("quake"); }

    std::vector<std::string> Names(const std::filesystem::path& dir) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            names.push_back(entry.path().lexically_relative(dir).string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // The stand-ins' record, one line per fact.
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        std::ifstream in(session.Path("standin.log"));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    bool Logged(const std::string& line) const {
        const std::vector<std::string> lines = Log();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The program names of the spawns, in order.
    std::vector<std::string> Spawned() const {
        std::vector<std::string> names;
        for (const HeadlessEvent& spawn : session.platform.EventsOf(HeadlessEventKind::Spawn)) {
            names.push_back(std::filesystem::path(spawn.Argv.at(0)).filename().string());
        }
        return names;
    }

    EditorSession& session;
    EnvironmentVariable temp{"TEMP", TempDir().string()};
    EnvironmentVariable standInLog{"TAVROK_STANDIN_LOG", session.Path("standin.log").string()};
    bool hiddenAtEverySpawn = true;
};

}  // namespace tavrok::test
